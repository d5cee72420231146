// Properties every registration of the engine and the game must have, checked over the whole registry
// rather than restated class by class: a new class is covered the moment it registers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"

using nlohmann::json;

namespace {

// Component types without a create function, such as abstract bases, are left out, because a scene
// file could not make one.
std::vector<const TypeInfo*> CreatableComponents() {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* type : TypeRegistry::All())
        if (type->isComponent && type->create) out.push_back(type);
    return out;
}

// The codec a list holds, through any depth of lists.
const FieldCodec& Innermost(const FieldCodec& codec) {
    // Walks a pointer down the element codecs, so a list of lists of an enum ends at the enum's
    // codec. The result refers to an existing codec and is not a copy.
    const FieldCodec* c = &codec;
    while (c->kind == FieldKind::List && c->element) c = c->element;
    return *c;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST(RegisteredTypes, NoNameIsClaimedByTwoClasses) {
    // Modules that reuse a class name register it qualified (traffic::GenericObject); a bare name
    // registered twice would hand every scene the class that happened to register last.
    EXPECT_TRUE(TypeRegistry::NameClashes().empty()) << Joined(TypeRegistry::NameClashes());
}

// Follows the whole chain of bases, so an unregistered grandparent is found as well. It is
// reported once for each registered type that derives from it.
TEST(RegisteredTypes, EveryBaseClassIsRegisteredToo) {
    std::vector<std::string> faults;
    for (const TypeInfo* type : TypeRegistry::All())
        for (const TypeInfo* base = type->base; base; base = base->base)
            if (!base->registered)
                faults.push_back(type->name + " derives from an unregistered " + base->name);
    EXPECT_TRUE(faults.empty()) << "their inherited fields cannot be set from files:" << Joined(faults);
}

TEST(RegisteredTypes, NoClassHasTwoFieldsOfOneName) {
    std::vector<std::string> faults;
    for (const TypeInfo* type : TypeRegistry::All()) {
        std::set<std::string> seen;
        // The insert fails on a name already seen in this type, so the second and later fields of
        // that name are the ones reported.
        for (const FieldInfo* f : type->AllFields())
            if (!seen.insert(f->name).second) faults.push_back(type->name + "." + f->name);
    }
    EXPECT_TRUE(faults.empty()) << "a file can only ever reach the first of each:" << Joined(faults);
}

TEST(RegisteredTypes, EveryStructAndEnumInAFieldIsKnownByName) {
    std::vector<std::string> faults;
    for (const TypeInfo* type : TypeRegistry::All()) {
        for (const FieldInfo& f : type->fields) {
            // Looks through lists first, so a list of an unregistered struct is caught just like a
            // single one.
            const FieldCodec& codec = Innermost(*f.codec);
            std::string where = type->name + "." + f.name;
            if (codec.kind == FieldKind::Struct && !codec.refType->registered)
                faults.push_back(where + ": its class is not registered, so files cannot set its members");
            if (codec.kind == FieldKind::Enum && codec.enumInfo()->names.empty())
                faults.push_back(where + ": its enum is not registered, so files cannot name its values");
        }
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// Files name enum values; a name that does not come back, or comes back as another value, changes a
// setting between loading and saving or cloning. Aliases (Clamp and Once) may come back as each other.
TEST(RegisteredTypes, EveryEnumMemberReadsBackAsItsOwnValue) {
    // Many fields can share an enum; each enum is tested once, at the first field that uses it.
    std::set<const EnumInfo*> checked;
    for (const TypeInfo* type : TypeRegistry::All()) {
        for (const FieldInfo& f : type->fields) {
            const FieldCodec& codec = Innermost(*f.codec);
            // The kind is tested first, so enumInfo is called only for enum codecs.
            if (codec.kind != FieldKind::Enum || !checked.insert(codec.enumInfo()).second) continue;
            const EnumInfo& info = *codec.enumInfo();
            SCOPED_TRACE(info.name + " (in " + type->name + "." + f.name + ")");
            ASSERT_EQ(info.names.size(), info.values.size());
            // The codec writes its value through a plain pointer into an int64_t below, and a
            // wider enum would run past the end of it.
            ASSERT_LE(codec.size, sizeof(int64_t));
            for (size_t i = 0; i < info.names.size(); ++i) {
                // Both start at zero because a small enum fills only some of the bytes. A one-byte
                // enum leaves the other seven at zero in both, so comparing whole integers is
                // valid.
                int64_t read = 0, reread = 0;
                std::string error;
                EXPECT_TRUE(ReadFieldValue(codec, &read, json(info.names[i]), nullptr, error)) << error;
                json written = WriteFieldValue(codec, &read);
                // Stops here if the writer gave something other than a name, since
                // get<std::string>() below throws on a number.
                ASSERT_TRUE(written.is_string()) << info.names[i] << " came back as " << written.dump();
                EXPECT_TRUE(ReadFieldValue(codec, &reread, written, nullptr, error)) << error;
                EXPECT_EQ(read, reread) << info.names[i] << " came back as " << written.dump();
                auto same = std::find(info.names.begin(), info.names.end(), written.get<std::string>());
                ASSERT_NE(same, info.names.end()) << written.dump();
                // Compares the values behind the two names, not the names. If Clamp is written
                // back as Once, the indices differ but the values match, and the check passes.
                EXPECT_EQ(info.values[same - info.names.begin()], info.values[i])
                    << info.names[i] << " came back as " << written.dump();
            }
        }
    }
    // Without this the test would pass on a registry in which no field holds an enum.
    EXPECT_FALSE(checked.empty());
}

// Writes every field of every component from a scene file, reads it back, clones the object and
// reads the clone: the path each value takes from content into a running game and into every copy.
class FieldRoundTrip {
  public:
    static constexpr int kSubjectId = 1;
    static constexpr int kTargetId = 2;

    explicit FieldRoundTrip(const TypeInfo& type) : type_(type) {}

    // Must run before written() is read, since it fills that map as it builds the scene.
    json Scene() {
        json fields = json::object();
        for (const FieldInfo* f : type_.AllFields()) {
            json value = Sample(*f->codec);
            // A field with no usable sample is left out of both the file and written_, so it is
            // not checked later.
            if (value.is_null()) continue;
            fields[f->name] = value;
            written_[f->name] = value;
        }
        // Has to come after the field loop: sampling the reference fields is what decides which
        // components the target needs.
        json targetComponents = json::array();
        for (const TypeInfo* t : targetTypes_) targetComponents.push_back({{"type", t->name}});
        // The target hangs below the subject, so the scene has a single root and cloning that root
        // copies the target along with it.
        json target = {{"id", kTargetId}, {"name", "Target"}, {"components", targetComponents}};
        // Inactive, so that no Awake or OnEnable reacts to the values under test.
        json subject = {{"id", kSubjectId},
                        {"name", "Subject"},
                        {"active", false},
                        {"components", json::array({{{"type", type_.name}, {"fields", fields}}})},
                        {"children", json::array({target})}};
        return json{{"objects", json::array({subject})}};
    }

    const std::map<std::string, json>& written() const { return written_; }

  private:
    // A value unlike the defaults for each kind; null where only an asset would do.
    json Sample(const FieldCodec& codec) {
        switch (codec.kind) {
            case FieldKind::Bool:
                return true;
            case FieldKind::Int:
            case FieldKind::UInt:
            case FieldKind::Int64:
                // 7331 does not fit in one byte, while 73 fits whether the byte is signed or not.
                return codec.size == 1 ? 73 : 7331;
            case FieldKind::Float:
                return 12.5;
            case FieldKind::Double:
                return 0.625;
            case FieldKind::String:
                return "set by file";
            case FieldKind::Vector2:
                return json::array({1.5, -2.0});
            case FieldKind::Vector3:
                return json::array({1.0, 2.0, -3.5});
            case FieldKind::Vector4:
                return json::array({1.0, 2.0, 3.0, 4.0});
            case FieldKind::Quaternion:
                // Already of unit length (0.36 + 0.64 = 1), so normalising it on the way would not
                // change it.
                return json::array({0.0, 0.6, 0.0, 0.8});
            case FieldKind::Color:
                return json::array({0.25, 0.5, 0.75, 0.125});
            case FieldKind::Rect:
                return json::array({1.0, 2.0, 30.0, 40.0});
            case FieldKind::LayerMask:
                return 4242;
            case FieldKind::Enum: {
                const EnumInfo* info = codec.enumInfo();
                // An enum without registered names has nothing a file could write, so its field is
                // skipped.
                return info->names.empty() ? json() : json(info->names.back());
            }
            case FieldKind::Ref:
                // TargetFor does more than answer: it may add a component type to the target, so
                // that the reference can be resolved.
                return TargetFor(*codec.refType) ? json{{"ref", kTargetId}} : json();
            case FieldKind::List: {
                json item = Sample(*codec.element);
                // If the element has no sample, the whole list is skipped. Otherwise two entries
                // are written, which shows that more than the first is read.
                return item.is_null() ? json() : json::array({item, item});
            }
            case FieldKind::Struct: {
                json out = json::object();
                // Members without a sample are left out one by one; the struct itself is still
                // written, even if it ends up empty.
                for (const FieldInfo* f : codec.refType->AllFields()) {
                    json v = Sample(*f->codec);
                    if (!v.is_null()) out[f->name] = v;
                }
                return out;
            }
            case FieldKind::AnimationCurve:
                return json::array({json::array({0, 0, 0, 0}), json::array({1, 2, 0, 0})});
        }
        // Reached by a kind that has no case above; the null makes Scene() skip the field.
        return nullptr;
    }

    // Whether the target object can stand for a reference of this type, adding the component it needs.
    bool TargetFor(const TypeInfo& refType) {
        // The target object itself serves here, with no component added. Types are compared by
        // address, which relies on one TypeInfo for each type.
        if (&refType == &TypeRegistry::Of<GameObject>() || &refType == &TypeRegistry::Of<Object>())
            return true;
        if (!refType.isComponent) return false;  // an asset: meshes, clips, materials
        // Also true when refType is a base of Transform; the target's own Transform then serves.
        if (TypeRegistry::Of<Transform>().IsA(refType)) return true;
        // Reuses a component already chosen, so two fields that refer to the same type add it only
        // once.
        for (const TypeInfo* t : targetTypes_)
            if (t->IsA(refType)) return true;
        for (const TypeInfo* t : CreatableComponents()) {
            // Takes the first creatable type that is refType or derives from it, so a subclass can
            // stand in for an abstract base.
            if (t->IsA(refType) && t != &TypeRegistry::Of<Transform>()) {
                targetTypes_.push_back(t);
                return true;
            }
        }
        return false;
    }

    const TypeInfo& type_;
    // Filled by TargetFor while fields are sampled, then read by Scene() to build the target.
    std::vector<const TypeInfo*> targetTypes_;
    std::map<std::string, json> written_;
};

// Whether `read` shows `written`; references compare by the name of the object they reach.
bool SameValue(const json& written, const json& read) {
    if (written.is_object() && written.contains("ref"))
        return read.is_object() && read.value("name", "") == "Target";
    // Values pass through float storage: 0.6 comes back as about 0.60000002, which exact
    // comparison would reject.
    if (written.is_number() && read.is_number())
        return std::fabs(written.get<double>() - read.get<double>()) < 1e-4;
    if (written.is_array() && read.is_array()) {
        if (written.size() != read.size()) return false;
        for (size_t i = 0; i < written.size(); ++i)
            if (!SameValue(written[i], read[i])) return false;
        return true;
    }
    if (written.is_object() && read.is_object()) {
        // Looks only for the written keys. The value read may hold more, such as struct members
        // for which Sample had no value.
        for (auto& [key, value] : written.items())
            if (!read.contains(key) || !SameValue(value, read[key])) return false;
        return true;
    }
    return written == read;
}

// The same value in a clone: object ids differ there, names do not.
json WithoutIds(json value) {
    // Drops "ref" at every depth, so references inside lists and structs compare by what remains,
    // such as the name. The argument is a copy, and the caller's value stays whole.
    if (value.is_object()) {
        value.erase("ref");
        for (auto& [key, item] : value.items()) item = WithoutIds(item);
    } else if (value.is_array()) {
        for (auto& item : value) item = WithoutIds(item);
    }
    return value;
}

TEST(RegisteredTypes, EveryComponentTakesEveryFieldFromAFileAndKeepsItInAClone) {
    const std::vector<const TypeInfo*> types = CreatableComponents();
    ASSERT_FALSE(types.empty());
    std::set<FieldKind> kindsCovered;
    for (const TypeInfo* type : types) {
        SCOPED_TRACE(type->name);
        // A new engine for each type keeps the objects of one round trip out of the next. It is
        // declared first, so it outlives the capture and the trip.
        Engine engine;
        LogCapture capture;
        FieldRoundTrip trip(*type);
        const auto roots = SceneLoader::LoadSceneJson(trip.Scene(), "round trip of " + type->name);
        // A rejected field may only be logged while loading goes on, so a logged error counts as a
        // failure here.
        for (const LogMessage& m : capture.messages()) EXPECT_NE(m.severity, LogSeverity::Error) << m.text;
        ASSERT_EQ(roots.size(), 1u);
        Component* original = roots[0]->GetComponent(*type);
        ASSERT_NE(original, nullptr);
        GameObject* copy = Object::Instantiate(roots[0]);
        ASSERT_NE(copy, nullptr);
        Component* clone = copy->GetComponent(*type);
        ASSERT_NE(clone, nullptr);
        for (const auto& [field, value] : trip.written()) {
            // Records the kind of the field itself: a list of structs counts as List, not as
            // Struct.
            kindsCovered.insert(type->FindField(field)->codec->kind);
            json read = ReadFieldAsJson(original, field);
            EXPECT_TRUE(SameValue(value, read))
                << field << ": wrote " << value.dump() << ", read " << read.dump();
            // Compares the clone with what the original reads, not with the file, so it needs no
            // tolerance: both sides went through the same storage and writer.
            EXPECT_EQ(WithoutIds(ReadFieldAsJson(clone, field)), WithoutIds(read))
                << field << " in the clone";
        }
    }
    // Since unsampled fields are skipped silently, this proves that the listed kinds were really
    // exercised. UInt, Int64, Double and Vector4 have samples too but are not required.
    for (FieldKind kind :
         {FieldKind::Bool, FieldKind::Int, FieldKind::Float, FieldKind::String, FieldKind::Vector2,
          FieldKind::Vector3, FieldKind::Quaternion, FieldKind::Color, FieldKind::Rect, FieldKind::LayerMask,
          FieldKind::Enum, FieldKind::Ref, FieldKind::List, FieldKind::Struct, FieldKind::AnimationCurve})
        EXPECT_TRUE(kindsCovered.count(kind))
            << "no field of kind " << static_cast<int>(kind) << " was written";
}

}  // namespace
