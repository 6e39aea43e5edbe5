/*
 * Formats, rounds and reads money amounts and blends rotations, in stateless functions that do not
 * depend on one another.
 */
#include "game/till/till_amounts.h"

#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace TillAmounts {

std::string FormatPrice(float amount) { return "$" + engine::FormatNumber(static_cast<double>(amount), "0.00"); }

// Works in double: 0.125 becomes 12.5, rounds to 12 and returns 0.12, while 0.375 becomes 37.5,
// rounds to 38 and returns 0.38.
float RoundCents(float amount) {
    // nearbyint follows the default rounding mode, which rounds halves to even.
    return static_cast<float>(std::nearbyint(static_cast<double>(amount) * 100.0) / 100.0);
}

std::optional<double> Parse(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus but no leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

engine::Quat Nlerp(engine::Quat from, engine::Quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping one keeps the blend on the
    // shorter arc.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

} // namespace TillAmounts
