/*
 * Turns marked-up text into runs that each carry a complete look. Parse walks from one '<' to the
 * next, ReadTag decides whether the bracketed part is a tag and which look it sets, and a stack of
 * open tags remembers the look at each depth. Since every entry holds the whole look and not just
 * the change, closing a tag needs no undo: dropping entries brings the outer look back. Append
 * collects the text and joins neighbours that look alike. StripTags runs the same parser, so both
 * agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace {

// A colour name with its value packed as red, green, blue, alpha from the highest byte down, the
// order FromRgba unpacks.
struct Named {
    const char* name;
    uint32_t rgba;
};

// Names must be in lower case here, because ParseColor lowers its input before comparing.
const Named kColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

// Each byte is scaled to 0..1: 0xffa500ff gives red 1, green 165/255, blue 0 and alpha 1.
Color FromRgba(uint32_t v) {
    return Color(((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
                 (v & 0xff) / 255.0f);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Takes off one pair of matching single or double quotes and leaves any other value as it is. The
// length check keeps a lone quote from counting as both ends. The result is a view into the same
// text.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
    TagKind kind;
    bool closing;
    TextRun look;  // for an opening tag: the look it sets
};

// Reads the tag in `body` (between '<' and '>'); false when it is not one we know.
bool ReadTag(std::string_view body, const TextRun& current, Tag& tag) {
    tag.closing = !body.empty() && body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    // Without an '=' the value stays empty, so an opening <color> or <size> fails its value check
    // below and is shown as text.
    std::string_view name = body, value;
    size_t eq = body.find('=');
    if (eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = Unquote(body.substr(eq + 1));
    }
    std::string n = Lower(name);
    // Starting from the current look is what makes tags nest: <i> inside <b> sets italic and keeps
    // bold.
    tag.look = current;
    if (n == "b" || n == "i") {
        if (eq != std::string_view::npos) return false;
        tag.kind = n == "b" ? TagKind::Bold : TagKind::Italic;
        (n == "b" ? tag.look.bold : tag.look.italic) = true;
        return true;
    }
    if (n == "color") {
        tag.kind = TagKind::Color;
        if (tag.closing) return eq == std::string_view::npos;
        return RichText::ParseColor(value, tag.look.color);
    }
    if (n == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return eq == std::string_view::npos;
        float size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must use up the whole value, so "20px" is refused. Writing the test as !(size
        // > 0) also refuses NaN, and the upper bound refuses infinity.
        if (ec != std::errc() || end != value.data() + value.size() || !(size > 0.0f) || size > 1000.0f)
            return false;
        tag.look.size = size;
        return true;
    }
    return false;
}

// Adds text to the last run if the look is the same, else starts a new run. Empty text adds
// nothing, so adjacent tags leave no empty runs, and text that Parse hands over in pieces still
// comes out as one run.
void Append(std::vector<TextRun>& runs, std::string_view text, const TextRun& look) {
    if (text.empty()) return;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.color == look.color && last.size == look.size && last.bold == look.bold &&
            last.italic == look.italic) {
            last.text.append(text);
            return;
        }
    }
    TextRun run = look;
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

}  // namespace

// Accepts a '#' form of 3, 4, 6 or 8 hex digits or a name in any case. `out` is written on success
// and left alone on failure.
bool RichText::ParseColor(std::string_view value, Color& out) {
    if (value.empty()) return false;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        // Checked first because from_chars stops at the first bad digit and would accept what came
        // before it.
        for (char c : hex)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        uint32_t v = 0;
        std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        switch (hex.size()) {
            // Each digit is doubled by multiplying by 0x11, so 'a' becomes 0xaa. "#1a3" gives
            // 0x11aa33ff, with full alpha filled in.
            case 3:  // #rgb
                v = ((v >> 8 & 0xf) * 0x11) << 24 | ((v >> 4 & 0xf) * 0x11) << 16 | ((v & 0xf) * 0x11) << 8 |
                    0xff;
                break;
            case 4:  // #rgba
                v = ((v >> 12 & 0xf) * 0x11) << 24 | ((v >> 8 & 0xf) * 0x11) << 16 |
                    ((v >> 4 & 0xf) * 0x11) << 8 | (v & 0xf) * 0x11;
                break;
            // Six digits lack alpha: shift them up one byte and fill in 0xff.
            case 6:
                v = v << 8 | 0xff;
                break;
            case 8:
                break;
            default:
                return false;
        }
        out = FromRgba(v);
        return true;
    }
    std::string n = Lower(value);
    for (const Named& c : kColors)
        if (n == c.name) {
            out = FromRgba(c.rgba);
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Plain(std::string_view text, const TextRun& base) {
    std::vector<TextRun> runs;
    Append(runs, text, base);
    return runs;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base) {
    std::vector<TextRun> runs;
    std::vector<Tag> open;  // open tags, innermost last
    // The reference can point into `open`, so it must be fetched again after each push or resize
    // and not kept across one.
    auto current = [&]() -> const TextRun& { return open.empty() ? base : open.back().look; };
    size_t i = 0;
    while (i < text.size()) {
        size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            Append(runs, text.substr(i), current());
            break;
        }
        Append(runs, text.substr(i, lt - i), current());
        size_t gt = text.find('>', lt + 1);
        size_t nextLt = text.find('<', lt + 1);
        // A '<' that has no '>' or meets another '<' first is ordinary text. Just this one
        // character is consumed, so the next '<' can still begin a tag, as in "3 < 4 and
        // <b>5</b>".
        if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
            Append(runs, "<", current());
            i = lt + 1;
            continue;
        }
        Tag tag;
        bool known = ReadTag(text.substr(lt + 1, gt - lt - 1), current(), tag);
        if (known && !tag.closing) {
            open.push_back(tag);
            i = gt + 1;
            continue;
        }
        if (known) {
            // Closes the innermost open tag of its kind, with everything opened inside it.
            size_t k = open.size();
            while (k > 0 && open[k - 1].kind != tag.kind) --k;
            // In "<b><i>x</b>y" the search stops at the <b> with k = 1, and resizing to 0 drops
            // <i> as well, so "y" has the base look. With k = 0 nothing matches and the closing
            // tag falls through to be shown as text.
            if (k > 0) {
                open.resize(k - 1);
                i = gt + 1;
                continue;
            }
        }
        // Brackets included, in the look around it.
        Append(runs, text.substr(lt, gt - lt + 1), current());
        i = gt + 1;
    }
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    TextRun base;
    std::string out;
    for (const TextRun& run : Parse(text, base)) out += run.text;
    return out;
}
