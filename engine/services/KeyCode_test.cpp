/*
 * Pins the numeric codes of some keys and checks that names and keys convert both ways.
 */
#include "engine/services/KeyCode.h"

#include <gtest/gtest.h>

// Renumbering the enum fails here. E and R lie 13 apart, as in the alphabet, which the computed
// letter rows rely on.
TEST(KeyCode, NumbersMatchTheSavedBindings) {
    EXPECT_EQ(static_cast<int>(KeyCode::E), 101);
    EXPECT_EQ(static_cast<int>(KeyCode::R), 114);
    EXPECT_EQ(static_cast<int>(KeyCode::KeypadMinus), 269);
    EXPECT_EQ(static_cast<int>(KeyCode::KeypadPlus), 270);
    EXPECT_EQ(static_cast<int>(KeyCode::LeftShift), 304);
    EXPECT_EQ(static_cast<int>(KeyCode::Mouse0), 323);
}

TEST(KeyCode, NamesRoundTrip) {
    // Mixes hand-listed keys with members of the computed runs: letters, digits, keypad, function
    // keys and mouse buttons.
    const std::pair<const char*, KeyCode> cases[] = {
        {"space", KeyCode::Space},    {"left shift", KeyCode::LeftShift}, {"mouse 1", KeyCode::Mouse1},
        {"[+]", KeyCode::KeypadPlus}, {"up", KeyCode::UpArrow},           {"a", KeyCode::A},
        {"7", KeyCode::Alpha7},       {"[3]", KeyCode::Keypad3},          {"f12", KeyCode::F12},
        {"escape", KeyCode::Escape},
    };
    for (auto& [name, key] : cases) {
        EXPECT_EQ(KeyCodeFromName(name), key) << name;
        EXPECT_EQ(KeyCodeName(key), name);
    }
    // Kept out of the loop because it converts one way only: KeyCodeName returns the lower-case
    // form.
    EXPECT_EQ(KeyCodeFromName("Left Shift"), KeyCode::LeftShift);
    EXPECT_EQ(KeyCodeFromName("no such key"), KeyCode::None);
    EXPECT_EQ(KeyCodeFromEnumName(KeyCodeEnumName(KeyCode::Alpha3)), KeyCode::Alpha3);
    EXPECT_EQ(KeyCodeEnumName(KeyCode::RightControl), "RightControl");
}
