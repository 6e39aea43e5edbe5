/*
 * Implements helpers for rotations, angles, stepping, interpolation and colours. Angles go in and
 * out in degrees, and rotations follow a left-handed frame with y up and z forward. FromEuler and
 * ToEuler share one rotation order and must change together. The blends clamp their factor with
 * Clamp01, so values outside 0..1 stop at the ends.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

const Color Color::White{1, 1, 1, 1};
const Color Color::Black{0, 0, 0, 1};
const Color Color::Clear{0, 0, 0, 0};

// The axis may have any length except zero, which can't be normalised.
Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

// The rightmost factor acts first: roll about Forward, then pitch about Right, then yaw about Up.
Quat FromEuler(Vec3 d) { return AngleAxis(d.y, Up) * AngleAxis(d.x, Right) * AngleAxis(d.z, Forward); }

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 needs a turn added to become 270. Values within 1e-4 of a full
    // turn snap to 0, so that a tiny negative angle doesn't read as almost 360.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}
} // namespace

Vec3 ToEuler(Quat q) {
    // Inverse of y * x * z: read pitch from the rotated forward axis, then yaw and roll.
    const Mat4 m = glm::mat4_cast(glm::normalize(q));
    const Vec3 fwd = m[2];
    const Vec3 up = m[1];
    const Vec3 right = m[0];
    // Rounding can push the component just past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-fwd.y, -1.0f, 1.0f));
    float yaw = 0;
    float roll = 0;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis; roll then
    // stays 0 and yaw carries both.
    if (std::abs(fwd.y) < 0.9999f) {
        yaw = std::atan2(fwd.x, fwd.z);
        roll = std::atan2(right.y, up.y);
    } else {
        yaw = std::atan2(-right.z, right.x);
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return glm::identity<Quat>();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // An `up` parallel to forward gives no side axis, so another is taken: Up, or Forward when
    // looking nearly straight up or down.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.99f ? Up : Forward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    Mat4 m(1.0f);
    m[0] = Vec4(r, 0);
    m[1] = Vec4(u, 0);
    m[2] = Vec4(f, 0);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(Vec3 a, Vec3 b) {
    const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
    const float angle = Angle(a, b);
    // Left-handed: a positive turn around up carries forward to the right.
    const float sign = glm::dot(axis, glm::cross(a, b)) < 0 ? -1.0f : 1.0f;
    return angle * sign;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float len = glm::length(d);
    // Returning `to` itself prevents overshoot; the second test keeps a negative step from
    // dividing by zero.
    if (len <= maxStep || len < 1e-9f) return to;
    return from + d / len * maxStep;
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

float LerpAngle(float a, float b, float t) {
    // Takes the short way round: 350 to 10 gives d = -340, then 20, so halfway is 360. The result
    // isn't wrapped.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * Clamp01(t);
}

Quat Nlerp(Quat a, Quat b, float t) {
    // q and -q are the same rotation; flipping one blends along the shorter arc.
    if (glm::dot(a, b) < 0) b = -b;
    const float k = Clamp01(t);
    return glm::normalize(a * (1 - k) + b * k);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

// Ties go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float v) { return ClampToInt(std::nearbyint(static_cast<double>(v))); }

int ClampToInt(double whole) {
    // clamp lets NaN through, and casting it to int is undefined.
    if (std::isnan(whole)) return 0;
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

Color Color::Hex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    const bool digits =
        std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    // Malformed text gives opaque magenta instead of an error; past this check each pair of digits
    // is sure to parse.
    if ((hex.size() != 6 && hex.size() != 8) || !digits) return {1, 0, 1, 1};
    auto part = [&](std::size_t i) {
        unsigned v = 0;
        std::from_chars(hex.data() + i, hex.data() + i + 2, v, 16);
        return static_cast<float>(v) / 255.0f;
    };
    return {part(0), part(2), part(4), hex.size() == 8 ? part(6) : 1.0f};
}

std::uint32_t Color::ToRgba8() const {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    // Red is the lowest byte: {1, 0.5, 0, 1} packs to 0xFF0080FF.
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

Color Color::Lerp(Color x, Color y, float t) {
    t = Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

} // namespace engine
