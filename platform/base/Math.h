/*
 * Provides plain vector and colour values with the arithmetic on them, passed by value and holding
 * no shared state.
 */
#pragma once
// Small value types shared by every engine module.
#include <algorithm>
#include <cmath>
#include <string_view>

namespace zs {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Components are compared exactly, with no tolerance, so results of different calculations may
    // differ by rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

// Multiplies component by component; this is not a dot product.
inline constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// Positive angles turn the x axis towards the y axis: (1, 0) by 90 degrees gives about (0, 1).
inline Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * 3.14159265358979f / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

/// Parses "#rrggbb" / "#rrggbbaa"; false when the text is not a colour.
bool ParseColor(std::string_view text, Color& out);

// t is not limited, so values outside 0 to 1 extrapolate: Lerp(0, 10, 1.5) is 15.
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both comparisons and is returned as it is.
inline constexpr float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

}  // namespace zs
