/*
 * Stateless helpers for numbers, vectors, curves, transforms and layers. Several build on each
 * other: path and parabola positions go through Lerp and Clamp01, and the rounding helpers through
 * FloorToInt or RoundToInt. Random points draw on the engine's generator, and CalculatePath needs
 * a running application with a navigation module. Some helpers give a fixed answer for empty or
 * degenerate input, while those that divide by a range or a count expect it not to be zero.
 */
#include "game/framework/utils/extension_methods.h"

#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

using engine::Vec2;
using engine::Vec3;

int ExtensionMethods::RoundToInt(float a) { return engine::RoundToInt(a); }

// If min is above max, a value below min still gives min: Clamp(0, 5, 3) is 5. NaN fails both
// tests and comes back unchanged.
float ExtensionMethods::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int ExtensionMethods::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float ExtensionMethods::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float ExtensionMethods::Map(float x, float inMin, float inMax, float outMin, float outMax) {
    // Mapping 5 from 0..10 to 100..200 gives 150, and 12 gives 220, as nothing is clamped. The
    // input range must not be empty.
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

float ExtensionMethods::MapClamped(float x, float inMin, float inMax, float outMin, float outMax) {
    const float v = Map(x, inMin, inMax, outMin, outMax);
    // The limits are tested in this order, so outMin is expected not to be above outMax.
    if (v < outMin) return outMin;
    if (v > outMax) return outMax;
    return v;
}

float ExtensionMethods::Abs(float a) { return std::abs(a); }

float ExtensionMethods::Average(float a, std::initializer_list<float> values) {
    float sum = a;
    for (float v : values)
        sum += v;
    // The extra one counts `a` itself: 1 with {2, 3} gives 6 / 3 = 2, and an empty list gives `a`.
    return sum / static_cast<float>(values.size() + 1);
}

float ExtensionMethods::Average(const std::vector<float>& values) {
    float sum = 0;
    for (float v : values)
        sum += v;
    // The list must hold at least one value, since the sum is divided by its size.
    return sum / static_cast<float>(values.size());
}

Vec3 ExtensionMethods::Average(const std::vector<Vec3>& values) {
    Vec3 sum(0);
    for (Vec3 v : values)
        sum += v;
    return sum / static_cast<float>(values.size());
}

Vec3 ExtensionMethods::Average(Vec3 a, std::initializer_list<Vec3> values) {
    Vec3 sum = a;
    for (Vec3 v : values)
        sum += v;
    return sum / static_cast<float>(values.size() + 1);
}

// Floors towards minus infinity, so -0.5 gives -1 where a plain cast would give 0.
int ExtensionMethods::FloorToInt(float a) { return engine::ClampToInt(std::floor(static_cast<double>(a))); }

int ExtensionMethods::RoundToLargestInt(float a) {
    const int floor = FloorToInt(a);
    // Rounds up unless the value is already whole: 2.1 gives 3, 2 stays 2 and -1.5 gives -1.
    return static_cast<float>(floor) < a ? floor + 1 : floor;
}

// Rounds to a multiple of roundTo, which must not be zero. With 5, 7.4 becomes 1.48, then 1, then
// 5; 12.5 becomes 2.5, which rounds to the even 2 and gives 10.
int ExtensionMethods::RountToNum(float a, int roundTo) { return roundTo * RoundToInt(a / static_cast<float>(roundTo)); }

float ExtensionMethods::NormalizeAngle(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 is still -90 here and becomes 270, while 725 is
    // already 5.
    if (r < 0) r += 360.0f;
    return r;
}

Vec2 ExtensionMethods::ScreenNormalized(Vec2 point, Vec2 screen) { return {point.x / screen.x, point.y / screen.y}; }

Vec3 ExtensionMethods::ProjectOnPlane(Vec3 v, Vec3 normal) {
    const float sq = glm::dot(normal, normal);
    // A normal of almost no length defines no plane, and dividing by its square would blow up, so
    // the vector is returned as it is.
    if (sq < std::numeric_limits<float>::epsilon()) return v;
    // Dividing by the squared length lets the normal have any length: (1, 1, 0) with normal (0, 2,
    // 0) loses (0, 4, 0) / 4 and gives (1, 0, 0).
    return v - normal * glm::dot(v, normal) / sq;
}

std::vector<Vec3> ExtensionMethods::ToVector3List(const std::vector<glm::ivec2>& points) {
    std::vector<Vec3> out;
    out.reserve(points.size());
    for (const auto& p : points)
        out.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
    return out;
}

namespace {
template <class V> V Lerp(V a, V b, float t) { return a + (b - a) * ExtensionMethods::Clamp01(t); }
// Equals 4 * height * t * (1 - t): zero at both ends and the full height at t = 0.5. Unlike in
// Lerp, t is not clamped, so past 1 the base point rests at the end while the bump goes on below
// zero.
float Bump(float height, float t) { return 4 * height * t - 4 * height * t * t; }
} // namespace

Vec3 ExtensionMethods::YParabola(Vec3 s, Vec3 e, float h, float t) { return Lerp(s, e, t) + Vec3(0, Bump(h, t), 0); }
Vec3 ExtensionMethods::XParabola(Vec3 s, Vec3 e, float h, float t) { return Lerp(s, e, t) + Vec3(Bump(h, t), 0, 0); }
Vec3 ExtensionMethods::ZParabola(Vec3 s, Vec3 e, float h, float t) { return Lerp(s, e, t) + Vec3(0, 0, Bump(h, t)); }
Vec2 ExtensionMethods::YParabola(Vec2 s, Vec2 e, float h, float t) { return Lerp(s, e, t) + Vec2(0, Bump(h, t)); }
Vec2 ExtensionMethods::XParabola(Vec2 s, Vec2 e, float h, float t) { return Lerp(s, e, t) + Vec2(Bump(h, t), 0); }

std::vector<Vec3> ExtensionMethods::Positions(const std::vector<engine::Transform*>& transforms) {
    std::vector<Vec3> out;
    out.reserve(transforms.size());
    for (const engine::Transform* t : transforms)
        out.push_back(t->Position());
    return out;
}

Vec3 ExtensionMethods::GetLinearPosition(const std::vector<Vec3>& points, float lerp) {
    // Interpolation needs two points; a single point is its own answer, and an empty list gives
    // the origin.
    if (points.size() < 2) return points.empty() ? Vec3(0) : points.front();
    lerp = Clamp01(lerp);
    const int last = static_cast<int>(points.size()) - 2;
    const float scaled = lerp * static_cast<float>(points.size() - 1);
    // Every segment gets an equal share of the range, whatever its length. With three points, 0.75
    // scales to 1.5: segment 1, half way. At 1 the floor is 2, which the clamp brings back to
    // segment 1 with a remainder of 1, so the last point is reached without reading past the end.
    const int index = Clamp(FloorToInt(scaled), 0, last);
    const auto i = static_cast<std::size_t>(index);
    return Lerp(points[i], points[i + 1], scaled - static_cast<float>(index));
}

Vec2 ExtensionMethods::Rope(Vec2 start, Vec2 end, float t, float a, float k) {
    const float x = start.x + (end.x - start.x) * Clamp01(t);
    // The height comes from x alone, and the y of both ends is not used. With a = 0.5 the curve is
    // k * cosh(x / 2), lowest at x = 0.
    return {x, k * (a * std::exp(x / 2) + 0.5f * std::exp(-x / 2))};
}

// The box is centred on the origin: a size of 2 on an axis gives -1 to 1.
Vec3 ExtensionMethods::RandomInsideCube(Vec3 size) {
    return {engine::Random::Range(-size.x / 2, size.x / 2), engine::Random::Range(-size.y / 2, size.y / 2),
            engine::Random::Range(-size.z / 2, size.z / 2)};
}

engine::Quat ExtensionMethods::Euler(Vec3 degrees) { return engine::FromEuler(degrees); }

engine::Quat ExtensionMethods::SumEulers(engine::Quat a, const std::vector<engine::Quat>& b) {
    Vec3 sum = engine::ToEuler(a);
    for (const engine::Quat& q : b)
        sum += engine::ToEuler(q);
    // The result is the mean of the Euler angles, axis by axis, with `a` counted in: 10 and 30
    // give 20.
    return engine::FromEuler(sum / static_cast<float>(b.size() + 1));
}

engine::Transform& ExtensionMethods::ResetLocal(engine::Transform& t) {
    t.SetLocal(Vec3(0), engine::Quat(1, 0, 0, 0));
    t.SetLocalScale(Vec3(1));
    return t;
}

engine::Transform& ExtensionMethods::Reset(engine::Transform& t) {
    t.SetPositionAndRotation(Vec3(0), engine::Quat(1, 0, 0, 0));
    // Position and rotation are reset in world space, but the scale is local, so a scaled parent
    // still affects the object's size.
    t.SetLocalScale(Vec3(1));
    return t;
}

int ExtensionMethods::ToLayer(std::uint32_t mask) {
    // Bit 31 rules out the whole mask, even when lower bits are set: 0x80000001 gives -1.
    if (mask == 0 || (mask & 0x80000000u) != 0) return -1;
    int layer = -1;
    for (int i = 0; i < 31; ++i) {
        // Later hits overwrite earlier ones, so the highest bit wins: binary 1010 sets 1 and then
        // 3.
        if ((mask & (1u << i)) != 0) layer = i;
    }
    return layer;
}

bool ExtensionMethods::IsInLayerMask(std::uint32_t mask, const engine::SceneObject& object) {
    const int layer = object.Layer();
    // The range is tested before the shift, because shifting by a negative count is undefined.
    // Layer 31 is left out, as in ToLayer.
    return layer >= 0 && layer < 31 && (mask & (1u << layer)) != 0;
}

namespace {
void SetLayerDown(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) {
        // Set before the activity test, so an inactive child still gets the layer although its own
        // children are not visited.
        child->SetLayer(layer);
        if (child->ActiveInHierarchy()) SetLayerDown(*child, layer);
    }
}
} // namespace

void ExtensionMethods::SetGameLayerRecursive(engine::SceneObject& object, std::uint32_t mask) {
    SetLayerDown(object, ToLayer(mask));
}

void ExtensionMethods::SetColor(engine::Button& button, engine::Color color) {
    // A button without a target graphic is left as it is.
    if (engine::Graphic* graphic = button.targetGraphic.Get()) graphic->SetColor(color);
}

bool ExtensionMethods::IsConstantCurve(const engine::Curve& curve) {
    const auto& keys = curve.Keys();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Neighbours are compared exactly, with no tolerance.
        if (keys[i].value != keys[i - 1].value) return false;
    }
    return true;
}

bool ExtensionMethods::CalculatePath(Vec3 start, Vec3 end, engine::NavMeshPath& path) {
    engine::Application* app = engine::Application::Current();
    // Without an application or a navigation module the result is false and the path is not
    // touched.
    const engine::Navigation* navigation = app ? app->Module<engine::Navigation>() : nullptr;
    return navigation && navigation->CalculatePath(start, end, path);
}
