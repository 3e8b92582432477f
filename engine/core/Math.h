// Small value types shared by every engine module: vectors, colours and rectangles.
#pragma once

#include <cmath>

namespace eng {

// Equality here and in the other types compares each member exactly, with no tolerance for
// rounding.
struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    /// This vector shortened to at most `maxLength`, direction kept.
    Vec3 clampedTo(float maxLength) const {
        // For example, (3, 4, 0) limited to 2.5 has length 5 and is scaled by 0.5 to (1.5, 2, 0).
        // The test for len > 0 keeps a zero vector from a division by zero when maxLength is
        // negative.
        float len = length();
        return len > maxLength && len > 0 ? *this * (maxLength / len) : *this;
    }
};

/// A colour with channels 0..1 (r, g, b, a).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
    // Maps 0..255 to 0..1, so 51 becomes 0.2; values outside that range are not clamped.
    static Color from8(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    friend bool operator==(Rect, Rect) = default;
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(RectI, RectI) = default;
};

// `t` is not clamped: from 10 to 20, 0.25 gives 12.5 and 1.5 runs on to 25. The overloads below
// apply this to each component, alpha included.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace eng
