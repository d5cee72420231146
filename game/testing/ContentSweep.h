/*
 * Walks parsed JSON and looks up the names it finds in TypeRegistry, collecting a Finding for each
 * unknown one. Sweep tells object files from clip files by their top-level keys; the first go
 * through SweepObject, SweepComponent and SweepFields, the second through SweepClip. SweepFields
 * and SweepValue call each other to follow nested structs and lists. A finding does not stop the
 * sweep, so one run reports everything it can reach. Types have to be registered before a sweep
 * starts, or their names count as unknown.
 */
#pragma once

// Reads content files the way a person proof-reads them: every component type, field, struct member,
// enum member, referenced component, prefab override, clip curve target and clip event method they name must
// be known to the registry. The sweep only reads JSON; it builds no objects, so a finding points at the name
// itself, not at whatever a half-loaded scene would do with it.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"

// Used through its two static functions. Each makes a fresh instance, so no findings carry over
// from one sweep to the next.
class ContentSweep {
  public:
    struct Finding {
        std::string file;
        std::string object;  // path of the object in the file: "FPS Player/Main Camera"
        std::string component;
        std::string field;  // "m_MouseLook.MinimumX", "waves[0].NpcDelay"
        std::string problem;

        // Leaves out empty parts, so a finding with only a file and a problem reads "a.json: not
        // valid JSON".
        std::string ToString() const {
            std::string s = file;
            if (!object.empty()) s += ": object \"" + object + "\"";
            if (!component.empty()) s += ", component \"" + component + "\"";
            if (!field.empty()) s += ", field \"" + field + "\"";
            return s + ": " + problem;
        }
    };

    // Files that do not parse, or that have none of the expected top-level keys, count as neither
    // kind.
    struct Report {
        std::vector<Finding> findings;
        int objectFiles = 0;  // scenes and prefabs
        int clipFiles = 0;
    };

    // Sweeps every .json file under `root`; names in the findings are relative to it.
    static Report SweepFolder(const std::filesystem::path& root) {
        ContentSweep sweep;
        std::vector<std::filesystem::path> files;
        // A root that does not exist makes the iterator throw, so it never passes for an empty
        // folder.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified; sorting gives the findings the same order on each run.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) sweep.SweepFile(path, std::filesystem::relative(path, root).string());
        return sweep.report_;
    }

    // For a document already parsed; file serves only as the label in the findings.
    static Report SweepDocument(const nlohmann::json& doc, const std::string& file) {
        ContentSweep sweep;
        sweep.Sweep(doc, file);
        return sweep.report_;
    }

  private:
    using json = nlohmann::json;

    struct Place {
        std::string object;
        std::string component;
    };

    void SweepFile(const std::filesystem::path& path, const std::string& label) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        // The last two arguments turn exceptions off and allow comments. Bad input then gives a
        // discarded value, and so does the empty text of a file that cannot be opened.
        json doc = json::parse(text.str(), nullptr, false, true);
        if (doc.is_discarded()) {
            // Written directly instead of through Add, because file_ still holds the previous
            // file's label here.
            report_.findings.push_back({label, "", "", "", "not valid JSON"});
            return;
        }
        Sweep(doc, label);
    }

    void Sweep(const json& doc, const std::string& file) {
        file_ = file;
        if (!doc.is_object()) return;
        // Object keys are tested first, so a document that also has curves or events is swept as
        // an object file only.
        if (doc.contains("objects") || doc.contains("root")) {
            ++report_.objectFiles;
            if (doc.contains("objects") && doc["objects"].is_array())
                for (const json& node : doc["objects"]) SweepObject(node, "");
            if (doc.contains("root")) SweepObject(doc["root"], "");
        } else if (doc.contains("curves") || doc.contains("events")) {
            ++report_.clipFiles;
            SweepClip(doc);
        }
    }

    void SweepObject(const json& node, const std::string& parentPath) {
        if (!node.is_object()) return;
        // An unnamed node goes by its prefab, and failing that by "GameObject", so a path never
        // has an empty part.
        std::string name = node.value("name", node.value("prefab", std::string("GameObject")));
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        for (const json& entry : ListAt(node, "components")) SweepComponent(entry, path);
        for (const json& entry : ListAt(node, "overrides")) {
            // An override without a type is skipped silently, whereas SweepComponent reports the
            // same gap in a component entry.
            if (!entry.is_object() || !entry.contains("type")) continue;
            std::string target = entry.value("path", std::string());
            // The override's path is relative to this node: "Main Camera" under "FPS Player" is
            // reported as "FPS Player/Main Camera".
            SweepComponent(entry, target.empty() ? path : path + "/" + target);
        }
        for (const json& child : ListAt(node, "children")) SweepObject(child, path);
    }

    void SweepComponent(const json& entry, const std::string& objectPath) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Add({objectPath, ""}, "", "a component entry needs a \"type\"");
            return;
        }
        std::string typeName = entry["type"].get<std::string>();
        Place place{objectPath, typeName};
        const TypeInfo* type = ComponentType(typeName, place, "");
        // An unknown type ends the check here, since there is no field list to compare with. An
        // entry without fields is fine.
        if (!type || !entry.contains("fields") || !entry["fields"].is_object()) return;
        SweepFields(*type, entry["fields"], place, "");
    }

    // The prefix carries the way down to this struct: "m_MouseLook." plus "MinimumX" gives
    // "m_MouseLook.MinimumX". At the top level it is empty.
    void SweepFields(const TypeInfo& type, const json& fields, const Place& place,
                     const std::string& prefix) {
        for (auto& [name, value] : fields.items()) {
            const FieldInfo* field = type.FindField(name);
            if (!field) {
                Add(place, prefix + name,
                    "no such field on " + type.name + Suggestion(name, FieldNames(type)));
                // The value of an unknown field is not entered, because without its codec nothing
                // says what it should hold.
                continue;
            }
            SweepValue(*field->codec, value, place, prefix + name);
        }
    }

    // Follows the codec, not the JSON. A value whose shape does not match its kind, or whose kind
    // is not listed here, passes without a finding. For "waves[0].NpcDelay" the list branch adds
    // "[0]", then the struct branch adds the dot.
    void SweepValue(const FieldCodec& codec, const json& value, const Place& place, const std::string& path) {
        if (codec.kind == FieldKind::Struct && value.is_object() && codec.refType) {
            SweepFields(*codec.refType, value, place, path + ".");
        } else if (codec.kind == FieldKind::List && value.is_array() && codec.element) {
            for (size_t i = 0; i < value.size(); ++i)
                SweepValue(*codec.element, value[i], place, path + "[" + std::to_string(i) + "]");
        } else if (codec.kind == FieldKind::Enum && value.is_string() && codec.enumInfo) {
            const EnumInfo& info = *codec.enumInfo();
            std::string member = value.get<std::string>();
            if (std::find(info.names.begin(), info.names.end(), member) == info.names.end())
                Add(place, path,
                    "\"" + member + "\" is not a member of " + info.name + Suggestion(member, info.names));
        } else if (codec.kind == FieldKind::Ref && value.is_object() && value.contains("component") &&
                   value["component"].is_string()) {
            // The result is not needed, since ComponentType records the finding itself. Whether
            // the component suits the field is not checked.
            ComponentType(value["component"].get<std::string>(), place, path);
        }
    }

    void SweepClip(const json& doc) {
        for (const json& curve : ListAt(doc, "curves")) {
            if (!curve.is_object()) continue;
            // A curve that names no component counts as a Transform curve and is skipped on the
            // next line.
            std::string typeName = curve.value("component", std::string("Transform"));
            if (typeName == "Transform") continue;  // transform channels are the blender's own
            Place place{curve.value("path", std::string()), typeName};
            const TypeInfo* type = ComponentType(typeName, place, "");
            std::string property = curve.value("property", std::string());
            // ComponentType has already reported the unknown type, so a second finding about its
            // property would add nothing.
            if (!type) continue;
            const FieldInfo* field = type->FindField(property);
            if (!field)
                Add(place, property,
                    "no such field on " + type->name + Suggestion(property, FieldNames(*type)));
            else if (field->codec->kind != FieldKind::Float)
                Add(place, property, "a clip can only animate a float field");
        }
        for (const json& event : ListAt(doc, "events")) {
            // The null default makes a missing function fail the string test, so such an event is
            // skipped like one with a non-string function.
            if (!event.is_object() || !event.value("function", json()).is_string()) continue;
            std::string function = event["function"].get<std::string>();
            // An event names no component, so a method of that name on any component is enough.
            // For the same reason the finding has an empty place.
            if (!AnyComponentHasMethod(function))
                Add({}, "",
                    "event calls \"" + function + "\", a method no component has" +
                        Suggestion(function, MethodNames()));
        }
    }

    // Returns null only after recording why, so callers can simply stop. The field is empty when
    // the name is the component entry's own type.
    const TypeInfo* ComponentType(const std::string& name, const Place& place, const std::string& field) {
        const TypeInfo* type = TypeRegistry::Find(name);
        if (!type) {
            Add(place, field, "no component type \"" + name + "\"" + Suggestion(name, ComponentNames()));
            return nullptr;
        }
        if (!type->isComponent) {
            Add(place, field, "\"" + name + "\" is not a component");
            return nullptr;
        }
        return type;
    }

    // Stamps the finding with file_, so Sweep must set that before anything below it runs.
    void Add(const Place& place, const std::string& field, std::string problem) {
        report_.findings.push_back({file_, place.object, place.component, field, std::move(problem)});
    }

    // Gives callers something to loop over even when the key is missing or is no array. The empty
    // array is static because a reference to it is returned.
    static const json& ListAt(const json& node, const char* key) {
        static const json empty = json::array();
        auto it = node.find(key);
        return it != node.end() && it->is_array() ? *it : empty;
    }

    static bool AnyComponentHasMethod(const std::string& name) {
        for (const TypeInfo* type : TypeRegistry::All())
            if (type->isComponent && type->FindMethod(name)) return true;
        return false;
    }

    static std::vector<std::string> FieldNames(const TypeInfo& type) {
        std::vector<std::string> names;
        for (const FieldInfo* f : type.AllFields()) names.push_back(f->name);
        return names;
    }
    static std::vector<std::string> ComponentNames() {
        std::vector<std::string> names;
        for (const TypeInfo* type : TypeRegistry::All())
            if (type->isComponent) names.push_back(type->name);
        return names;
    }
    static std::vector<std::string> MethodNames() {
        std::vector<std::string> names;
        for (const TypeInfo* type : TypeRegistry::All())
            for (const MethodInfo& m : type->methods) names.push_back(m.name);
        return names;
    }

    // " (did you mean "x"?)" for the closest known name a typo away, else nothing.
    static std::string Suggestion(const std::string& name, const std::vector<std::string>& known) {
        constexpr size_t kTypoEdits = 2;
        const std::string* best = nullptr;
        // Starts one above the limit, so only candidates at most two edits away can win.
        size_t bestDistance = kTypoEdits + 1;
        for (const std::string& candidate : known) {
            // Case is ignored, so "minimumx" is at distance 0 from "MinimumX" and still gets its
            // suggestion.
            size_t d = Distance(Lower(name), Lower(candidate));
            // The strict comparison keeps the first of several equally close names.
            if (d < bestDistance) best = &candidate, bestDistance = d;
        }
        return best ? " (did you mean \"" + *best + "\"?)" : "";
    }

    static std::string Lower(std::string s) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    // Edits (insert, delete, replace) that turn a into b.
    static size_t Distance(std::string_view a, std::string_view b) {
        // Keeps one row of the edit table instead of all of it. After round i, row[j] is the
        // number of edits from the first i characters of a to the first j of b.
        std::vector<size_t> row(b.size() + 1);
        // From an empty string, j inserts are needed to reach j characters.
        for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
        for (size_t i = 1; i <= a.size(); ++i) {
            // Saves the upper-left value before row[0] is overwritten; the inner loop does the
            // same with above.
            size_t diagonal = row[0];
            row[0] = i;
            for (size_t j = 1; j <= b.size(); ++j) {
                size_t above = row[j];
                // Takes the cheapest of delete, insert and replace, where equal characters cost
                // nothing. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, so the distance
                // is 1. Two swapped letters count as two edits, still within the limit.
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    }

    Report report_;
    // Label of the document being swept, replaced at the start of each Sweep.
    std::string file_;
};
