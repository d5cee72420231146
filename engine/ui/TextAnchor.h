#pragma once

// Where text sits in its rectangle; also the anchor of screen texts.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// 0, 1 or 2 for left, centre, right (columns) and upper, middle, lower (rows).
inline int AnchorColumn(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
inline int AnchorRow(TextAnchor a) {
    return static_cast<int>(a) / 3;
}
