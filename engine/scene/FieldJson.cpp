/*
 * Moves field values between JSON and raw memory, guided by a FieldCodec that gives a field's
 * kind, size and element or struct type. ReadFieldValue switches on the kind and calls a helper
 * that checks the JSON and then stores it; lists and structs call back into it for their parts,
 * and each level puts its item or field name before the error text. WriteFieldValue goes the other
 * way. ApplyFields handles a whole set of fields and reports failures to a ContentReader, while
 * ReadFieldAsJson and WriteFieldFromJson handle one named field of a Component and log nothing.
 */
#include "engine/scene/FieldJson.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"

using nlohmann::json;

namespace {

// A layer number is also a bit position in a 32-bit mask, hence 0 to 31.
constexpr int kLowestLayer = 0;
constexpr int kHighestLayer = 31;
constexpr size_t kHexDigitsPerChannel = 2;
// Two hex digits hold 0 to 255, so this divisor maps 00 to 0 and FF to 1.
constexpr float kHexChannelMax = 255.0f;
// The widest value read as a run of numbers: a colour, a quaternion, a rect.
constexpr size_t kMostFloats = 4;

std::string Expected(const char* what, const json& v) {
    return std::string("expected ") + what + ", not " + ContentReader::Describe(v);
}

// Numbers as a list [a, b, …] or, when `names` is given, an object {"x": a, …} (absent keys keep
// their value). `out` changes only when everything reads.
bool Floats(const json& v, float* out, size_t minCount, size_t maxCount, const char* names,
            std::string& error) {
    // Work happens in a copy that starts with the caller's values, so items not given keep them
    // and a failure changes nothing. `out` must hold maxCount readable floats, and maxCount may
    // not exceed kMostFloats.
    float read[kMostFloats] = {};
    std::copy(out, out + maxCount, read);
    if (v.is_array()) {
        if (v.size() < minCount || v.size() > maxCount) {
            // With limits 3 and 4 and a list of two this reads "expected 3-4 numbers, not a list
            // of 2"; equal limits show one number.
            error = "expected " + std::to_string(minCount) +
                    (minCount == maxCount ? "" : "-" + std::to_string(maxCount)) + " numbers, not " +
                    ContentReader::Describe(v);
            return false;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            if (!ContentReader::ToFloat(v[i], read[i])) {
                error = "item " + std::to_string(i) + ": " + Expected("a number", v[i]);
                return false;
            }
        }
    } else if (v.is_object() && names) {
        // Each letter of `names` is the key for the same position in `out`. Other keys are
        // ignored, so an empty object succeeds and changes nothing.
        for (size_t i = 0; i < maxCount && names[i]; ++i) {
            std::string key(1, names[i]);
            const json* member = ContentReader::Member(v, key);
            if (member && !ContentReader::ToFloat(*member, read[i])) {
                error = "'" + key + "': " + Expected("a number", *member);
                return false;
            }
        }
    } else {
        error = Expected("a list of numbers", v);
        return false;
    }
    // Copies all maxCount values, including those that were prefilled and not read.
    std::copy(read, read + maxCount, out);
    return true;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ReadHexColor(std::string_view text, Color& c) {
    // The lengths are 7 and 9 with the leading '#'. That character is not checked here; ReadColor
    // does it before calling.
    constexpr size_t kRgbLength = 1 + 3 * kHexDigitsPerChannel;
    constexpr size_t kRgbaLength = 1 + 4 * kHexDigitsPerChannel;
    if (text.size() != kRgbLength && text.size() != kRgbaLength) return false;
    // Alpha starts at 1, so the six-digit form gives an opaque colour.
    float channel[4] = {0, 0, 0, 1};
    // For "#FF8000" the pairs start at 1, 3 and 5, giving 1, 128/255 (about 0.502) and 0.
    for (size_t i = 0; 1 + i * kHexDigitsPerChannel < text.size(); ++i) {
        int64_t byte = 0;
        if (!ContentReader::ParseInt(text.substr(1 + i * kHexDigitsPerChannel, kHexDigitsPerChannel), 16,
                                     byte))
            return false;
        channel[i] = static_cast<float>(byte) / kHexChannelMax;
    }
    c = Color(channel[0], channel[1], channel[2], channel[3]);
    return true;
}

bool ReadColor(const json& v, Color& c, std::string& error) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // Text starting with '#' is judged as hex only and does not fall through to the names.
        if (!s.empty() && s[0] == '#') {
            if (ReadHexColor(s, c)) return true;
            error = "colour " + ContentReader::Describe(v) + " is not #RRGGBB or #RRGGBBAA";
            return false;
        }
        static const std::pair<const char*, Color> named[] = {
            {"red", Color::red},     {"green", Color::green},     {"blue", Color::blue},
            {"white", Color::white}, {"black", Color::black},     {"yellow", Color::yellow},
            {"cyan", Color::cyan},   {"magenta", Color::magenta}, {"gray", Color::gray},
            {"grey", Color::grey},   {"clear", Color::clear}};
        // Names must match exactly, including case: "Red" is unknown.
        for (auto& [name, value] : named)
            if (s == name) {
                c = value;
                return true;
            }
        error = "unknown colour " + ContentReader::Describe(v);
        return false;
    }
    // Red, green and blue start from the current colour but alpha starts from 1. So {"r": 1} keeps
    // green and blue, and leaving out "a" makes the colour opaque.
    float f[4] = {c.r, c.g, c.b, 1.0f};
    if (!Floats(v, f, 3, 4, "rgba", error)) return false;
    c = Color(f[0], f[1], f[2], f[3]);
    return true;
}

// The range of a whole-number field of `size` bytes.
std::pair<int64_t, int64_t> IntRange(size_t size, bool isUnsigned) {
    // Sizes other than 1, 2 and 4 get the int64_t range whatever the sign, because values travel
    // through this code as int64_t.
    switch (size) {
        case 1:
            return isUnsigned ? std::pair<int64_t, int64_t>{0, UINT8_MAX}
                              : std::pair<int64_t, int64_t>{INT8_MIN, INT8_MAX};
        case 2:
            return isUnsigned ? std::pair<int64_t, int64_t>{0, UINT16_MAX}
                              : std::pair<int64_t, int64_t>{INT16_MIN, INT16_MAX};
        case 4:
            return isUnsigned ? std::pair<int64_t, int64_t>{0, UINT32_MAX}
                              : std::pair<int64_t, int64_t>{INT32_MIN, INT32_MAX};
        default:
            return {INT64_MIN, INT64_MAX};
    }
}

bool ReadInt(const json& v, const FieldCodec& codec, int64_t& out, std::string& error) {
    // A boolean is taken as 1 or 0 before any range is worked out.
    if (v.is_boolean()) {
        out = v.get<bool>() ? 1 : 0;
        return true;
    }
    auto [lowest, highest] = IntRange(codec.size, codec.kind == FieldKind::UInt);
    if (ContentReader::ToInt(v, out, lowest, highest)) return true;
    // A number that fails has a fraction or is out of range, so the message gives the limits: 300
    // for an unsigned byte reads "expected a whole number from 0 to 255, not 300".
    error = v.is_number() ? "expected a whole number from " + std::to_string(lowest) + " to " +
                                std::to_string(highest) + ", not " + ContentReader::Describe(v)
                          : Expected("a whole number", v);
    return false;
}

// Copies exactly the field's width, so neighbouring memory stays untouched. The caller must have
// checked the range. Signed types serve unsigned fields too because the bits are the same: 200 is
// stored as the byte C8. Any size other than 1, 2 or 4 writes 8 bytes.
void StoreInt(void* dst, size_t size, int64_t value) {
    switch (size) {
        case 1: {
            int8_t v = static_cast<int8_t>(value);
            std::memcpy(dst, &v, 1);
            break;
        }
        case 2: {
            int16_t v = static_cast<int16_t>(value);
            std::memcpy(dst, &v, 2);
            break;
        }
        case 4: {
            int32_t v = static_cast<int32_t>(value);
            std::memcpy(dst, &v, 4);
            break;
        }
        default:
            std::memcpy(dst, &value, 8);
            break;
    }
}

// The counterpart of StoreInt. Here the sign does matter, because widening the byte C8 gives 200
// when unsigned and -56 when signed.
int64_t LoadInt(const void* src, size_t size, bool isUnsigned) {
    switch (size) {
        case 1:
            return isUnsigned ? int64_t(*static_cast<const uint8_t*>(src))
                              : int64_t(*static_cast<const int8_t*>(src));
        case 2:
            return isUnsigned ? int64_t(*static_cast<const uint16_t*>(src))
                              : int64_t(*static_cast<const int16_t*>(src));
        case 4:
            return isUnsigned ? int64_t(*static_cast<const uint32_t*>(src))
                              : int64_t(*static_cast<const int32_t*>(src));
        default:
            return *static_cast<const int64_t*>(src);
    }
}

bool ReadCurve(const json& v, AnimationCurve& curve, std::string& error) {
    // Takes either a bare list of keys or an object that holds the list under "keys".
    const json* keys = v.is_object() ? ContentReader::Member(v, "keys") : &v;
    if (!keys || !keys->is_array()) {
        // When "keys" is absent there is nothing to describe but the value itself, so {} is
        // reported as "an empty object".
        error = Expected("a list of keys [time, value, inTangent, outTangent]", keys ? *keys : v);
        return false;
    }
    std::vector<Keyframe> out;
    for (size_t i = 0; i < keys->size(); ++i) {
        // Tangents that are left out stay 0: [0, 1] is a key at time 0 with value 1 and two flat
        // tangents. In object form the letters t, v, i and o name the four numbers.
        float f[4] = {0, 0, 0, 0};
        std::string keyError;
        if (!Floats((*keys)[i], f, 2, 4, "tvio", keyError)) {
            error = "key " + std::to_string(i) + ": " + keyError;
            return false;
        }
        out.push_back({f[0], f[1], f[2], f[3]});
    }
    // Reached only when all keys were read, so one bad key leaves the old curve in place. An empty
    // list is accepted and sets no keys.
    curve.SetKeys(std::move(out));
    return true;
}

bool ReadLayer(const json& v, int& layer) {
    int64_t number = 0;
    if (ContentReader::ToInt(v, number, kLowestLayer, kHighestLayer)) {
        layer = static_cast<int>(number);
        return true;
    }
    if (!v.is_string()) return false;
    // `layer` is overwritten even when the name is unknown, so callers must use it only after a
    // true result.
    layer = Layers::NameToLayer(v.get_ref<const std::string&>());
    return layer >= 0;
}

bool ReadLayerMask(const json& v, LayerMask& mask, std::string& error) {
    int64_t number = 0;
    // Written as a signed or an unsigned 32-bit mask (-1 and 4294967295 are both "everything").
    if (ContentReader::ToInt(v, number, INT32_MIN, UINT32_MAX)) {
        // Going through uint32_t keeps the low 32 bits, so -1 and 4294967295 both end as the same
        // mask with all bits set.
        mask.value = static_cast<int>(static_cast<uint32_t>(number));
        return true;
    }
    if (!v.is_array()) {
        error = Expected("a mask number or a list of layer names", v);
        return false;
    }
    // Bits gather in a local, so an unknown layer leaves the mask alone. Layers 0 and 3 give 1 | 8
    // = 9, a repeated layer changes nothing, and an empty list gives 0.
    int bits = 0;
    for (const json& entry : v) {
        int layer = -1;
        if (!ReadLayer(entry, layer)) {
            error = "unknown layer " + ContentReader::Describe(entry);
            return false;
        }
        bits |= 1 << layer;
    }
    mask.value = bits;
    return true;
}

// A member's value, or for an enum with values of its own (flags), any mix of its one-bit members.
bool IsEnumValue(const EnumInfo& info, int64_t value) {
    // An enum with no listed values cannot be checked, so any number passes.
    if (info.values.empty() || std::find(info.values.begin(), info.values.end(), value) != info.values.end())
        return true;
    bool ownValues = false;
    int64_t bits = 0;
    for (size_t k = 0; k < info.values.size(); ++k) {
        int64_t member = info.values[k];
        // A value that differs from its position marks the enum as having values of its own.
        // Members 0, 1, 2 do not, so 3 is refused there although it equals 1 | 2.
        ownValues |= member != static_cast<int64_t>(k);
        // A positive number with one bit set has no bit in common with itself minus one: 4 & 3 is
        // 0, but 6 & 5 is 4.
        if (member > 0 && (member & (member - 1)) == 0) bits |= member;
    }
    // With members 1, 2 and 4, the value 5 passes as 1 | 4, while 8 has a bit outside the set.
    // Zero and negative values pass only as listed members, through the first test.
    return ownValues && value > 0 && (value & ~bits) == 0;
}

bool ReadEnum(const FieldCodec& codec, void* dst, const json& v, std::string& error) {
    // The enum description is optional; without it, names cannot be read and numbers are limited
    // by the field's size alone.
    const EnumInfo* info = codec.enumInfo ? codec.enumInfo() : nullptr;
    if (v.is_string() && info) {
        const std::string& s = v.get_ref<const std::string&>();
        // Names and values are parallel lists, so the index of the name is also the index of its
        // value.
        for (size_t i = 0; i < info->names.size(); ++i)
            if (info->names[i] == s) {
                StoreInt(dst, codec.size, info->values[i]);
                return true;
            }
        error = ContentReader::Describe(v) + " is not a member of " + info->name;
        return false;
    }
    int64_t i = 0;
    if (!ReadInt(v, codec, i, error)) return false;
    // Checked before storing, so a number that fits the field but belongs to no member does not
    // reach it.
    if (info && !IsEnumValue(*info, i)) {
        error = std::to_string(i) + " is not the value of a member of " + info->name;
        return false;
    }
    StoreInt(dst, codec.size, i);
    return true;
}

bool ReadRef(const FieldCodec& codec, void* dst, const json& v, const RefResolver& refs, std::string& error) {
    auto* ref = static_cast<RefBase*>(dst);
    // Null clears the reference and counts as success.
    if (v.is_null()) {
        ref->Reset();
        return true;
    }
    if (v.is_string()) {
        // A missing asset is the asset's own single warning and a placeholder where it is drawn or
        // played, not an error at every field that names it.
        ref->SetObject(Resources::Load(v.get_ref<const std::string&>(), *codec.refType));
        return true;
    }
    // Member gives null for anything that is not an object, so numbers and lists are refused here
    // too.
    if (!ContentReader::Member(v, "ref")) {
        error = Expected("{\"ref\": id}, an asset name or null", v);
        return false;
    }
    // The resolver gets the whole object, not just the id, along with the type the field requires.
    // Callers may pass none, in which case this form cannot be read.
    Object* target = refs ? refs(v, *codec.refType, error) : nullptr;
    if (!target) {
        // An explanation given by the resolver is kept; the general text only fills a gap.
        if (error.empty()) error = "the reference does not resolve here";
        return false;
    }
    ref->SetObject(target);
    return true;
}

bool ReadList(const FieldCodec& codec, void* dst, const json& v, const RefResolver& refs,
              std::string& error) {
    if (!v.is_array()) {
        error = Expected("a list", v);
        return false;
    }
    // Resized before the items are checked, because they are read straight into their places. A
    // later failure therefore leaves a changed list, which is why callers outside the recursion
    // come in through ReadWhole.
    codec.listResize(dst, v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        std::string itemError;
        bool itemOk;
        // Lists with boolGet set are not accessed through listAt, so each item is read into a
        // local and stored with boolSet.
        if (codec.boolGet) {
            bool b = false;
            itemOk = ReadFieldValue(*codec.element, &b, v[i], refs, itemError);
            codec.boolSet(dst, i, b);
        } else {
            itemOk = ReadFieldValue(*codec.element, codec.listAt(dst, i), v[i], refs, itemError);
        }
        if (!itemOk) {
            // Prefixes build a path on the way out, such as "item 2: speed: expected a number, not
            // ..." for a struct in a list.
            error = "item " + std::to_string(i) + ": " + itemError;
            return false;
        }
    }
    return true;
}

bool ReadStruct(const FieldCodec& codec, void* dst, const json& v, const RefResolver& refs,
                std::string& error) {
    if (!v.is_object()) {
        error = Expected("an object of fields", v);
        return false;
    }
    // Only the fields named in the JSON are written; the others keep their values.
    for (auto& [name, value] : v.items()) {
        const FieldInfo* f = codec.refType->FindField(name);
        // An unknown name fails the whole struct, whereas ApplyFields reports an unknown top-level
        // field and goes on with the next.
        if (!f) {
            error = "no field '" + name + "' in " + codec.refType->name;
            return false;
        }
        std::string fieldError;
        // Written in place one by one, so fields before a failing one have already changed.
        if (!ReadFieldValue(*f->codec, f->At(dst), value, refs, fieldError)) {
            error = name + ": " + fieldError;
            return false;
        }
    }
    return true;
}

bool IsCompound(FieldKind kind) {
    return kind == FieldKind::List || kind == FieldKind::Struct;
}

// A list or struct may be half written when an item fails: it goes back to what it was.
bool ReadWhole(const FieldCodec& codec, void* dst, const json& v, const RefResolver& refs,
               std::string& error) {
    // Single values need no copy, because their readers store only after the checks have passed.
    if (!IsCompound(codec.kind)) return ReadFieldValue(codec, dst, v, refs, error);
    json before = WriteFieldValue(codec, dst);
    if (ReadFieldValue(codec, dst, v, refs, error)) return true;
    std::string ignored;
    ReadFieldValue(codec, dst, before, nullptr, ignored);
    return false;
}

}  // namespace

// Reads one value of the codec's kind into `dst`, or returns false with the reason in `error`.
// `dst` must point to a live object of the type that kind stands for, as the casts below check
// nothing. Call it through ReadWhole when a list or struct could fail halfway.
bool ReadFieldValue(const FieldCodec& codec, void* dst, const json& v, const RefResolver& refs,
                    std::string& error) {
    switch (codec.kind) {
        case FieldKind::Bool:
            if (v.is_boolean()) {
                *static_cast<bool*>(dst) = v.get<bool>();
                return true;
            }
            // The numbers 0 and 1 also count as booleans, 1.0 included; 2 is an error.
            if (int64_t i = 0; ContentReader::ToInt(v, i, 0, 1)) {
                *static_cast<bool*>(dst) = i != 0;
                return true;
            }
            error = Expected("true or false", v);
            return false;
        case FieldKind::Int:
        case FieldKind::UInt:
        case FieldKind::Int64: {
            int64_t i = 0;
            if (!ReadInt(v, codec, i, error)) return false;
            StoreInt(dst, codec.size, i);
            return true;
        }
        case FieldKind::Float:
            if (!ContentReader::ToFloat(v, *static_cast<float*>(dst))) {
                error = Expected("a number", v);
                return false;
            }
            return true;
        case FieldKind::Double:
            if (!ContentReader::ToDouble(v, *static_cast<double*>(dst))) {
                error = Expected("a number", v);
                return false;
            }
            return true;
        case FieldKind::String:
            if (v.is_string()) {
                *static_cast<std::string*>(dst) = v.get<std::string>();
                return true;
            }
            // A number is accepted for text and stored as JSON writes it, so 12 becomes "12".
            if (v.is_number()) {
                *static_cast<std::string*>(dst) = v.dump();
                return true;
            }
            error = Expected("text", v);
            return false;
        case FieldKind::Vector2: {
            auto* p = static_cast<Vector2*>(dst);
            // Starting from the current values lets the object form set part of a vector: {"x": 1}
            // keeps y.
            float f[2] = {p->x, p->y};
            if (!Floats(v, f, 2, 2, "xy", error)) return false;
            *p = Vector2(f[0], f[1]);
            return true;
        }
        case FieldKind::Vector3: {
            auto* p = static_cast<Vector3*>(dst);
            float f[3] = {p->x, p->y, p->z};
            if (!Floats(v, f, 3, 3, "xyz", error)) return false;
            *p = Vector3(f[0], f[1], f[2]);
            return true;
        }
        case FieldKind::Vector4: {
            auto* p = static_cast<Vector4*>(dst);
            float f[4] = {p->x, p->y, p->z, p->w};
            if (!Floats(v, f, 4, 4, "xyzw", error)) return false;
            *p = Vector4(f[0], f[1], f[2], f[3]);
            return true;
        }
        case FieldKind::Quaternion: {
            auto* p = static_cast<Quaternion*>(dst);
            const json* euler = ContentReader::Member(v, "euler");
            // Three numbers are Euler angles and four are the quaternion itself, so the length of
            // the list picks the meaning.
            if (euler || (v.is_array() && v.size() == 3)) {
                // Angles start at 0, not at the current rotation, so {"euler": {"y": 90}} means
                // exactly 0, 90, 0.
                float f[3] = {0, 0, 0};
                if (!Floats(euler ? *euler : v, f, 3, 3, "xyz", error)) return false;
                *p = Quaternion::Euler(f[0], f[1], f[2]);
                return true;
            }
            float f[4] = {p->x, p->y, p->z, p->w};
            if (!Floats(v, f, 4, 4, "xyzw", error)) return false;
            // Summed as doubles because squares of large floats overflow: 1e30 squared is 1e60,
            // far beyond float's limit of about 3.4e38.
            double lengthSquared =
                double(f[0]) * f[0] + double(f[1]) * f[1] + double(f[2]) * f[2] + double(f[3]) * f[3];
            // A rotation of length 0 cannot be normalised. Writing the test as "not above 0" also
            // catches NaN. A list such as [0, 0, 0, 2] passes and is scaled to length 1.
            if (!(lengthSquared > 0) || !std::isfinite(lengthSquared)) {
                error = "a rotation [x, y, z, w] needs a length above 0";
                return false;
            }
            *p = Quaternion(f[0], f[1], f[2], f[3]).normalized();
            return true;
        }
        case FieldKind::Color:
            return ReadColor(v, *static_cast<Color*>(dst), error);
        case FieldKind::Rect: {
            auto* p = static_cast<Rect*>(dst);
            float f[4] = {p->x, p->y, p->width, p->height};
            // "width" and "height" are longer than the one-letter keys Floats can match, so the
            // object form has its own loop. Absent keys keep their value, and the rect is assigned
            // only after all of them were read.
            if (v.is_object()) {
                static const char* const keys[] = {"x", "y", "width", "height"};
                for (size_t i = 0; i < 4; ++i) {
                    const json* member = ContentReader::Member(v, keys[i]);
                    if (member && !ContentReader::ToFloat(*member, f[i])) {
                        error = std::string("'") + keys[i] + "': " + Expected("a number", *member);
                        return false;
                    }
                }
            } else if (!Floats(v, f, 4, 4, nullptr, error)) {
                return false;
            }
            *p = Rect(f[0], f[1], f[2], f[3]);
            return true;
        }
        case FieldKind::LayerMask:
            return ReadLayerMask(v, *static_cast<LayerMask*>(dst), error);
        case FieldKind::Enum:
            return ReadEnum(codec, dst, v, error);
        case FieldKind::Ref:
            return ReadRef(codec, dst, v, refs, error);
        case FieldKind::List:
            return ReadList(codec, dst, v, refs, error);
        case FieldKind::Struct:
            return ReadStruct(codec, dst, v, refs, error);
        case FieldKind::AnimationCurve:
            return ReadCurve(v, *static_cast<AnimationCurve*>(dst), error);
    }
    // Reached only when the kind matches no case above.
    error = "unsupported field";
    return false;
}

// Builds the JSON for one value without changing it. As in ReadFieldValue, `src` must really have
// the codec's type, and lists and structs recurse into their parts.
json WriteFieldValue(const FieldCodec& codec, const void* src) {
    switch (codec.kind) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(src);
        case FieldKind::Int:
        case FieldKind::Int64:
            return LoadInt(src, codec.size, false);
        case FieldKind::UInt:
            return LoadInt(src, codec.size, true);
        case FieldKind::Float:
            // JSON holds the float as a double, so 0.1f may print with extra digits, but casting
            // it back gives the same float.
            return *static_cast<const float*>(src);
        case FieldKind::Double:
            return *static_cast<const double*>(src);
        case FieldKind::String:
            return *static_cast<const std::string*>(src);
        case FieldKind::Vector2: {
            auto& p = *static_cast<const Vector2*>(src);
            return json::array({p.x, p.y});
        }
        case FieldKind::Vector3: {
            auto& p = *static_cast<const Vector3*>(src);
            return json::array({p.x, p.y, p.z});
        }
        case FieldKind::Vector4: {
            auto& p = *static_cast<const Vector4*>(src);
            return json::array({p.x, p.y, p.z, p.w});
        }
        case FieldKind::Quaternion: {
            auto& p = *static_cast<const Quaternion*>(src);
            // Written as four numbers, since a list of three would be read back as Euler angles.
            return json::array({p.x, p.y, p.z, p.w});
        }
        case FieldKind::Color: {
            auto& p = *static_cast<const Color*>(src);
            return json::array({p.r, p.g, p.b, p.a});
        }
        case FieldKind::Rect: {
            auto& p = *static_cast<const Rect*>(src);
            return json::array({p.x, p.y, p.width, p.height});
        }
        case FieldKind::LayerMask:
            return static_cast<const LayerMask*>(src)->value;
        case FieldKind::Enum: {
            // Looks for the member name first, and the first match wins if two members share a
            // value. A mix of flags such as 5 has no name of its own and is written as the number.
            int64_t i = LoadInt(src, codec.size, false);
            const EnumInfo* info = codec.enumInfo ? codec.enumInfo() : nullptr;
            if (info)
                for (size_t k = 0; k < info->values.size(); ++k)
                    if (info->values[k] == i) return info->names[k];
            return i;
        }
        case FieldKind::Ref: {
            Object* o = static_cast<const RefBase*>(src)->object();
            // An empty reference becomes null, the form that ReadRef takes as a request to clear.
            if (!o) return nullptr;
            return json{{"ref", o->GetInstanceID()}, {"name", o->name()}};
        }
        case FieldKind::List: {
            json out = json::array();
            size_t n = codec.listSize(src);
            for (size_t i = 0; i < n; ++i) {
                if (codec.boolGet) {
                    out.push_back(codec.boolGet(src, i));
                } else {
                    // The cast is there because listAt wants a mutable pointer; the item is only
                    // read.
                    out.push_back(WriteFieldValue(*codec.element, codec.listAt(const_cast<void*>(src), i)));
                }
            }
            return out;
        }
        case FieldKind::Struct: {
            json out = json::object();
            for (const FieldInfo* f : codec.refType->AllFields())
                out[f->name] = WriteFieldValue(*f->codec, f->At(src));
            return out;
        }
        case FieldKind::AnimationCurve: {
            json out = json::array();
            // Writes time, value, in tangent and out tangent, the order in which ReadCurve expects
            // them.
            for (auto& k : static_cast<const AnimationCurve*>(src)->keys())
                out.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
            return out;
        }
    }
    return nullptr;
}

// Applies a set of named fields to one object. A bad or unknown field costs one error and the loop
// goes on, so the good fields around it still take effect.
void ApplyFields(Object* target, const TypeInfo& type, const json& fields, const RefResolver& refs,
                 ContentReader& reader, std::string_view object) {
    // Null counts as nothing to apply, so it is not an error.
    if (fields.is_null()) return;
    if (!fields.is_object()) {
        reader.Error(object, type.name,
                     "\"fields\" must be an object, not " + ContentReader::Describe(fields));
        return;
    }
    // Field positions are measured from `base`. When the type supplies fromObject, it converts the
    // Object pointer to the address they count from, and skipping that step could write to the
    // wrong place.
    void* base = type.fromObject ? type.fromObject(target) : target;
    for (auto& [name, value] : fields.items()) {
        std::string field = type.name + "." + name;
        const FieldInfo* f = type.FindField(name);
        if (!f) {
            reader.Error(object, field, "no such field");
            continue;
        }
        std::string error;
        // ReadWhole is used instead of ReadFieldValue because a list or struct can fail after some
        // parts were written.
        if (!ReadWhole(*f->codec, f->At(base), value, refs, error)) reader.Error(object, field, error);
    }
}

// Gives null when the target is not a Component or has no such field. An empty reference also
// reads as null, so null alone does not prove that the field is missing.
json ReadFieldAsJson(Object* target, std::string_view fieldName) {
    auto* c = dynamic_cast<Component*>(target);
    if (!c) return nullptr;
    const TypeInfo& type = c->type();
    const FieldInfo* f = type.FindField(fieldName);
    if (!f) return nullptr;
    void* base = type.fromObject ? type.fromObject(target) : target;
    return WriteFieldValue(*f->codec, f->At(base));
}

// Sets one field and tells the caller only whether it worked; the error text is dropped and
// nothing is logged.
bool WriteFieldFromJson(Object* target, std::string_view fieldName, const json& value) {
    auto* c = dynamic_cast<Component*>(target);
    if (!c) return false;
    const TypeInfo& type = c->type();
    const FieldInfo* f = type.FindField(fieldName);
    if (!f) return false;
    void* base = type.fromObject ? type.fromObject(target) : target;
    std::string error;
    // No resolver is passed, so a reference can be set here by asset name or cleared with null,
    // but not given as {"ref": id}.
    return ReadWhole(*f->codec, f->At(base), value, nullptr, error);
}
