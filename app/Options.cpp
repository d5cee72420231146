/*
 * Turns command-line arguments into a ParsedOptions by looking each name up in one table, which
 * also supplies the usage text. ParseOptions finds the option and its value, Apply checks the
 * value against the row's kind and range, and the row's own function writes it into Options. The
 * first argument that cannot be used ends the parsing, and its message replaces everything read so
 * far. What depends on two options, such as the frame of the screenshot, is settled after the
 * loop, so their order on the command line does not matter.
 */
#include "app/Options.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/services/Application.h"

namespace {

// About nineteen days at 60 frames a second: longer runs are not tests, and int holds it.
constexpr double kMaxFrames = 100'000'000;
// Below one frame a second nothing moves; above a thousand a frame is shorter than the timers it drives.
constexpr double kMinFixedFps = 1;
constexpr double kMaxFixedFps = 1000;
// Below 320 × 240 too little of the game shows to play it; 7680 × 4320 is an 8K screen.
constexpr double kMinWidth = 320, kMaxWidth = 7680;
constexpr double kMinHeight = 240, kMaxHeight = 4320;
// A double holds both ends of int exactly, so the range check loses nothing and the later cast
// back to int cannot overflow.
constexpr double kMinSeed = INT_MIN, kMaxSeed = INT_MAX;

// Where the explanations start in the usage.
constexpr size_t kHelpColumn = 20;

enum class ValueKind { None, Text, Whole, Decimal };

// The views point at string literals, so a row never owns its text. The same row drives parsing,
// error messages and usage, so they cannot disagree about a range.
struct OptionSpec {
    std::string_view name;
    std::string_view valueName;
    ValueKind kind;
    std::string_view help;
    double min = 0, max = 0;  // numbers only
    // Text options receive the text, numbers the checked number; returns an error or "".
    std::function<std::string(Options&, std::string_view text, double number)> apply;
};

// An empty string means success throughout: the row functions and Apply return it, and
// ParseOptions goes on only when it gets one.
std::string Accept() {
    return {};
}

// Built on the first call and kept unchanged until the program ends, which is why FindSpec may
// hand out pointers into it.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--headless", "", ValueKind::None,
         "no window, GPU or sound device; frames advance on a simulated clock", 0, 0,
         [](Options& o, std::string_view, double) {
             o.engine.headless = true;
             return Accept();
         }},
        {"--frames", "N", ValueKind::Whole, "stop after N frames (0, the default: run until quit)", 0,
         kMaxFrames,
         [](Options& o, std::string_view, double n) {
             // Apply has already held n between 0 and kMaxFrames, so the cast fits an int.
             o.frames = static_cast<int>(n);
             return Accept();
         }},
        {"--fixed-fps", "F", ValueKind::Decimal,
         "each frame advances the clock by 1/F s, in a window too (default: a window follows the wall\n"
         "                      clock, a headless run uses 60)",
         kMinFixedFps, kMaxFixedFps,
         [](Options& o, std::string_view, double fps) {
             o.engine.simulatedFps = static_cast<float>(fps);
             // Naming a rate also turns the fixed step on; the rate alone would leave the flag as
             // it was.
             o.engine.fixedStep = true;
             return Accept();
         }},
        {"--seed", "S", ValueKind::Whole, "seed of the game's random generator (default 0)", kMinSeed,
         kMaxSeed,
         [](Options& o, std::string_view, double seed) {
             o.engine.seed = static_cast<int>(seed);
             return Accept();
         }},
        {"--scene", "NAME", ValueKind::Text, "start content/scenes/NAME.json instead of build index 0", 0, 0,
         [](Options& o, std::string_view name, double) {
             o.scene = name;
             return Accept();
         }},
        {"--framework", "", ValueKind::None,
         "start the combat framework's own build list (content/framework_build.json: its boot scene,\n"
         "                      the 3D start menu, its levels) instead of the game's (content/build.json)",
         0, 0,
         [](Options& o, std::string_view, double) {
             o.buildList = Options::kFrameworkBuildList;
             return Accept();
         }},
        {"--language", "CODE", ValueKind::Text,
         "language of the text: en, fr, it, de, es, pt, ru, zh or a locale like zh_CN.UTF-8;\n"
         "                      others show English (default: the system's)",
         0, 0,
         [](Options& o, std::string_view code, double) -> std::string {
             // Checked here rather than by range, so an unknown code stops the parsing. The text
             // is stored as typed: "zh_CN.UTF-8" is not shortened to "zh".
             if (Application::LanguageFromLocale(code) == SystemLanguage::Unknown)
                 return "--language: unknown language code '" + std::string(code) + "'";
             o.language = code;
             return Accept();
         }},
        {"--data-dir", "DIR", ValueKind::Text,
         "folder of the saved progress (default $XDG_DATA_HOME/deadcity)", 0, 0,
         [](Options& o, std::string_view dir, double) {
             o.dataDir = dir;
             return Accept();
         }},
        {"--content", "DIR", ValueKind::Text, "content folder (default content/)", 0, 0,
         [](Options& o, std::string_view dir, double) {
             o.engine.contentDir = dir;
             return Accept();
         }},
        {"--screenshot", "PATH", ValueKind::Text,
         "save the last frame (of --frames N, else the first) as a PNG", 0, 0,
         [](Options& o, std::string_view path, double) {
             o.engine.screenshotPath = path;
             return Accept();
         }},
        {"--width", "W", ValueKind::Whole, "window width in pixels (default 1280)", kMinWidth, kMaxWidth,
         [](Options& o, std::string_view, double w) {
             o.engine.windowWidth = static_cast<int>(w);
             return Accept();
         }},
        {"--height", "H", ValueKind::Whole, "window height in pixels (default 720)", kMinHeight, kMaxHeight,
         [](Options& o, std::string_view, double h) {
             o.engine.windowHeight = static_cast<int>(h);
             return Accept();
         }},
    };
    return specs;
}

// Matches the whole name and its case: "--frame" does not find "--frames". Returns null for an
// unknown name.
const OptionSpec* FindSpec(std::string_view name) {
    for (const OptionSpec& spec : Specs())
        if (spec.name == name) return &spec;
    return nullptr;
}

// The stream's default of six digits would print 100000000 as 1e+08; fifteen digits write every
// limit in the table out in full.
std::string NumberText(double value) {
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

std::string RangeText(const OptionSpec& spec) {
    std::string text = spec.kind == ValueKind::Whole ? "a whole number from " : "a number from ";
    return text.append(NumberText(spec.min)).append(" to ").append(NumberText(spec.max));
}

// The whole text must be the number: "1e9" is not a whole number, "12abc" is no number.
std::optional<double> ReadNumber(std::string_view text, ValueKind kind) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (kind == ValueKind::Whole) {
        // from_chars reports a number too big for long long as an error instead of wrapping, so
        // "18446744073709551617" ends here. Empty text and a leading '+' fail too.
        long long whole = 0;
        auto [end, error] = std::from_chars(first, last, whole);
        if (error != std::errc{} || end != last) return std::nullopt;
        return static_cast<double>(whole);
    }
    double number = 0;
    auto [end, error] = std::from_chars(first, last, number);
    // from_chars also reads "nan" and "inf". NaN compares false with both limits and would slip
    // through the range check in Apply, so it has to be stopped here.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Returns the error text, or an empty string once the value is stored. Both ends of a range are
// accepted, and options stays untouched when a check fails.
std::string Apply(const OptionSpec& spec, Options& options, std::string_view value) {
    if (spec.kind == ValueKind::None || spec.kind == ValueKind::Text) {
        if (spec.kind == ValueKind::Text && value.empty())
            return std::string(spec.name) + " needs a " + std::string(spec.valueName) + " that is not empty";
        return spec.apply(options, value, 0);
    }
    std::optional<double> number = ReadNumber(value, spec.kind);
    if (!number || *number < spec.min || *number > spec.max)
        return std::string(spec.name) + " expects " + RangeText(spec) + ", got '" + std::string(value) + "'";
    return spec.apply(options, value, *number);
}

// Starts from a fresh ParsedOptions, so options accepted before the fault are not passed on.
ParsedOptions Failure(std::string message) {
    ParsedOptions parsed;
    parsed.outcome = ParsedOptions::Outcome::Error;
    parsed.error = std::move(message);
    return parsed;
}

}  // namespace

ParsedOptions ParseOptions(std::span<const char* const> args) {
    ParsedOptions parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        // A null entry is read as an empty argument, which no row matches, so it ends as an
        // unknown option.
        std::string_view arg = args[i] ? args[i] : "";
        // Returns at once, so later arguments are not checked, while a fault before this one has
        // already been reported.
        if (arg == "--help" || arg == "-h") {
            parsed.outcome = ParsedOptions::Outcome::Help;
            return parsed;
        }
        std::optional<std::string_view> joined;
        std::string_view name = arg;
        // Only the first '=' splits: "--data-dir=/a=b" gives the value "/a=b". The optional keeps
        // "--content=" (an empty value) apart from "--content" (no value yet).
        if (size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            joined = arg.substr(equals + 1);
        }
        const OptionSpec* spec = FindSpec(name);
        if (!spec) return Failure("unknown option '" + std::string(arg) + "'");
        std::string_view value;
        if (spec->kind == ValueKind::None) {
            if (joined) return Failure(std::string(name) + " takes no value");
        } else if (joined) {
            value = *joined;
        } else if (i + 1 < args.size() && args[i + 1] && !std::string_view(args[i + 1]).starts_with("--")) {
            // Steps past the value so the loop does not read it as an option. A following
            // "--headless" is not taken as a value, but "-5" is, and its range is then judged. A
            // repeated option overwrites the earlier one.
            value = args[++i];
        } else {
            return Failure(std::string(name) + " needs a value: " + std::string(name) + " " +
                           std::string(spec->valueName));
        }
        if (std::string error = Apply(*spec, parsed.options, value); !error.empty()) return Failure(error);
    }
    // Waits for the whole command line because --frames may follow --screenshot. With --frames 120
    // the picture is of frame 120; with no count, or 0, it is of frame 1.
    EngineOptions& engine = parsed.options.engine;
    if (!engine.screenshotPath.empty())
        engine.screenshotFrame = parsed.options.frames > 0 ? parsed.options.frames : 1;
    return parsed;
}

std::string OptionsUsage() {
    std::ostringstream out;
    out << "usage: deadcity [options]\n";
    for (const OptionSpec& spec : Specs()) {
        std::string head(spec.name);
        if (!spec.valueName.empty()) head.append(" ").append(spec.valueName);
        // Pads to the help column: "--seed S" has 8 characters and gets 12 spaces. A head of 20 or
        // more still gets one, so it never runs into its help text.
        out << "  " << head << std::string(head.size() < kHelpColumn ? kHelpColumn - head.size() : 1, ' ')
            << spec.help;
        if (spec.kind == ValueKind::Whole || spec.kind == ValueKind::Decimal)
            out << "; " << spec.valueName << " is " << RangeText(spec);
        out << "\n";
    }
    // Help has no row in the table, since ParseOptions handles it before the lookup, so its line
    // is written by hand.
    out << "  --help, -h          show this and exit\n";
    return out.str();
}
