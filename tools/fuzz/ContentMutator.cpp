#include "tools/fuzz/ContentMutator.h"

#include <vector>

using nlohmann::json;

namespace {

constexpr int kMostChanges = 4;
// Deep enough to reach every nesting guard, shallow enough to build in a moment.
constexpr int kDeepNesting = 3000;
// Longer than any file name may be.
constexpr size_t kLongName = 300;
// Walks stop this deep: the seeds are shallow, so only damage is deeper.
constexpr int kWalkDepth = 64;

// Values that readers meet where they expect something else.
const char* const kWrongValues[] = {
    "null", "true", "false", "0", "-1", "1.5", "3.4e38", "1e300", "-1e300", "4294967296",
    "18446744073709551615", "-9223372036854775808", "2147483648", "\"\"", "\"oops\"", "\"#gg0000\"",
    "\"#12345\"", "\"#FF00FF80\"", "\"../build\"", "\"Crate\"", "\"Water\"", "[]", "[true]", "[1, 2]",
    "[\"a\", null]", "[[[]]]", "[0, 0, 0, 0]", "{}", "{\"x\": \"oops\"}", "{\"ref\": 999}",
    "{\"ref\": \"a\"}", "{\"ref\": 1, \"component\": 5}", "{\"ref\": 1, \"component\": \"Nothing\"}",
    "{\"euler\": \"x\"}", "{\"keys\": 3}", "{\"keys\": [[0, \"a\"]]}", "[[1e300, 0]]",
    "{\"prefab\": \"Crosshair\"}", "{\"prefab\": 3}",
    // Long text of two-byte letters after one ASCII letter: messages that cut it cut a letter in two.
    "\"a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
    "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\"",
    "[\"a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
    "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\"]"};
// Bytes that change what JSON means.
const char kTokens[] = "{}[]\",:0-1.e\\/ \n";

struct Slot {
    json* value;
    json* parent;
    std::string key;  // the member name when `parent` is an object
};

void Collect(json& node, json* parent, const std::string& key, int depth, std::vector<Slot>& out) {
    out.push_back({&node, parent, key});
    if (depth >= kWalkDepth) return;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) Collect(*it, &node, it.key(), depth + 1, out);
    } else if (node.is_array()) {
        for (auto& item : node) Collect(item, &node, std::string(), depth + 1, out);
    }
}

json Deep() {
    json v = json::array();
    for (int i = 0; i < kDeepNesting; ++i) {
        json outer = json::array();
        outer.push_back(std::move(v));
        v = std::move(outer);
    }
    return v;
}

}  // namespace

ContentMutator::ContentMutator(uint64_t seed) : state_(seed) {}

// splitmix64: small, fast, and the same everywhere.
uint64_t ContentMutator::Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::string ContentMutator::Mutate(const std::string& text, const std::string& other) {
    std::string out = text;
    int changes = 1 + static_cast<int>(Below(kMostChanges));
    // Half the inputs stay JSON, so the readers past the parser get as much damage as the parser.
    bool keepJson = Below(2) == 0;
    for (int i = 0; i < changes; ++i) {
        switch (keepJson ? 9 : Below(10)) {
            case 0:
                FlipBit(out);
                break;
            case 1:
                PutToken(out);
                break;
            case 2:
                Truncate(out);
                break;
            case 3:
                DeleteRange(out);
                break;
            case 4:
                DuplicateRange(out);
                break;
            case 5:
                Splice(out, other);
                break;
            default:
                ChangeValue(out, other);
                break;
        }
    }
    return out;
}

void ContentMutator::FlipBit(std::string& text) {
    if (text.empty()) return;
    text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
}

void ContentMutator::PutToken(std::string& text) {
    char token = kTokens[Below(sizeof kTokens - 1)];
    size_t at = Below(text.size() + 1);
    if (Below(2) == 0 && at < text.size())
        text[at] = token;
    else
        text.insert(at, 1, token);
}

void ContentMutator::Truncate(std::string& text) {
    text.resize(Below(text.size() + 1));
}

void ContentMutator::DeleteRange(std::string& text) {
    if (text.empty()) return;
    size_t at = Below(text.size());
    text.erase(at, 1 + Below(std::min<size_t>(64, text.size() - at)));
}

void ContentMutator::DuplicateRange(std::string& text) {
    if (text.empty()) return;
    size_t at = Below(text.size());
    std::string piece = text.substr(at, 1 + Below(std::min<size_t>(256, text.size() - at)));
    text.insert(Below(text.size() + 1), piece);
}

void ContentMutator::Splice(std::string& text, const std::string& other) {
    text = text.substr(0, Below(text.size() + 1)) + other.substr(Below(other.size() + 1));
}

json ContentMutator::WrongValue(const json& doc, const json& otherDoc) {
    switch (Below(8)) {
        case 0: {
            // A value from elsewhere in the same file: the right shape in the wrong place.
            std::vector<Slot> slots;
            json copy = doc;
            Collect(copy, nullptr, {}, 0, slots);
            return *slots[Below(slots.size())].value;
        }
        case 1: {
            std::vector<Slot> slots;
            json copy = otherDoc;
            Collect(copy, nullptr, {}, 0, slots);
            return *slots[Below(slots.size())].value;
        }
        case 2:
            if (Below(8) == 0) return Deep();
            // A name past the system's limit on a file name.
            if (Below(8) == 0) return std::string(kLongName, 'x');
            [[fallthrough]];
        default:
            return json::parse(kWrongValues[Below(std::size(kWrongValues))]);
    }
}

void ContentMutator::ChangeValue(std::string& text, const std::string& other) {
    json doc = json::parse(text, nullptr, false, true);
    if (doc.is_discarded()) {
        FlipBit(text);
        return;
    }
    json otherDoc = json::parse(other, nullptr, false, true);
    if (otherDoc.is_discarded()) otherDoc = nullptr;
    std::vector<Slot> slots;
    Collect(doc, nullptr, {}, 0, slots);
    Slot slot = slots[Below(slots.size())];
    if (slot.parent && slot.parent->is_object() && Below(6) == 0) {
        slot.parent->erase(slot.key);
    } else {
        *slot.value = WrongValue(doc, otherDoc);
    }
    text = doc.dump();
}
