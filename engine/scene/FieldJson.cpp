#include "engine/scene/FieldJson.h"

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
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

using nlohmann::json;

namespace {

bool Floats(const json& v, float* out, size_t minCount, size_t maxCount, const char* names,
            std::string& error) {
    if (v.is_array()) {
        if (v.size() < minCount || v.size() > maxCount) {
            error = "expected " + std::to_string(minCount) +
                    (minCount == maxCount ? "" : "-" + std::to_string(maxCount)) + " numbers";
            return false;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) {
                error = "expected numbers";
                return false;
            }
            out[i] = v[i].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        for (size_t i = 0; i < maxCount && names[i]; ++i) {
            std::string key(1, names[i]);
            if (v.contains(key)) {
                if (!v[key].is_number()) {
                    error = "'" + key + "' is not a number";
                    return false;
                }
                out[i] = v[key].get<float>();
            }
        }
        return true;
    }
    error = "expected an array of numbers";
    return false;
}

bool ReadColor(const json& v, Color& c, std::string& error) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
            c = Color(hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f);
            return true;
        }
        static const std::pair<const char*, Color> named[] = {
            {"red", Color::red},     {"green", Color::green},     {"blue", Color::blue},
            {"white", Color::white}, {"black", Color::black},     {"yellow", Color::yellow},
            {"cyan", Color::cyan},   {"magenta", Color::magenta}, {"gray", Color::gray},
            {"grey", Color::grey},   {"clear", Color::clear}};
        for (auto& [name, value] : named)
            if (s == name) {
                c = value;
                return true;
            }
        error = "unknown colour '" + s + "'";
        return false;
    }
    float f[4] = {c.r, c.g, c.b, 1.0f};
    if (!Floats(v, f, 3, 4, "rgba", error)) return false;
    c = Color(f[0], f[1], f[2], f[3]);
    return true;
}

bool ReadInt(const json& v, int64_t& out, std::string& error) {
    if (v.is_boolean()) {
        out = v.get<bool>() ? 1 : 0;
        return true;
    }
    if (!v.is_number()) {
        error = "expected a whole number";
        return false;
    }
    out = v.is_number_float() ? static_cast<int64_t>(v.get<double>()) : v.get<int64_t>();
    return true;
}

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
    const json& keys = v.is_object() && v.contains("keys") ? v["keys"] : v;
    if (!keys.is_array()) {
        error = "expected a list of keys [time, value, inTangent, outTangent]";
        return false;
    }
    std::vector<Keyframe> out;
    for (const json& k : keys) {
        float f[4] = {0, 0, 0, 0};
        if (!Floats(k, f, 2, 4, "tvio", error)) return false;
        out.push_back({f[0], f[1], f[2], f[3]});
    }
    curve.SetKeys(std::move(out));
    return true;
}

}  // namespace

bool ReadFieldValue(const FieldCodec& codec, void* dst, const json& v, const RefResolver& refs,
                    std::string& error) {
    switch (codec.kind) {
        case FieldKind::Bool:
            if (v.is_boolean()) {
                *static_cast<bool*>(dst) = v.get<bool>();
                return true;
            }
            if (v.is_number_integer()) {
                *static_cast<bool*>(dst) = v.get<int64_t>() != 0;
                return true;
            }
            error = "expected true or false";
            return false;
        case FieldKind::Int:
        case FieldKind::UInt:
        case FieldKind::Int64: {
            int64_t i = 0;
            if (!ReadInt(v, i, error)) return false;
            StoreInt(dst, codec.size, i);
            return true;
        }
        case FieldKind::Float:
            if (!v.is_number()) {
                error = "expected a number";
                return false;
            }
            *static_cast<float*>(dst) = v.get<float>();
            return true;
        case FieldKind::Double:
            if (!v.is_number()) {
                error = "expected a number";
                return false;
            }
            *static_cast<double*>(dst) = v.get<double>();
            return true;
        case FieldKind::String:
            if (v.is_string()) {
                *static_cast<std::string*>(dst) = v.get<std::string>();
                return true;
            }
            if (v.is_number()) {
                *static_cast<std::string*>(dst) = v.dump();
                return true;
            }
            error = "expected text";
            return false;
        case FieldKind::Vector2: {
            auto* p = static_cast<Vector2*>(dst);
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
            if (v.is_object() && v.contains("euler")) {
                float f[3] = {0, 0, 0};
                if (!Floats(v["euler"], f, 3, 3, "xyz", error)) return false;
                *p = Quaternion::Euler(f[0], f[1], f[2]);
                return true;
            }
            if (v.is_array() && v.size() == 3) {
                float f[3] = {0, 0, 0};
                if (!Floats(v, f, 3, 3, "xyz", error)) return false;
                *p = Quaternion::Euler(f[0], f[1], f[2]);
                return true;
            }
            float f[4] = {p->x, p->y, p->z, p->w};
            if (!Floats(v, f, 4, 4, "xyzw", error)) return false;
            *p = Quaternion(f[0], f[1], f[2], f[3]).normalized();
            return true;
        }
        case FieldKind::Color:
            return ReadColor(v, *static_cast<Color*>(dst), error);
        case FieldKind::Rect: {
            auto* p = static_cast<Rect*>(dst);
            float f[4] = {p->x, p->y, p->width, p->height};
            if (v.is_object()) {
                if (v.contains("x")) f[0] = v["x"].get<float>();
                if (v.contains("y")) f[1] = v["y"].get<float>();
                if (v.contains("width")) f[2] = v["width"].get<float>();
                if (v.contains("height")) f[3] = v["height"].get<float>();
            } else if (!Floats(v, f, 4, 4, "xywh", error)) {
                return false;
            }
            *p = Rect(f[0], f[1], f[2], f[3]);
            return true;
        }
        case FieldKind::LayerMask: {
            auto* p = static_cast<LayerMask*>(dst);
            if (v.is_number()) {
                p->value = static_cast<int>(v.get<int64_t>());
                return true;
            }
            if (v.is_array()) {
                int mask = 0;
                for (const json& name : v) {
                    int layer =
                        name.is_number() ? name.get<int>() : Layers::NameToLayer(name.get<std::string>());
                    if (layer < 0 || layer > 31) {
                        error = "unknown layer " + name.dump();
                        return false;
                    }
                    mask |= 1 << layer;
                }
                p->value = mask;
                return true;
            }
            error = "expected a mask number or a list of layer names";
            return false;
        }
        case FieldKind::Enum: {
            const EnumInfo* info = codec.enumInfo ? codec.enumInfo() : nullptr;
            if (v.is_string() && info) {
                std::string s = v.get<std::string>();
                for (size_t i = 0; i < info->names.size(); ++i)
                    if (info->names[i] == s) {
                        StoreInt(dst, codec.size, info->values[i]);
                        return true;
                    }
                error = "'" + s + "' is not a member of " + info->name;
                return false;
            }
            int64_t i = 0;
            if (!ReadInt(v, i, error)) return false;
            StoreInt(dst, codec.size, i);
            return true;
        }
        case FieldKind::Ref: {
            auto* ref = static_cast<RefBase*>(dst);
            if (v.is_null()) {
                ref->Reset();
                return true;
            }
            if (v.is_string()) {
                Object* asset = Resources::Load(v.get<std::string>(), *codec.refType);
                if (!asset) {
                    error = "no asset named '" + v.get<std::string>() + "'";
                    return false;
                }
                ref->SetObject(asset);
                return true;
            }
            if (!v.is_object() || !v.contains("ref")) {
                error = "expected {\"ref\": id}, an asset name or null";
                return false;
            }
            Object* target = refs ? refs(v, *codec.refType, error) : nullptr;
            if (!target) {
                if (error.empty()) error = "reference " + v.dump() + " does not resolve";
                return false;
            }
            ref->SetObject(target);
            return true;
        }
        case FieldKind::List: {
            if (!v.is_array()) {
                error = "expected a list";
                return false;
            }
            codec.listResize(dst, v.size());
            bool ok = true;
            for (size_t i = 0; i < v.size(); ++i) {
                std::string itemError;
                bool itemOk;
                if (codec.boolGet) {
                    bool b = false;
                    itemOk = ReadFieldValue(*codec.element, &b, v[i], refs, itemError);
                    codec.boolSet(dst, i, b);
                } else {
                    itemOk = ReadFieldValue(*codec.element, codec.listAt(dst, i), v[i], refs, itemError);
                }
                if (!itemOk) {
                    if (!error.empty()) error += "; ";
                    error += "item " + std::to_string(i) + ": " + itemError;
                    ok = false;
                }
            }
            return ok;
        }
        case FieldKind::Struct: {
            if (!v.is_object()) {
                error = "expected an object of fields";
                return false;
            }
            bool ok = true;
            for (auto& [name, value] : v.items()) {
                const FieldInfo* f = codec.refType->FindField(name);
                if (!f) {
                    error +=
                        (error.empty() ? "" : "; ") + ("no field '" + name + "' in " + codec.refType->name);
                    ok = false;
                    continue;
                }
                std::string fieldError;
                if (!ReadFieldValue(*f->codec, f->At(dst), value, refs, fieldError)) {
                    error += (error.empty() ? "" : "; ") + name + ": " + fieldError;
                    ok = false;
                }
            }
            return ok;
        }
        case FieldKind::AnimationCurve:
            return ReadCurve(v, *static_cast<AnimationCurve*>(dst), error);
    }
    error = "unsupported field";
    return false;
}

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
            int64_t i = LoadInt(src, codec.size, false);
            const EnumInfo* info = codec.enumInfo ? codec.enumInfo() : nullptr;
            if (info)
                for (size_t k = 0; k < info->values.size(); ++k)
                    if (info->values[k] == i) return info->names[k];
            return i;
        }
        case FieldKind::Ref: {
            Object* o = static_cast<const RefBase*>(src)->object();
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
            for (auto& k : static_cast<const AnimationCurve*>(src)->keys())
                out.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
            return out;
        }
    }
    return nullptr;
}

void ApplyFields(Object* target, const TypeInfo& type, const json& fields, const RefResolver& refs,
                 const std::string& where) {
    if (fields.is_null()) return;
    if (!fields.is_object()) {
        Debug::LogError(where + ", " + type.name + ": \"fields\" must be an object");
        return;
    }
    void* base = type.fromObject ? type.fromObject(target) : target;
    for (auto& [name, value] : fields.items()) {
        const FieldInfo* f = type.FindField(name);
        if (!f) {
            Debug::LogError(where + ", " + type.name + ": no field named '" + name + "'");
            continue;
        }
        std::string error;
        if (!ReadFieldValue(*f->codec, f->At(base), value, refs, error))
            Debug::LogError(where + ", " + type.name + "." + name + ": " + error);
    }
}

json ReadFieldAsJson(Object* target, std::string_view fieldName) {
    auto* c = dynamic_cast<Component*>(target);
    if (!c) return nullptr;
    const TypeInfo& type = c->type();
    const FieldInfo* f = type.FindField(fieldName);
    if (!f) return nullptr;
    void* base = type.fromObject ? type.fromObject(target) : target;
    return WriteFieldValue(*f->codec, f->At(base));
}

bool WriteFieldFromJson(Object* target, std::string_view fieldName, const json& value) {
    auto* c = dynamic_cast<Component*>(target);
    if (!c) return false;
    const TypeInfo& type = c->type();
    const FieldInfo* f = type.FindField(fieldName);
    if (!f) return false;
    void* base = type.fromObject ? type.fromObject(target) : target;
    std::string error;
    return ReadFieldValue(*f->codec, f->At(base), value, nullptr, error);
}
