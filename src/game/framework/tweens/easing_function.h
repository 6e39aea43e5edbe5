/*
 * Declares the easing curves in two forms: by number through Ease, for callers that choose a curve
 * at run time, and by name as static functions. Both forms share one signature, so a looked-up
 * pointer and a named function are interchangeable. The class holds no state, and a lookup can
 * return nullptr, which has to be tested before the call.
 */
#pragma once

namespace Drovi::Tweens {

/// The easings, selected by number 0 to 31.
enum class Ease {
    // The enumerators carry no explicit values, so their order is their number and the index into
    // the function tables. Inserting or moving one shifts the rest and would pair names with the
    // wrong curves.
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    // Number 22; it stands between the circular and the bounce curves, and the tables follow that
    // place.
    Spring,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic
};

/// The standard easing equations: each maps (start, end, v) to start + (end - start) * f(v).
/// Back, elastic and spring overshoot the end points; linear and spring clamp v to 0..1.
class EasingFunction {
public:
    using Function = float (*)(float start, float end, float value);
    static constexpr float NATURAL_LOG_OF_2 = 0.6931472f;

    /// The function of an easing, or nullptr outside 0..31.
    static Function GetEasingFunction(Ease ease);
    /// Its derivative with respect to v, or nullptr outside 0..31.
    static Function GetEasingFunctionDerivative(Ease ease);

    static float Linear(float start, float end, float value);
    // The power curves do not clamp value: above 1 this one keeps growing, so from 0 to 10 a value
    // of 2 gives 40.
    static float EaseInQuad(float start, float end, float value);
    static float EaseOutQuad(float start, float end, float value);
    static float EaseInOutQuad(float start, float end, float value);
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
    static float EaseInQuart(float start, float end, float value);
    static float EaseOutQuart(float start, float end, float value);
    static float EaseInOutQuart(float start, float end, float value);
    static float EaseInQuint(float start, float end, float value);
    static float EaseOutQuint(float start, float end, float value);
    static float EaseInOutQuint(float start, float end, float value);
    static float EaseInSine(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);
    static float EaseInOutSine(float start, float end, float value);
    // The exponential curves do not meet both ends exactly: this one is slightly off at the start,
    // EaseOutExpo at the end and EaseInOutExpo at both.
    static float EaseInExpo(float start, float end, float value);
    static float EaseOutExpo(float start, float end, float value);
    static float EaseInOutExpo(float start, float end, float value);
    // Keep value within 0..1 for the circular curves, as a value far enough outside makes the
    // square root NaN.
    static float EaseInCirc(float start, float end, float value);
    static float EaseOutCirc(float start, float end, float value);
    static float EaseInOutCirc(float start, float end, float value);
    static float Spring(float start, float end, float value);
    static float EaseInBounce(float start, float end, float value);
    // Stays between start and end for values in 0..1, touching end several times before it rests
    // there.
    static float EaseOutBounce(float start, float end, float value);
    static float EaseInOutBounce(float start, float end, float value);
    // The result leaves the start..end range on the way, so the receiver must accept values below
    // start, or past end for EaseOutBack.
    static float EaseInBack(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);
    static float EaseInOutBack(float start, float end, float value);
    // Returns start and end exactly for values 0 and 1, and oscillates with growing swings in
    // between.
    static float EaseInElastic(float start, float end, float value);
    static float EaseOutElastic(float start, float end, float value);
    static float EaseInOutElastic(float start, float end, float value);

    /// Derivatives with respect to v.
    static float LinearD(float start, float end, float value);
    // The slope is per unit of value and scales with end - start: from 0 to 10 at 0.5 it is about
    // 10. For a speed per second, divide it by the duration of the motion.
    static float EaseInQuadD(float start, float end, float value);
    static float EaseOutQuadD(float start, float end, float value);
    static float EaseInOutQuadD(float start, float end, float value);
    static float EaseInCubicD(float start, float end, float value);
    static float EaseOutCubicD(float start, float end, float value);
    static float EaseInOutCubicD(float start, float end, float value);
    static float EaseInQuartD(float start, float end, float value);
    static float EaseOutQuartD(float start, float end, float value);
    static float EaseInOutQuartD(float start, float end, float value);
    static float EaseInQuintD(float start, float end, float value);
    static float EaseOutQuintD(float start, float end, float value);
    static float EaseInOutQuintD(float start, float end, float value);
    static float EaseInSineD(float start, float end, float value);
    static float EaseOutSineD(float start, float end, float value);
    static float EaseInOutSineD(float start, float end, float value);
    static float EaseInExpoD(float start, float end, float value);
    static float EaseOutExpoD(float start, float end, float value);
    static float EaseInOutExpoD(float start, float end, float value);
    static float EaseInCircD(float start, float end, float value);
    static float EaseOutCircD(float start, float end, float value);
    static float EaseInOutCircD(float start, float end, float value);
    static float SpringD(float start, float end, float value);
    // The slope of a bounce changes sign abruptly at each contact; right there the two samples
    // straddle the corner and the result is a blend of both sides.
    static float EaseInBounceD(float start, float end, float value);
    static float EaseOutBounceD(float start, float end, float value);
    static float EaseInOutBounceD(float start, float end, float value);
    static float EaseInBackD(float start, float end, float value);
    static float EaseOutBackD(float start, float end, float value);
    static float EaseInOutBackD(float start, float end, float value);
    static float EaseInElasticD(float start, float end, float value);
    static float EaseOutElasticD(float start, float end, float value);
    static float EaseInOutElasticD(float start, float end, float value);
};

} // namespace Drovi::Tweens
