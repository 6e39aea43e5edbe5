/*
 * Evaluates 32 easing curves as stateless functions of (start, end, v) and derives their slopes
 * numerically. The curves are gathered in one table, and a second table of derivative functions is
 * generated from it at compile time, position by position. The two lookups turn an Ease into an
 * index, while the named members forward to a curve directly or to a derivative by literal index.
 * The order of the Ease enumerators, the order of the curve table and those literal indexes
 * therefore describe the same numbering and have to change together.
 */
#include "game/framework/tweens/easing_function.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Drovi::Tweens {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Sets how far the back curves swing past an end point. With this value InBack dips lowest near v
// = 0.42, to about 10% of the change below the start.
constexpr float BackS = 1.70158f;

// Without the clamp the line would run on past its ends; from 10 to 20, v = 1.5 gives 20 and not
// 25.
float Linear(float s, float e, float v) { return s + (e - s) * std::clamp(v, 0.0f, 1.0f); }
// The sine swing fades out with the power of (1 - v) while v itself carries the value home, so the
// result is exactly s at 0 and e at 1. In between it overshoots: from 0 to 100, v = 0.5 already
// gives about 105.
float Spring(float s, float e, float v) {
    // The clamp also keeps the base of the power below from going negative, which would yield NaN
    // for v above 1.
    v = std::clamp(v, 0.0f, 1.0f);
    v = (std::sin(v * Pi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
    return s + (e - s) * v;
}
float InQuad(float s, float e, float v) { return (e - s) * v * v + s; }
// The leading minus turns the downward product v * (v - 2) into a rise that slows towards the end:
// v = 0.5 gives 0.75 of the change.
float OutQuad(float s, float e, float v) { return -(e - s) * v * (v - 2) + s; }
// The in-out curves double v, so that each half of the motion spans one unit, and give each half
// 0.5 of the change. Here v = 0.75 becomes 1.5, then 0.5 after the decrement, and yields 0.875 of
// the change.
float InOutQuad(float s, float e, float v) {
    v /= 0.5f;
    const float c = e - s;
    if (v < 1) return c * 0.5f * v * v + s;
    --v;
    return -c * 0.5f * (v * (v - 2) - 1) + s;
}
float InCubic(float s, float e, float v) { return (e - s) * v * v * v + s; }
// Shifting v to -1..0 makes the cube climb from -1 to 0; adding 1 turns that into 0 to 1 with a
// flat arrival.
float OutCubic(float s, float e, float v) {
    --v;
    return (e - s) * (v * v * v + 1) + s;
}
float InOutCubic(float s, float e, float v) {
    v /= 0.5f;
    const float c = e - s;
    if (v < 1) return c * 0.5f * v * v * v + s;
    // The second half runs over -1..0. The + 2 makes it begin at 0.5 * (-1 + 2) = 0.5, exactly
    // where the first half stops.
    v -= 2;
    return c * 0.5f * (v * v * v + 2) + s;
}
float InQuart(float s, float e, float v) { return (e - s) * v * v * v * v + s; }
// An even power loses the sign of the shifted v, so unlike the cubic and quintic versions this one
// subtracts 1 and negates: v = 0.5 gives -(0.0625 - 1) = 0.9375.
float OutQuart(float s, float e, float v) {
    --v;
    return -(e - s) * (v * v * v * v - 1) + s;
}
float InOutQuart(float s, float e, float v) {
    v /= 0.5f;
    const float c = e - s;
    if (v < 1) return c * 0.5f * v * v * v * v + s;
    v -= 2;
    // Negated for the same even-power reason; at the midpoint -0.5 * (1 - 2) = 0.5 joins the first
    // half.
    return -c * 0.5f * (v * v * v * v - 2) + s;
}
float InQuint(float s, float e, float v) { return (e - s) * v * v * v * v * v + s; }
float OutQuint(float s, float e, float v) {
    --v;
    return (e - s) * (v * v * v * v * v + 1) + s;
}
float InOutQuint(float s, float e, float v) {
    v /= 0.5f;
    const float c = e - s;
    if (v < 1) return c * 0.5f * v * v * v * v * v + s;
    v -= 2;
    return c * 0.5f * (v * v * v * v * v + 2) + s;
}
// The cosine falls from 1 to 0 over a quarter turn, so the whole change is added back to start at
// s and finish at e.
float InSine(float s, float e, float v) { return -(e - s) * std::cos(v * (Pi * 0.5f)) + (e - s) + s; }
float OutSine(float s, float e, float v) { return (e - s) * std::sin(v * (Pi * 0.5f)) + s; }
float InOutSine(float s, float e, float v) { return -(e - s) * 0.5f * (std::cos(Pi * v) - 1) + s; }
// Reaches e exactly at v = 1, but at v = 0 the power is 2^-10, so the result starts about 0.1% of
// the change away from s.
float InExpo(float s, float e, float v) { return (e - s) * std::pow(2.0f, 10 * (v - 1)) + s; }
// The mirror case: exact at v = 0, and about 0.1% of the change short of e at v = 1. A caller that
// needs the exact target has to set it itself, as Tween::Loop does with its last value.
float OutExpo(float s, float e, float v) { return (e - s) * (-std::pow(2.0f, -10 * v) + 1) + s; }
float InOutExpo(float s, float e, float v) {
    v /= 0.5f;
    const float c = e - s;
    if (v < 1) return c * 0.5f * std::pow(2.0f, 10 * (v - 1)) + s;
    --v;
    return c * 0.5f * (-std::pow(2.0f, -10 * v) + 2) + s;
}
// A quarter circle: v = 0.6 gives 1 - 0.8 = 0.2 of the change. The root is real only for v in
// -1..1; beyond that the result is NaN.
float InCirc(float s, float e, float v) { return -(e - s) * (std::sqrt(1 - v * v) - 1) + s; }
float OutCirc(float s, float e, float v) {
    --v;
    return (e - s) * std::sqrt(1 - v * v) + s;
}
// Each half is a quarter circle at half size: v = 0.3 gives 0.1 of the change and v = 0.7 gives
// 0.9.
float InOutCirc(float s, float e, float v) {
    v /= 0.5f;
    const float c = e - s;
    if (v < 1) return -c * 0.5f * (std::sqrt(1 - v * v) - 1) + s;
    v -= 2;
    return c * 0.5f * (std::sqrt(1 - v * v) + 1) + s;
}
float OutBounce(float s, float e, float v) {
    const float c = e - s;
    if (v < 1 / 2.75f) return c * (7.5625f * v * v) + s;
    if (v < 2 / 2.75f) {
        v -= 1.5f / 2.75f;
        return c * (7.5625f * v * v + 0.75f) + s;
    }
    if (v < 2.5f / 2.75f) {
        v -= 2.25f / 2.75f;
        return c * (7.5625f * v * v + 0.9375f) + s;
    }
    v -= 2.625f / 2.75f;
    return c * (7.5625f * v * v + 0.984375f) + s;
}
// OutBounce played backwards and turned upside down. It is called with a start of 0, so that s is
// added only once, here.
float InBounce(float s, float e, float v) {
    const float c = e - s;
    return c - OutBounce(0, c, 1 - v) + s;
}
float InOutBounce(float s, float e, float v) {
    const float c = e - s;
    if (v < 0.5f) return InBounce(0, c, v * 2) * 0.5f + s;
    return OutBounce(0, c, v * 2 - 1) * 0.5f + c * 0.5f + s;
}
// The bracket is negative until v passes BackS / (BackS + 1), about 0.63, so the value first moves
// away from the target: v = 0.5 gives about -0.088 of the change.
float InBack(float s, float e, float v) { return (e - s) * v * v * ((BackS + 1) * v - BackS) + s; }
float OutBack(float s, float e, float v) {
    v -= 1;
    return (e - s) * (v * v * ((BackS + 1) * v + BackS) + 1) + s;
}
float InOutBack(float s, float e, float v) {
    // Each half covers only half the change, which would also halve the swing. The larger factor
    // makes up for it and keeps the dip at about 10% of the whole change.
    const float k = BackS * 1.525f;
    const float c = e - s;
    v /= 0.5f;
    if (v < 1) return c * 0.5f * (v * v * ((k + 1) * v - k)) + s;
    v -= 2;
    return c * 0.5f * (v * v * ((k + 1) * v + k) + 2) + s;
}
// Elastic: period 0.3, amplitude equal to the change, phase a quarter period.
float InElastic(float s, float e, float v) {
    const float c = e - s;
    // The end points are returned as given, because the formula leaves a residue of about 0.05% of
    // the change at v = 0.
    if (v == 0) return s;
    if (v == 1) return e;
    const float p = 0.3f;
    // The quarter-period shift puts the sine at -1 when the shifted v is 0, so the curve lands on
    // e at full amplitude.
    const float q = p / 4;
    v -= 1;
    return -(c * std::pow(2.0f, 10 * v) * std::sin((v - q) * (2 * Pi) / p)) + s;
}
float OutElastic(float s, float e, float v) {
    const float c = e - s;
    if (v == 0) return s;
    if (v == 1) return e;
    const float p = 0.3f;
    const float q = p / 4;
    // At v = 0 the sine is -1 and cancels the added change, giving s; after that the value swings
    // around e with a shrinking amplitude.
    return c * std::pow(2.0f, -10 * v) * std::sin((v - q) * (2 * Pi) / p) + c + s;
}
float InOutElastic(float s, float e, float v) {
    const float c = e - s;
    if (v == 0) return s;
    // The test also doubles v for everything below, so an original v of 1 compares equal to 2.
    if ((v /= 0.5f) == 2) return e;
    const float p = 0.3f;
    const float q = p / 4;
    if (v < 1) {
        v -= 1;
        return -0.5f * (c * std::pow(2.0f, 10 * v) * std::sin((v - q) * (2 * Pi) / p)) + s;
    }
    v -= 1;
    // At the midpoint this gives -0.5 + 1 = 0.5 of the change, the same as the branch above.
    return c * std::pow(2.0f, -10 * v) * std::sin((v - q) * (2 * Pi) / p) * 0.5f + c + s;
}

// Indexed by the numeric value of Ease, so an entry's position is its meaning. A missing entry
// would still compile and leave a null pointer at the end of the array.
constexpr std::array<EasingFunction::Function, 32> Functions = {
    Linear,    InQuad,      OutQuad,   InOutQuad, InCubic,    OutCubic,  InOutCubic, InQuart,
    OutQuart,  InOutQuart,  InQuint,   OutQuint,  InOutQuint, InSine,    OutSine,    InOutSine,
    InExpo,    OutExpo,     InOutExpo, InCirc,    OutCirc,    InOutCirc, Spring,     InBounce,
    OutBounce, InOutBounce, InBack,    OutBack,   InOutBack,  InElastic, OutElastic, InOutElastic};

// Derivatives by central difference of the easing itself: exact enough for the one use they have
// (velocity hints), and they can never drift from the functions they describe.
template <std::size_t I> float Derivative(float s, float e, float v) {
    // The samples lie h to either side of v, so at v = 0 or 1 one of them falls outside the range
    // and follows whatever the curve does there. For InQuad from 0 to 1 at v = 0.5: (0.251001 -
    // 0.249001) / 0.002 = 1.
    constexpr float h = 1e-3f;
    return (Functions[I](s, e, v + h) - Functions[I](s, e, v - h)) / (2 * h);
}
// Expands to Derivative<0>, Derivative<1> and so on. As the index is a template argument, each one
// is a plain function pointer that fits the same type as the curves.
template <std::size_t... I>
constexpr std::array<EasingFunction::Function, 32> MakeDerivatives(std::index_sequence<I...>) {
    return {Derivative<I>...};
}
constexpr std::array<EasingFunction::Function, 32> Derivatives = MakeDerivatives(std::make_index_sequence<32>{});

} // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
    // A signed index lets the range check catch negative values before the conversion to an
    // unsigned type.
    const auto i = static_cast<int>(ease);
    return i < 0 || i >= 32 ? nullptr : Functions[static_cast<std::size_t>(i)];
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease ease) {
    const auto i = static_cast<int>(ease);
    return i < 0 || i >= 32 ? nullptr : Derivatives[static_cast<std::size_t>(i)];
}

// The full qualification is required: a bare Linear would find this member first and call itself
// without end. Spring needs the same.
float EasingFunction::Linear(float s, float e, float v) { return Drovi::Tweens::Linear(s, e, v); }
float EasingFunction::LinearD(float s, float e, float v) { return Derivatives[0](s, e, v); }
float EasingFunction::EaseInQuad(float s, float e, float v) { return InQuad(s, e, v); }
// The literal is the Ease number of the curve, here InQuad = 1; the same holds for each derivative
// member below.
float EasingFunction::EaseInQuadD(float s, float e, float v) { return Derivatives[1](s, e, v); }
float EasingFunction::EaseOutQuad(float s, float e, float v) { return OutQuad(s, e, v); }
float EasingFunction::EaseOutQuadD(float s, float e, float v) { return Derivatives[2](s, e, v); }
float EasingFunction::EaseInOutQuad(float s, float e, float v) { return InOutQuad(s, e, v); }
float EasingFunction::EaseInOutQuadD(float s, float e, float v) { return Derivatives[3](s, e, v); }
float EasingFunction::EaseInCubic(float s, float e, float v) { return InCubic(s, e, v); }
float EasingFunction::EaseInCubicD(float s, float e, float v) { return Derivatives[4](s, e, v); }
float EasingFunction::EaseOutCubic(float s, float e, float v) { return OutCubic(s, e, v); }
float EasingFunction::EaseOutCubicD(float s, float e, float v) { return Derivatives[5](s, e, v); }
float EasingFunction::EaseInOutCubic(float s, float e, float v) { return InOutCubic(s, e, v); }
float EasingFunction::EaseInOutCubicD(float s, float e, float v) { return Derivatives[6](s, e, v); }
float EasingFunction::EaseInQuart(float s, float e, float v) { return InQuart(s, e, v); }
float EasingFunction::EaseInQuartD(float s, float e, float v) { return Derivatives[7](s, e, v); }
float EasingFunction::EaseOutQuart(float s, float e, float v) { return OutQuart(s, e, v); }
float EasingFunction::EaseOutQuartD(float s, float e, float v) { return Derivatives[8](s, e, v); }
float EasingFunction::EaseInOutQuart(float s, float e, float v) { return InOutQuart(s, e, v); }
float EasingFunction::EaseInOutQuartD(float s, float e, float v) { return Derivatives[9](s, e, v); }
float EasingFunction::EaseInQuint(float s, float e, float v) { return InQuint(s, e, v); }
float EasingFunction::EaseInQuintD(float s, float e, float v) { return Derivatives[10](s, e, v); }
float EasingFunction::EaseOutQuint(float s, float e, float v) { return OutQuint(s, e, v); }
float EasingFunction::EaseOutQuintD(float s, float e, float v) { return Derivatives[11](s, e, v); }
float EasingFunction::EaseInOutQuint(float s, float e, float v) { return InOutQuint(s, e, v); }
float EasingFunction::EaseInOutQuintD(float s, float e, float v) { return Derivatives[12](s, e, v); }
float EasingFunction::EaseInSine(float s, float e, float v) { return InSine(s, e, v); }
float EasingFunction::EaseInSineD(float s, float e, float v) { return Derivatives[13](s, e, v); }
float EasingFunction::EaseOutSine(float s, float e, float v) { return OutSine(s, e, v); }
float EasingFunction::EaseOutSineD(float s, float e, float v) { return Derivatives[14](s, e, v); }
float EasingFunction::EaseInOutSine(float s, float e, float v) { return InOutSine(s, e, v); }
float EasingFunction::EaseInOutSineD(float s, float e, float v) { return Derivatives[15](s, e, v); }
float EasingFunction::EaseInExpo(float s, float e, float v) { return InExpo(s, e, v); }
float EasingFunction::EaseInExpoD(float s, float e, float v) { return Derivatives[16](s, e, v); }
float EasingFunction::EaseOutExpo(float s, float e, float v) { return OutExpo(s, e, v); }
float EasingFunction::EaseOutExpoD(float s, float e, float v) { return Derivatives[17](s, e, v); }
float EasingFunction::EaseInOutExpo(float s, float e, float v) { return InOutExpo(s, e, v); }
float EasingFunction::EaseInOutExpoD(float s, float e, float v) { return Derivatives[18](s, e, v); }
float EasingFunction::EaseInCirc(float s, float e, float v) { return InCirc(s, e, v); }
float EasingFunction::EaseInCircD(float s, float e, float v) { return Derivatives[19](s, e, v); }
float EasingFunction::EaseOutCirc(float s, float e, float v) { return OutCirc(s, e, v); }
float EasingFunction::EaseOutCircD(float s, float e, float v) { return Derivatives[20](s, e, v); }
float EasingFunction::EaseInOutCirc(float s, float e, float v) { return InOutCirc(s, e, v); }
float EasingFunction::EaseInOutCircD(float s, float e, float v) { return Derivatives[21](s, e, v); }
float EasingFunction::Spring(float s, float e, float v) { return Drovi::Tweens::Spring(s, e, v); }
// Spring takes number 22, ahead of the bounce curves, which start at 23.
float EasingFunction::SpringD(float s, float e, float v) { return Derivatives[22](s, e, v); }
float EasingFunction::EaseInBounce(float s, float e, float v) { return InBounce(s, e, v); }
float EasingFunction::EaseInBounceD(float s, float e, float v) { return Derivatives[23](s, e, v); }
float EasingFunction::EaseOutBounce(float s, float e, float v) { return OutBounce(s, e, v); }
float EasingFunction::EaseOutBounceD(float s, float e, float v) { return Derivatives[24](s, e, v); }
float EasingFunction::EaseInOutBounce(float s, float e, float v) { return InOutBounce(s, e, v); }
float EasingFunction::EaseInOutBounceD(float s, float e, float v) { return Derivatives[25](s, e, v); }
float EasingFunction::EaseInBack(float s, float e, float v) { return InBack(s, e, v); }
float EasingFunction::EaseInBackD(float s, float e, float v) { return Derivatives[26](s, e, v); }
float EasingFunction::EaseOutBack(float s, float e, float v) { return OutBack(s, e, v); }
float EasingFunction::EaseOutBackD(float s, float e, float v) { return Derivatives[27](s, e, v); }
float EasingFunction::EaseInOutBack(float s, float e, float v) { return InOutBack(s, e, v); }
float EasingFunction::EaseInOutBackD(float s, float e, float v) { return Derivatives[28](s, e, v); }
float EasingFunction::EaseInElastic(float s, float e, float v) { return InElastic(s, e, v); }
float EasingFunction::EaseInElasticD(float s, float e, float v) { return Derivatives[29](s, e, v); }
float EasingFunction::EaseOutElastic(float s, float e, float v) { return OutElastic(s, e, v); }
float EasingFunction::EaseOutElasticD(float s, float e, float v) { return Derivatives[30](s, e, v); }
float EasingFunction::EaseInOutElastic(float s, float e, float v) { return InOutElastic(s, e, v); }
float EasingFunction::EaseInOutElasticD(float s, float e, float v) { return Derivatives[31](s, e, v); }

} // namespace Drovi::Tweens
