/*
 * Holds the plane geometry helpers: angles between points, angle differences, scaled rectangles
 * and points along a cubic curve. They keep no state.
 */
#include "toolkit/utils/kz_utils.h"

namespace ravok {

float KZUtils::radianToDegree(float radians) {
    return toDegrees(radians);
}

float KZUtils::degreeToRadian(float degrees) {
    return toRadians(degrees);
}

// Gives the slope angle of the line through both points, so swapping them changes nothing.
// twoPointRadianNormal adds the direction, from b towards a.
float KZUtils::twoPointRadian(Vec2 a, Vec2 b) {
    const Vec2 delta = a - b;
    if (delta.y == 0.f) {
        return 0.f;
    }
    return delta.x == 0.f ? kPi / 2.f : std::atan(delta.y / delta.x);
}

float KZUtils::twoPointRadianNormal(Vec2 a, Vec2 b) {
    const Vec2 delta = a - b;
    const float slope = twoPointRadian(a, b);
    // For a (0, 0) and b (1, 1) the slope is a quarter of pi and the result five quarters. Equal
    // points give pi.
    if (delta.x < 0.f || (delta.x == 0.f && delta.y <= 0.f)) {
        return slope + kPi;
    }
    // A direction a hair below the x axis rounds up to the full turn.
    return delta.y < 0.f ? std::fmod(slope + 2.f * kPi, 2.f * kPi) : slope;
}

float KZUtils::twoPointDegreeNormal(Vec2 a, Vec2 b) {
    return std::fmod(toDegrees(twoPointRadianNormal(a, b)), 360.f);
}

float KZUtils::subDegree(float a, float b) {
    const float difference = std::abs(a - b);
    // Expects angles within one turn of each other: 350 and 10 differ by 340, which becomes 20.
    return difference > 180.f ? 360.f - difference : difference;
}

Rect KZUtils::zoomRect(const Rect& rect, float factor) {
    return Rect::centredOn(rect.centre(), rect.size * factor);
}

void KZUtils::getPointVector(std::vector<Vec2>& out, Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, float spacing,
                             int samples) {
    const auto pointAt = [&](int step, int steps) {
        return cubicBezierPoint(from, control1, control2, to, static_cast<float>(step) / static_cast<float>(steps));
    };
    const int chords = std::max(samples, 2) - 1;
    float length = 0.f;
    for (int chord = 0; chord < chords; ++chord) {
        length += pointAt(chord, chords).distance(pointAt(chord + 1, chords));
    }
    // The chords' total length decides the number of points. A length of 100 with spacing 30 gives
    // three, at 0, 1/3 and 2/3 of the curve's parameter; the end is left out.
    const int count = std::isfinite(length) ? static_cast<int>(length / std::max(spacing, 1.f)) : 0;
    for (int step = 0; step < count; ++step) {
        out.push_back(pointAt(step, count));
    }
}

} // namespace ravok
