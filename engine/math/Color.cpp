/*
 * Converts colours between transfer curves and between RGB and HSV. The curve conversions leave
 * alpha alone, and the HSV pair splits the hue circle into six sectors.
 */
#include "engine/math/Color.h"

#include <cmath>

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    float max = rgb.maxColorComponent();
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, so 0 is reported and the divisions by delta below are avoided.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (max == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Reds leaning to blue come out negative: magenta gives sector -1, hue -1/6, which wraps to
    // 5/6.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    s = Mathf::Clamp01(s);
    // Repeat can return its upper end through rounding, for example for a tiny negative hue.
    // Capping at 5 makes f 1 there, which still yields red.
    int sector = Mathf::Min(static_cast<int>(std::floor(h)), 5);
    float f = h - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (sector) {
        case 0:
            c = {v, t, p};
            break;
        case 1:
            c = {q, v, p};
            break;
        case 2:
            c = {p, v, t};
            break;
        case 3:
            c = {p, q, v};
            break;
        case 4:
            c = {t, p, v};
            break;
        default:
            c = {v, p, q};
            break;
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
    return c;
}
