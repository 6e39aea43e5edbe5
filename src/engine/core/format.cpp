/*
 * Turns numbers into text by standard formats or custom patterns, and fills placeholders in
 * composite strings. FormatText splits each placeholder and hands numbers to the FormatNumber
 * overload of their type. The integer overload writes D and X and sends other non-empty formats to
 * the double one, which rounds and passes D and X back. The integer one must therefore keep
 * handling D and X, or the two would call each other without end.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace engine {
namespace {

// Reads the digits after the format letter: "F2" gives 2, while "F" or "F2x" gives the fallback.
// The cap of 30 bounds the decimals or zero padding a format can ask for.
int ParsePrecision(std::string_view numberFormat, int fallback) {
    if (numberFormat.size() <= 1) return fallback;
    int value = 0;
    for (char c : numberFormat.substr(1)) {
        if (c < '0' || c > '9') return fallback;
        value = value * 10 + (c - '0');
    }
    return std::min(value, 30);
}

std::string Group(std::string digits) {
    // digits: an optional '-', integer digits, optional fraction.
    const std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    std::size_t end = digits.find('.');
    if (end == std::string::npos) end = digits.size();
    // Working from the right keeps the positions still to come valid after each insert: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping above `start` keeps a comma from following the
    // sign, so -123 stays as it is.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(end) - 3; i > static_cast<std::ptrdiff_t>(start); i -= 3) {
        digits.insert(static_cast<std::size_t>(i), 1, ',');
    }
    return digits;
}

std::string Fixed(double value, int decimals) {
    std::string s = fmt::format("{:.{}f}", value, decimals);
    // "-0.00" reads as zero.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

/// Custom patterns: '0' is a digit that always shows, '#' one that shows when significant,
/// '.' the decimal point and ',' between digits turns on grouping. Other characters are kept.
std::string Custom(double value, std::string_view format) {
    // For "#,0.#" and 1234.5 the counts are no required decimals, one optional and one minimum
    // integer digit, with grouping on, so the result is "1,234.5".
    const std::size_t dot = format.find('.');
    const std::string_view intPart = format.substr(0, dot);
    const std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : format.substr(dot + 1);
    const auto count = [](std::string_view s, char c) { return static_cast<int>(std::count(s.begin(), s.end(), c)); };
    const int required = count(fracPart, '0');
    const int optional = count(fracPart, '#');
    const int minInt = count(intPart, '0');
    const bool grouping = intPart.find(',') != std::string_view::npos;
    const bool percent = format.find('%') != std::string_view::npos;
    if (percent) value *= 100;

    // The sign is left out here and put back at the end, so zero padding and grouping see digits
    // only: -5 with "000" becomes "-005".
    std::string number = Fixed(std::abs(value), required + optional);
    // Trim optional decimals.
    if (optional > 0) {
        std::size_t keep = number.size();
        int trimmed = 0;
        // Loses at most `optional` trailing zeros, so required ones stay: 3 gives "3.0" for "0.0#"
        // and "3" for "0.##", where the bare point goes too.
        while (trimmed < optional && number[keep - 1] == '0') {
            --keep;
            ++trimmed;
        }
        number.resize(keep);
        if (number.back() == '.') number.pop_back();
    }
    std::size_t intDigits = number.find('.');
    if (intDigits == std::string::npos) intDigits = number.size();
    if (static_cast<int>(intDigits) < minInt) number.insert(0, static_cast<std::size_t>(minInt) - intDigits, '0');
    // Without a '0' before the point, a zero integer part is hidden: 0.5 with "#.#" gives ".5",
    // and 0 gives no digits.
    if (minInt == 0 && number.front() == '0' && number.size() > 1 && number[1] == '.') number.erase(0, 1);
    if (minInt == 0 && number == "0") number.clear();
    if (grouping) number = Group(number);
    // Tested on the rounded text, so -0.001 with "0.00" reads "0.00" without a sign.
    const bool negative = value < 0 && number.find_first_not_of("0.,") != std::string::npos;

    // Keep literal characters before and after the digit run.
    const std::size_t first = format.find_first_of("0#.,");
    const std::size_t last = format.find_last_of("0#.,");
    std::string prefix(first == std::string_view::npos ? format : format.substr(0, first));
    std::string suffix(last == std::string_view::npos ? std::string_view{} : format.substr(last + 1));
    return prefix + (negative ? "-" : "") + number + suffix;
}

/// The shortest text that reads back as the same number, in the number's own precision.
template <class Real> std::string General(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Whole numbers take the integer route, which prints no exponent and turns -0 into 0; the 1e15
    // bound keeps the cast within range.
    if (value == std::floor(value) && std::abs(value) < Real(1e15))
        return fmt::format("{}", static_cast<std::int64_t>(value));
    return fmt::format("{}", value);
}

} // namespace

std::string FormatNumber(double value, std::string_view format) {
    if (format.empty()) return General(value);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // A first character and up to two digits count as standard. "000" passes this test too, but
    // its '0' matches no case and it goes on to Custom.
    const bool standard = format.size() <= 3 && std::all_of(format.begin() + 1, format.end(), ::isdigit);
    if (standard) {
        switch (kind) {
        case 'F':
            return Fixed(value, ParsePrecision(format, 2));
        case 'N':
            return Group(Fixed(value, ParsePrecision(format, 2)));
        case 'P':
            return Group(Fixed(value * 100, ParsePrecision(format, 2))) + " %";
        case 'G':
            return General(value);
        case 'D':
        case 'X':
            // Halves round away from zero: 2.5 with "D3" gives "003".
            return FormatNumber(static_cast<std::int64_t>(std::llround(value)), format);
        default:
            break;
        }
    }
    return Custom(value, format);
}

std::string FormatNumber(float value, std::string_view format) {
    // Widening first would print 2.2f as 2.200000047683716, so the shortest form is made from the
    // float itself.
    const bool general = format.empty() || ((format[0] == 'G' || format[0] == 'g') && format.size() == 1);
    return general ? General(value) : FormatNumber(static_cast<double>(value), format);
}

double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    const std::string text = fmt::format("{}", value);
    return std::strtod(text.c_str(), nullptr);
}

std::string FormatNumber(std::int64_t value, std::string_view format) {
    if (format.empty()) return fmt::format("{}", value);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    const bool lower = format[0] == 'x';
    const int width = ParsePrecision(format, 0);
    switch (kind) {
    case 'D': {
        std::string digits = fmt::format("{}", value < 0 ? -value : value);
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        return (value < 0 ? "-" : "") + digits;
    }
    case 'X': {
        const auto bits = static_cast<std::uint64_t>(value);
        // Negative values show their low 32 bits: -1 gives FFFFFFFF, not sixteen digits.
        std::string digits = lower ? fmt::format("{:x}", value < 0 ? bits & 0xffffffffULL : bits)
                                   : fmt::format("{:X}", value < 0 ? bits & 0xffffffffULL : bits);
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        return digits;
    }
    default:
        return FormatNumber(static_cast<double>(value), format);
    }
}

std::string FormatText(std::string_view pattern, const FormatArg* args, std::size_t count) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        // An unclosed brace ends parsing: the rest of the pattern is copied as it stands.
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view body = pattern.substr(i + 1, close - i - 1);
        // Cutting at the colon first leaves commas in the number format alone: "{0,8:#,0}" gives
        // align 8 and format "#,0".
        const std::size_t colon = body.find(':');
        std::string_view head = body.substr(0, colon);
        const std::string_view numberFormat =
            colon == std::string_view::npos ? std::string_view{} : body.substr(colon + 1);
        int align = 0;
        if (const std::size_t comma = head.find(','); comma != std::string_view::npos) {
            align = std::atoi(std::string(head.substr(comma + 1)).c_str());
            head = head.substr(0, comma);
        }
        std::size_t index = 0;
        bool valid = !head.empty();
        for (char d : head) {
            if (d < '0' || d > '9')
                valid = false;
            else
                index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        // Placeholders such as "{name}", or with an index past the arguments, are copied with
        // their braces; this check also keeps args[index] in bounds.
        if (!valid || index >= count) {
            out.append(pattern.substr(i, close - i + 1));
            i = close;
            continue;
        }
        std::string piece = std::visit(
            [&]<class T>(const T& v) -> std::string {
                if constexpr (std::is_same_v<T, std::string_view>)
                    return std::string(v);
                else
                    return FormatNumber(v, numberFormat);
            },
            args[index]);
        // A positive width pads on the left and a negative one on the right: 7 gets four spaces
        // before it for "{0,5}" and four after it for "{0,-5}". Longer text is not cut.
        const auto width = static_cast<std::size_t>(std::abs(align));
        if (piece.size() < width) {
            if (align > 0)
                piece.insert(0, width - piece.size(), ' ');
            else
                piece.append(width - piece.size(), ' ');
        }
        out += piece;
        i = close;
    }
    return out;
}

} // namespace engine
