#pragma once

#include <cstdint>
#include <string_view>

#include <glm/ext/quaternion_float.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// The engine's space is left-handed: x right, y up, z forward, in metres and degrees.
/// Positive yaw turns right, positive pitch looks down, and Euler angles apply z, then x, then y.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};

/// The rotation for Euler angles in degrees (pitch x, yaw y, roll z), applied z, x, y.
Quat FromEuler(Vec3 degrees);
/// The Euler angles of a rotation, each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that looks along `forward` with `up` as close to up as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
/// Rotation of `degrees` around `axis`.
Quat AngleAxis(float degrees, Vec3 axis);
/// The angle in degrees between two directions.
float Angle(Vec3 a, Vec3 b);
/// The signed angle from a to b around axis, in (-180, 180].
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);
/// Moves `from` towards `to` by at most `maxStep`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float MoveTowards(float from, float to, float maxStep);
/// Interpolates angles in degrees along the shorter way.
float LerpAngle(float a, float b, float t);
/// Interpolates two rotations linearly along the shorter way and normalises the result; t is
/// clamped to 0..1. (A rotation and its negation are the same turn: without the shorter way the
/// blend would go round the long way, or through zero between the two.)
Quat Nlerp(Quat a, Quat b, float t);
float Clamp01(float v);
float InverseLerp(float a, float b, float v);
/// Rounds halves to the even neighbour, as banking does; saturates as `ClampToInt`.
int RoundToInt(float v);
/// A whole value as an int: clamped to the int's range, with a value that is not a number giving 0.
/// Values read from files may be anything, and casting one beyond the range is undefined.
int ClampToInt(double whole);

/// A linear RGBA colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
    /// "#RRGGBB" or "#RRGGBBAA"; an unreadable text gives magenta.
    static Color Hex(std::string_view hex);
    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Vec4 ToVec4() const { return {r, g, b, a}; }
    [[nodiscard]] std::uint32_t ToRgba8() const;
    static Color Lerp(Color x, Color y, float t);
    bool operator==(const Color&) const = default;

    static const Color White, Black, Clear;
};

/// A half-line from `origin` along `direction` (unit length when made by the engine).
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A rectangle by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    [[nodiscard]] bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
