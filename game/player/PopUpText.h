#pragma once

#include <string>

class GameObject;

// Writes the world text (3D text) of a pop-up. Kept apart because the world text's header and the screen
// text's header both declare a text anchor, so one file cannot see both.
class PopUpText {
  public:
    // False when the object has no world text.
    static bool Set(GameObject* popup, const std::string& text);
    static std::string Get(GameObject* popup);
};
