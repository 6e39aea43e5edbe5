#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>

/// The till's money texts and the small blends its moving parts share. Amounts are written and
/// read in the invariant number format, whatever the device's language.
namespace TillAmounts {

/// A dollar sign and the amount with two decimals: 15.8 gives "$15.80".
[[nodiscard]] std::string FormatPrice(float amount);
/// Rounded to whole cents, halves to the even cent.
[[nodiscard]] float RoundCents(float amount);
/// Reads a number in the invariant format (sign, decimal point and exponent allowed, blanks
/// around it ignored); none when the text is not a number as a whole.
[[nodiscard]] std::optional<double> Parse(std::string_view text);
/// The normalised linear blend of two rotations, t clamped to 0..1.
[[nodiscard]] engine::Quat Nlerp(engine::Quat from, engine::Quat to, float t);

} // namespace TillAmounts
