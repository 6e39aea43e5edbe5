#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One argument of a composite format: an integer, a real number or a text. A single-precision
/// number keeps its own width, so that its shortest form is that of a float ("2.2", not the
/// double nearest to it).
using FormatArg = std::variant<std::int64_t, double, float, std::string_view>;

/// Formats a number with a standard format ("F2" fixed, "D3" zero-padded, "X2" hexadecimal,
/// "N0" grouped, "P0" percent, "" or "G" shortest) or a custom pattern such as "0.00" or "#,0.#".
/// The invariant culture is used: '.' for decimals, ',' for groups.
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(std::int64_t value, std::string_view format);

/// The double that prints as the float's shortest form: 6.76f becomes 6.76 rather than
/// 6.760000228881836, and reads back as the same float. For numbers written to JSON.
double ShortestDouble(float value);

/// Composite formatting: "{0}", "{1:F2}", "{0,5}", with "{{" and "}}" for braces.
/// A placeholder whose index has no argument is kept as it stands.
std::string FormatText(std::string_view pattern, const FormatArg* args, std::size_t count);

template <class... A> std::string Format(std::string_view pattern, const A&... args) {
    auto convert = []<class T>(const T& v) -> FormatArg {
        if constexpr (std::is_same_v<T, bool>)
            return std::string_view(v ? "True" : "False");
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<std::int64_t>(v);
        else if constexpr (std::is_same_v<T, float>)
            return v;
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(v);
        else
            return std::string_view(v);
    };
    if constexpr (sizeof...(A) == 0) {
        return FormatText(pattern, nullptr, 0);
    } else {
        const FormatArg list[] = {convert(args)...};
        return FormatText(pattern, list, sizeof...(A));
    }
}

} // namespace engine
