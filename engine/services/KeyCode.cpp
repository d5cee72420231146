/*
 * Translates between KeyCode values and two spellings of each key: a lower-case axis name such as
 * "left shift" and an enum name such as "LeftShift". One table, built on first use, serves the
 * four lookups, which scan it from the front and return the first match. A name without a row
 * gives KeyCode::None, and a key without a row gives an empty string, except that None has an enum
 * name of its own.
 */
#include "engine/services/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

struct KeyName {
    KeyCode key;
    // Must be lower case, since KeyCodeFromName lowers only the name it is asked for.
    std::string axisName;
    // Compared exactly, so its case matters.
    std::string enumName;
};

// Adds `count` rows for keys with consecutive codes starting at `first`. With `lowerLetters` the
// suffix is a letter, so i = 4 gives "e" and "E"; otherwise it is the number i, as in "mouse 4"
// and "Mouse4".
void AddRange(std::vector<KeyName>& t, int first, int count, const std::string& axisPrefix,
              const std::string& enumPrefix, bool lowerLetters) {
    for (int i = 0; i < count; ++i) {
        std::string suffix = lowerLetters ? std::string(1, static_cast<char>('a' + i)) : std::to_string(i);
        std::string enumSuffix =
            lowerLetters ? std::string(1, static_cast<char>('A' + i)) : std::to_string(i);
        // The code is computed and not looked up, so a gap or a reordering inside the enum range
        // would give later keys the wrong names.
        t.push_back({static_cast<KeyCode>(first + i), axisPrefix + suffix, enumPrefix + enumSuffix});
    }
}

// Lists irregular names by hand and appends the regular runs. Axis names must stay unique, or the
// later row could not be found by name: hence "[+]" beside "+", and "enter" for the keypad beside
// "return".
std::vector<KeyName> BuildTable() {
    std::vector<KeyName> t = {
        {KeyCode::Backspace, "backspace", "Backspace"},
        {KeyCode::Tab, "tab", "Tab"},
        {KeyCode::Clear, "clear", "Clear"},
        {KeyCode::Return, "return", "Return"},
        {KeyCode::Pause, "pause", "Pause"},
        {KeyCode::Escape, "escape", "Escape"},
        {KeyCode::Space, "space", "Space"},
        {KeyCode::Exclaim, "!", "Exclaim"},
        {KeyCode::DoubleQuote, "\"", "DoubleQuote"},
        {KeyCode::Hash, "#", "Hash"},
        {KeyCode::Dollar, "$", "Dollar"},
        {KeyCode::Percent, "%", "Percent"},
        {KeyCode::Ampersand, "&", "Ampersand"},
        {KeyCode::Quote, "'", "Quote"},
        {KeyCode::LeftParen, "(", "LeftParen"},
        {KeyCode::RightParen, ")", "RightParen"},
        {KeyCode::Asterisk, "*", "Asterisk"},
        {KeyCode::Plus, "+", "Plus"},
        {KeyCode::Comma, ",", "Comma"},
        {KeyCode::Minus, "-", "Minus"},
        {KeyCode::Period, ".", "Period"},
        {KeyCode::Slash, "/", "Slash"},
        {KeyCode::Colon, ":", "Colon"},
        {KeyCode::Semicolon, ";", "Semicolon"},
        {KeyCode::Less, "<", "Less"},
        {KeyCode::Equals, "=", "Equals"},
        {KeyCode::Greater, ">", "Greater"},
        {KeyCode::Question, "?", "Question"},
        {KeyCode::At, "@", "At"},
        {KeyCode::LeftBracket, "[", "LeftBracket"},
        {KeyCode::Backslash, "\\", "Backslash"},
        {KeyCode::RightBracket, "]", "RightBracket"},
        {KeyCode::Caret, "^", "Caret"},
        {KeyCode::Underscore, "_", "Underscore"},
        {KeyCode::BackQuote, "`", "BackQuote"},
        {KeyCode::LeftCurlyBracket, "{", "LeftCurlyBracket"},
        {KeyCode::Pipe, "|", "Pipe"},
        {KeyCode::RightCurlyBracket, "}", "RightCurlyBracket"},
        {KeyCode::Tilde, "~", "Tilde"},
        {KeyCode::Delete, "delete", "Delete"},
        {KeyCode::KeypadPeriod, "[.]", "KeypadPeriod"},
        {KeyCode::KeypadDivide, "[/]", "KeypadDivide"},
        {KeyCode::KeypadMultiply, "[*]", "KeypadMultiply"},
        {KeyCode::KeypadMinus, "[-]", "KeypadMinus"},
        {KeyCode::KeypadPlus, "[+]", "KeypadPlus"},
        {KeyCode::KeypadEnter, "enter", "KeypadEnter"},
        {KeyCode::KeypadEquals, "equals", "KeypadEquals"},
        {KeyCode::UpArrow, "up", "UpArrow"},
        {KeyCode::DownArrow, "down", "DownArrow"},
        {KeyCode::RightArrow, "right", "RightArrow"},
        {KeyCode::LeftArrow, "left", "LeftArrow"},
        {KeyCode::Insert, "insert", "Insert"},
        {KeyCode::Home, "home", "Home"},
        {KeyCode::End, "end", "End"},
        {KeyCode::PageUp, "page up", "PageUp"},
        {KeyCode::PageDown, "page down", "PageDown"},
        {KeyCode::Numlock, "numlock", "Numlock"},
        {KeyCode::CapsLock, "caps lock", "CapsLock"},
        {KeyCode::ScrollLock, "scroll lock", "ScrollLock"},
        {KeyCode::RightShift, "right shift", "RightShift"},
        {KeyCode::LeftShift, "left shift", "LeftShift"},
        {KeyCode::RightControl, "right ctrl", "RightControl"},
        {KeyCode::LeftControl, "left ctrl", "LeftControl"},
        {KeyCode::RightAlt, "right alt", "RightAlt"},
        {KeyCode::LeftAlt, "left alt", "LeftAlt"},
        {KeyCode::RightCommand, "right cmd", "RightCommand"},
        {KeyCode::LeftCommand, "left cmd", "LeftCommand"},
        {KeyCode::LeftWindows, "left windows", "LeftWindows"},
        {KeyCode::RightWindows, "right windows", "RightWindows"},
        {KeyCode::AltGr, "alt gr", "AltGr"},
        {KeyCode::Help, "help", "Help"},
        {KeyCode::Print, "print screen", "Print"},
        {KeyCode::SysReq, "sys req", "SysReq"},
        {KeyCode::Break, "break", "Break"},
        {KeyCode::Menu, "menu", "Menu"},
    };
    // Digits have a bare axis name but a prefixed enum name: "7" and "Alpha7".
    AddRange(t, static_cast<int>(KeyCode::Alpha0), 10, "", "Alpha", false);
    AddRange(t, static_cast<int>(KeyCode::A), 26, "", "", true);
    AddRange(t, static_cast<int>(KeyCode::Keypad0), 10, "[", "Keypad", false);
    // AddRange cannot put text after the number, so the closing bracket is added here, turning
    // "[3" into "[3]". This has to follow the keypad range directly, because it edits the last ten
    // rows.
    for (int i = 0; i < 10; ++i) t[t.size() - 10 + i].axisName += "]";
    // Function keys count from 1 while AddRange counts from 0, so they need their own loop: i = 11
    // gives "f12" with the code F1 + 11.
    for (int i = 0; i < 15; ++i) {
        std::string n = std::to_string(i + 1);
        t.push_back({static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "f" + n, "F" + n});
    }
    AddRange(t, static_cast<int>(KeyCode::Mouse0), 7, "mouse ", "Mouse", false);
    // Only the ten buttons from JoystickButton0 onward get names here.
    AddRange(t, static_cast<int>(KeyCode::JoystickButton0), 10, "joystick button ", "JoystickButton", false);
    return t;
}

const std::vector<KeyName>& Table() {
    // A function-local static is built on the first call, so lookups also work during the start-up
    // of other files.
    static const std::vector<KeyName> table = BuildTable();
    return table;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

// Ignores case but not spacing: "Left Shift" matches, "leftshift" does not.
KeyCode KeyCodeFromName(std::string_view name) {
    std::string lower = Lower(name);
    for (const KeyName& k : Table())
        if (k.axisName == lower) return k.key;
    return KeyCode::None;
}

// None has no row and gives an empty string here, unlike in KeyCodeEnumName.
std::string KeyCodeName(KeyCode key) {
    for (const KeyName& k : Table())
        if (k.key == key) return k.axisName;
    return "";
}

std::string KeyCodeEnumName(KeyCode key) {
    // Answered before the search because the table has no row for None. The name still converts
    // back, since KeyCodeFromEnumName returns None for what it cannot find.
    if (key == KeyCode::None) return "None";
    for (const KeyName& k : Table())
        if (k.key == key) return k.enumName;
    return "";
}

// The result for "None" and for an unknown name is the same, so a caller cannot tell them apart.
KeyCode KeyCodeFromEnumName(std::string_view name) {
    for (const KeyName& k : Table())
        if (k.enumName == name) return k.key;
    return KeyCode::None;
}
