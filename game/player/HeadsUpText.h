#pragma once

#include <string>

struct Color;
class DinosaurCount;
class GUIText;
class Text;

// What the heads-up text components share: the low-stock colour, the grenade count and the layout of
// the older screen texts.
namespace headsup {

// Counts of 4 or less are wrapped in yellow so the player notices before running dry.
std::string WarningCount(int count);
// The `ammo` of the registry's grenade weapon; 0 with found = false when there is none.
int GrenadeCount(const DinosaurCount* registry, bool& found);
// The canvas Text on the active object `objectName`; warns once per caller when it is missing.
Text* FindText(const char* owner, const char* objectName);
// Pixel offset as fractions of the screen width and height; font size as a fraction of its height.
void LayOut(GUIText& text, float horizontalOffset, float verticalOffset, float fontScale);

// A value read-out on an older screen text (hunger, thirst): at start its colour and font size...
void StartValueText(GUIText& text, const Color& colour, float fontScale);
// ...and each frame label + value, redrawn only when the value or the screen width changed.
void DrawValueText(GUIText* text, const char* label, float value, float& oldValue, float& oldWidth,
                   float horizontalOffset, float verticalOffset, float fontScale);

}  // namespace headsup
