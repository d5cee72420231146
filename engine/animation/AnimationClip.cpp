/*
 * Builds animation clips from JSON and keeps their curves and events in the form players read.
 * Static initialisers register the types and a loader, which leads through LoadClipAsset to
 * FromJson. FromJson takes the settings first, then ReadCurves passes each key list through
 * ReadKeys and stores it with SetCurve, and ReadEvents stores events with AddEvent. Problems go to
 * the shared ContentReader and reading carries on with the next entry. Changes to curves raise
 * version_, which tells AnimationBlender to bind again.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(WrapMode, "Default", "Once", "Clamp", "Loop", "PingPong", "ClampForever");

REGISTER_CLASS(AnimationClip, Object) {
    FIELDS(frameRate, wrapMode, legacy);
}

namespace {

using json = nlohmann::json;

[[maybe_unused]] const bool g_wrapValues = [] {
    // The members are not numbered 0, 1, 2, …: content files name them, the values follow the enum.
    auto* info = const_cast<EnumInfo*>(reflection::EnumInfoOf<WrapMode>());
    // Matches the names in REGISTER_ENUM by position, so both lists must keep the same order and
    // length: Once and Clamp share 1, PingPong is 4 and ClampForever 8.
    info->values = {0, 1, 1, 2, 4, 8};
    return true;
}();

// Names must match exactly, including case. On failure `out` is left alone, so the clip keeps the
// mode it had.
bool ParseWrapMode(const json& v, WrapMode& out) {
    static const std::pair<const char*, WrapMode> names[] = {
        {"Default", WrapMode::Default},   {"Once", WrapMode::Once},
        {"Clamp", WrapMode::Clamp},       {"Loop", WrapMode::Loop},
        {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};
    // get_ref throws when the value is not a string, so the type is checked before the loop.
    if (!v.is_string()) return false;
    for (auto& [name, mode] : names)
        if (v.get_ref<const std::string&>() == name) return out = mode, true;
    return false;
}

bool IsInterpolation(std::string_view mode) {
    return mode == "smooth" || mode == "linear" || mode == "constant";
}

// The list member `key` of `node`, or null (after an error when it is there but not a list).
const json* ListMember(ContentReader& reader, const json& node, const char* key) {
    const json* list = ContentReader::Member(node, key);
    if (list && !list->is_array()) {
        reader.Error({}, key, "expected a list, not " + ContentReader::Describe(*list));
        return nullptr;
    }
    return list;
}

// Fills missing tangents: "smooth" averages the neighbouring slopes (flat at the ends),
// "linear" follows each segment, "constant" holds each key until the next.
void AutoTangents(std::vector<Keyframe>& keys, const std::vector<bool>& given, const std::string& mode) {
    // Keys must be sorted with no two at the same time, since the slopes divide by the time
    // between neighbours. For (0,0), (1,2), (2,2) the middle key has slope 2 before and 0 after:
    // smooth gives it 1 on both sides, linear gives 2 in and 0 out.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (given[i]) continue;
        float in = 0.0f, out = 0.0f;
        // An infinite tangent is how a step is passed on to the curve.
        if (mode == "constant") {
            in = out = INFINITY;
        } else {
            float before =
                i > 0 ? (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time) : 0.0f;
            float after = i + 1 < keys.size()
                              ? (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time)
                              : 0.0f;
            // An end key has one neighbour, so both its tangents take that one slope. A lone key
            // gets 0.
            if (mode == "linear") {
                in = i > 0 ? before : after;
                out = i + 1 < keys.size() ? after : before;
            } else if (i > 0 && i + 1 < keys.size()) {
                in = out = 0.5f * (before + after);
            }
        }
        keys[i].inTangent = in;
        keys[i].outTangent = out;
    }
}

// One key: [time, value], [time, value, inTangent, outTangent] or {"time", "value", …}.
bool ReadKey(const json& k, Keyframe& key, bool& tangents) {
    // Both notations end up as pointers in the same four slots; null means the part was not given,
    // which lets the checks below serve arrays and objects alike.
    const json* parts[4] = {};
    if (k.is_array() && (k.size() == 2 || k.size() == 4)) {
        for (size_t i = 0; i < k.size(); ++i) parts[i] = &k[i];
    } else if (k.is_object()) {
        const char* names[4] = {"time", "value", "inTangent", "outTangent"};
        for (size_t i = 0; i < 4; ++i) parts[i] = ContentReader::Member(k, names[i]);
    } else {
        return false;
    }
    if (!parts[0] || !parts[1] || !ContentReader::ToFloat(*parts[0], key.time) ||
        !ContentReader::ToFloat(*parts[1], key.value))
        return false;
    // One tangent is enough to count as given. AutoTangents then skips the key, and the other
    // tangent keeps the value Keyframe starts with.
    tangents = parts[2] || parts[3];
    if (parts[2] && !ContentReader::ToFloat(*parts[2], key.inTangent)) return false;
    if (parts[3] && !ContentReader::ToFloat(*parts[3], key.outTangent)) return false;
    return true;
}

// One bad key fails the whole list. The reason goes into `error` for the caller to report, and
// `curve` is not changed.
bool ReadKeys(const json& src, const std::string& interpolation, AnimationCurve& curve, std::string& error) {
    if (!src.is_array() || src.empty()) {
        error = "expected a non-empty list of keys, not " + ContentReader::Describe(src);
        return false;
    }
    std::vector<Keyframe> keys;
    std::vector<bool> given;
    for (size_t i = 0; i < src.size(); ++i) {
        Keyframe key;
        bool tangents = false;
        if (!ReadKey(src[i], key, tangents)) {
            error =
                "key " + std::to_string(i) + " is not [time, value] or {\"time\", \"value\"} with numbers";
            return false;
        }
        keys.push_back(key);
        given.push_back(tangents);
    }
    // Sorts indices rather than keys, so each key stays paired with its flag in `given`. The sort
    // is stable, so keys at the same time stay in file order.
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return keys[a].time < keys[b].time; });
    std::vector<Keyframe> sortedKeys;
    std::vector<bool> sortedGiven;
    for (size_t i : order) {
        // The first key at a given time wins: [[1,5],[0,1],[1,7]] becomes (0,1), (1,5). This also
        // keeps the divisors in AutoTangents from being zero.
        if (!sortedKeys.empty() && sortedKeys.back().time == keys[i].time) continue;
        sortedKeys.push_back(keys[i]);
        sortedGiven.push_back(given[i]);
    }
    AutoTangents(sortedKeys, sortedGiven, interpolation);
    curve.SetKeys(std::move(sortedKeys));
    return true;
}

// The order of the tests decides the type: 2 is stored as an int, while 2.0 is stored as a float
// because of the is_number_float check. JSON null gives an empty argument.
bool ReadArgument(const json& v, MessageArg& out) {
    int whole = 0;
    float number = 0;
    if (v.is_null())
        out = {};
    else if (v.is_boolean())
        out = v.get<bool>();
    else if (ContentReader::ToInt(v, whole) && !v.is_number_float())
        out = whole;
    else if (ContentReader::ToFloat(v, number))
        out = number;
    else if (v.is_string())
        out = v.get<std::string>();
    else
        return false;
    return true;
}

void ReadCurves(const json& doc, AnimationClip& clip, ContentReader& reader) {
    const json* curves = ListMember(reader, doc, "curves");
    for (size_t i = 0; curves && i < curves->size(); ++i) {
        const json& c = (*curves)[i];
        std::string where = "curve " + std::to_string(i);
        std::string property;
        if (!reader.Read(c, "property", property, where)) {
            reader.Error(where, "property", "a curve needs a 'property'");
            continue;
        }
        where += " (" + property + ")";
        // Members left out keep these values, so a curve with just a property and keys animates
        // the object's own transform smoothly.
        std::string path, component = "Transform", interpolation = "smooth";
        reader.Read(c, "path", path, where);
        reader.Read(c, "component", component, where);
        if (reader.Read(c, "interpolation", interpolation, where) && !IsInterpolation(interpolation)) {
            reader.Error(where, "interpolation",
                         "expected smooth, linear or constant, not '" + interpolation + "'");
            // An unknown mode costs only an error; the curve itself is still loaded.
            interpolation = "smooth";
        }
        const json* keys = ContentReader::Member(c, "keys");
        AnimationCurve curve;
        std::string error;
        // Missing keys are passed on as JSON null, so ReadKeys reports them in the same way as a
        // value that is not a list.
        if (!ReadKeys(keys ? *keys : json(), interpolation, curve, error)) {
            reader.Error(where, "keys", error);
            continue;
        }
        // A later entry for the same path, component and property replaces the earlier one.
        clip.SetCurve(path, component, property, std::move(curve));
    }
}

// An event needs both a time and a function. One with an unusable argument is dropped whole, so
// the function is not called with a missing value.
void ReadEvents(const json& doc, AnimationClip& clip, ContentReader& reader) {
    const json* events = ListMember(reader, doc, "events");
    for (size_t i = 0; events && i < events->size(); ++i) {
        const json& e = (*events)[i];
        std::string where = "event " + std::to_string(i);
        const json* time = ContentReader::Member(e, "time");
        const json* function = ContentReader::Member(e, "function");
        AnimationEvent event;
        if (!time || !function || !ContentReader::ToFloat(*time, event.time) ||
            !ContentReader::ToText(*function, event.functionName)) {
            reader.Error(where, "", "an event needs a 'time' (seconds) and a 'function' (a method name)");
            continue;
        }
        const json* argument = ContentReader::Member(e, "argument");
        if (argument && !ReadArgument(*argument, event.argument)) {
            reader.Error(where, "argument",
                         "expected a number, text, true or false, not " + ContentReader::Describe(*argument));
            continue;
        }
        clip.AddEvent(std::move(event));
    }
}

// Gives null when the file is absent or cannot be read. A file that parses but has bad entries
// still gives a clip with whatever was usable.
std::unique_ptr<Object> LoadClipAsset(const std::string& name) {
    std::string path = Resources::ContentPath("clips/" + name + ".json");
    if (!ContentReader::IsFile(path)) return nullptr;
    auto doc = ContentReader(path).ReadFile();
    if (!doc) return nullptr;
    auto clip = AnimationClip::FromJson(*doc, path);
    if (clip) clip->SetName(name);
    return clip;
}

[[maybe_unused]] const bool g_clipLoader = [] {
    Resources::RegisterLoader(TypeRegistry::Of<AnimationClip>(), &LoadClipAsset);
    return true;
}();

}  // namespace

// Keeps at most one curve per path, type and property. The version goes up even when nothing is
// removed. Raising it matters most for an erase, which shifts the later curves and so makes cached
// curve indices wrong.
void AnimationClip::SetCurve(std::string_view path, std::string_view typeName, std::string_view property,
                             AnimationCurve curve) {
    ++version_;
    auto it = std::find_if(curves_.begin(), curves_.end(), [&](const Curve& c) {
        return c.path == path && c.type == typeName && c.property == property;
    });
    if (curve.length() == 0) {
        if (it != curves_.end()) curves_.erase(it);
        return;
    }
    if (it != curves_.end()) {
        it->curve = std::move(curve);
        return;
    }
    curves_.push_back({std::string(path), std::string(typeName), std::string(property), std::move(curve)});
}

void AnimationClip::SetCurve(std::string_view path, const TypeInfo& type, std::string_view property,
                             AnimationCurve curve) {
    SetCurve(path, type.name, property, std::move(curve));
}

void AnimationClip::ClearCurves() {
    ++version_;
    curves_.clear();
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // A NaN time would break the ordering that the binary search below depends on.
    if (!std::isfinite(event.time)) {
        Debug::LogWarning("AnimationClip '" + name() + "': event '" + event.functionName +
                          "' has no valid time");
        return;
    }
    // upper_bound places the new event after those with an equal time, so simultaneous events stay
    // in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

// A set length wins even if keys lie beyond it. Otherwise the last key of each curve is compared,
// which relies on keys being in time order. Events do not extend the length, and a clip without
// curves has length 0.
float AnimationClip::length() const {
    if (length_ >= 0.0f) return length_;
    float end = 0.0f;
    for (const Curve& c : curves_)
        if (c.curve.length() > 0) end = std::max(end, c.curve.keys().back().time);
    return end;
}

void AnimationClip::SetLength(float seconds) {
    // A negative length_ means "not set", so a negative or non-finite argument brings back the
    // length taken from the keys.
    length_ = std::isfinite(seconds) && seconds >= 0.0f ? seconds : -1.0f;
}

// Does not return null: a document that is not an object gives an empty clip after one error, and
// a bad setting leaves its default in place.
std::unique_ptr<AnimationClip> AnimationClip::FromJson(const json& doc, const std::string& label) {
    auto clip = std::make_unique<AnimationClip>();
    ContentReader reader(label);
    if (!doc.is_object()) {
        reader.Error("a clip file holds an object with 'curves', not " + ContentReader::Describe(doc));
        return clip;
    }
    float length = -1.0f;
    if (reader.Read(doc, "length", length, {})) {
        if (length >= 0.0f)
            clip->SetLength(length);
        else
            reader.Error({}, "length", "must be a number of seconds, 0 or more");
    }
    float rate = clip->frameRate;
    if (reader.Read(doc, "frameRate", rate, {})) {
        if (rate > 0.0f)
            clip->frameRate = rate;
        else
            reader.Error({}, "frameRate", "must be a positive number");
    }
    // A missing wrapMode is fine; an error is reported just for one that is present and not
    // recognised.
    if (const json* wrap = ContentReader::Member(doc, "wrapMode");
        wrap && !ParseWrapMode(*wrap, clip->wrapMode))
        reader.Error({}, "wrapMode",
                     "expected Default, Once, Clamp, Loop, PingPong or ClampForever, not " +
                         ContentReader::Describe(*wrap));
    ReadCurves(doc, *clip, reader);
    ReadEvents(doc, *clip, reader);
    return clip;
}
