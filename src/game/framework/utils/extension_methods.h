#pragma once

#include "engine/core/curve.h"
#include "engine/core/format.h"
#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Button;
class SceneObject;
class Transform;
struct NavMeshPath;
} // namespace engine

/// Small numeric, vector, transform, layer and text helpers whose exact rules the game relies on:
/// halves round to even, `Clamp` tests the minimum first, the sign of zero is 1.
struct ExtensionMethods {
    static int RoundToInt(float a);
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Map(float x, float inMin, float inMax, float outMin, float outMax);
    static float MapClamped(float x, float inMin, float inMax, float outMin, float outMax);
    static float Map01In(float x, float outMin, float outMax) { return outMin + (outMax - outMin) * x; }
    static float Map01Out(float x, float inMin, float inMax) { return (x - inMin) / (inMax - inMin); }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return b < a ? a : b; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Abs(float a);
    static float Sign(float a) { return a >= 0 ? 1.0f : -1.0f; }
    static float Revert01(float a) { return 1 - a; }
    static float Average(float a, float b) { return (a + b) * 0.5f; }
    static float Average(float a, std::initializer_list<float> values);
    static float Average(const std::vector<float>& values);
    static engine::Vec3 Average(const std::vector<engine::Vec3>& values);
    static engine::Vec3 Average(engine::Vec3 a, std::initializer_list<engine::Vec3> values);
    static int FloorToInt(float a);
    static int RoundToLargestInt(float a);
    static int RountToNum(float a, int roundTo);
    static float NormalizeAngle(float degrees);
    static engine::Vec2 ScreenNormalized(engine::Vec2 point, engine::Vec2 screen);
    static engine::Vec3 WithX(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vec3 WithY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vec3 WithZ(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vec2 WithX(engine::Vec2 v, float x) { return {x, v.y}; }
    static engine::Vec2 WithY(engine::Vec2 v, float y) { return {v.x, y}; }
    static engine::Vec3 WithZ(engine::Vec2 v, float z) { return {v.x, v.y, z}; }
    static engine::Vec2 XY(engine::Vec3 v) { return {v.x, v.y}; }
    static engine::Vec2 XZ(engine::Vec3 v) { return {v.x, v.z}; }
    static engine::Vec3 ProjectOnXZPlane(engine::Vec3 v) { return {v.x, 0, v.z}; }
    static engine::Vec3 ProjectOnPlane(engine::Vec3 v, engine::Vec3 normal);
    static std::vector<engine::Vec3> ToVector3List(const std::vector<glm::ivec2>& points);
    static engine::Vec3 YParabola(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static engine::Vec3 XParabola(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static engine::Vec3 ZParabola(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static engine::Vec2 YParabola(engine::Vec2 start, engine::Vec2 end, float height, float t);
    static engine::Vec2 XParabola(engine::Vec2 start, engine::Vec2 end, float height, float t);
    static std::vector<engine::Vec3> Positions(const std::vector<engine::Transform*>& transforms);
    static engine::Vec3 GetLinearPosition(const std::vector<engine::Vec3>& points, float lerp);
    static engine::Vec2 Rope(engine::Vec2 start, engine::Vec2 end, float t, float a, float k);
    static engine::Vec3 RandomInsideCube(engine::Vec3 size);
    static engine::Quat Euler(engine::Vec3 degrees);
    static engine::Quat SumEulers(engine::Quat a, const std::vector<engine::Quat>& b);
    static engine::Transform& ResetLocal(engine::Transform& t);
    static engine::Transform& Reset(engine::Transform& t);
    /// The highest set bit of a mask; -1 for none (bit 31 counts as none).
    static int ToLayer(std::uint32_t mask);
    static bool IsInLayerMask(std::uint32_t mask, const engine::SceneObject& object);
    /// Sets the layer of the highest bit of `mask` on the object and on every descendant reached
    /// through active children.
    static void SetGameLayerRecursive(engine::SceneObject& object, std::uint32_t mask);
    static void SetColor(engine::Button& button, engine::Color color);
    /// True when every key has the value of the one before (also for 0 or 1 keys).
    static bool IsConstantCurve(const engine::Curve& curve);
    static bool CalculatePath(engine::Vec3 start, engine::Vec3 end, engine::NavMeshPath& path);
    template <class... A> static std::string Format(std::string_view text, const A&... values) {
        return engine::Format(text, values...);
    }

    /// Comparers that order floats from largest to smallest, or smallest to largest.
    struct SortToLarge {
        static bool Comparer(float a, float b) { return a > b; }
    };
    struct SortToSmall {
        static bool Comparer(float a, float b) { return a < b; }
    };
};

struct MathD {
    /// One turn less for an angle above 180 degrees (one step only).
    static float RoundAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
};
