/*
 * Pins the exact text made by single-number formats and by composite strings with numbered holes.
 * It also checks the conversion that lets a float print its own shortest digits instead of those
 * of its widened double.
 */
#include "engine/core/format.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using engine::Format;
using engine::FormatNumber;

TEST(Format, StandardNumberFormats) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // The first rows fix the rounding: 1.005 is stored slightly below its written value and gives
    // 1.00, the tie 2.5 goes to the even 2, and -0.001 loses its sign once it rounds to zero.
    const Case cases[] = {
        {1.005, "F2", "1.00"},
        {2.5, "F0", "2"},
        {128.4, "F2", "128.40"},
        {-0.001, "F2", "0.00"},
        {7, "D3", "007"},
        {255, "X2", "FF"},
        {10, "X2", "0A"},
        {1234567.891, "N2", "1,234,567.89"},
        {0.86, "P0", "86 %"},
        {3.5, "0.00", "3.50"},
        {0.5, "0.##", "0.5"},
        {12.0, "0.#", "12"},
        {1234.5, "#,0.0", "1,234.5"},
        {42, "", "42"},
        {0.25, "", "0.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(Format, CompositeFormatting) {
    EXPECT_EQ(Format("DAY {0}", 3), "DAY 3");
    EXPECT_EQ(Format("${0:F2}", 4.2), "$4.20");
    EXPECT_EQ(Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", 255, 16, 0, "hot"), "<color=#FF1000>hot</color>");
    EXPECT_EQ(Format("{0} and {1}", "a", std::string("b")), "a and b");
    EXPECT_EQ(Format("{{literal}} {0}", 1), "{literal} 1");
    // A hole whose index has no argument stays in the text as written.
    EXPECT_EQ(Format("missing {2}", 1), "missing {2}");
    EXPECT_EQ(Format("[{0,4}]", 7), "[   7]");
}

TEST(Format, FloatsPrintInTheirOwnShortestForm) {
    EXPECT_EQ(Format("{0}", 2.2f), "2.2");
    EXPECT_EQ(Format("Something bought with {0} coins", 6.76f), "Something bought with 6.76 coins");
    EXPECT_EQ(Format("{0}", 0.5833333f), "0.5833333");
    EXPECT_EQ(Format("{0}", 3.0f), "3");
    // The nearest float to 2.675 is about 2.67499995, so two decimals round down.
    EXPECT_EQ(Format("{0:F2}", 2.675f), "2.67") << "a fixed format still reads the float's exact value";
    EXPECT_EQ(Format("{0}", 2.2), "2.2");

    // 16777217 is 2^24 + 1, which a float can't hold, so that entry is really 16777216.
    for (const float f : {6.76f, 0.1f, 0.5833333f, 1e-7f, 16777217.0f, 3.4e38f, -2.2f}) {
        const double shortest = engine::ShortestDouble(f);
        EXPECT_EQ(static_cast<float>(shortest), f) << "reads back as the same float";
        EXPECT_EQ(fmt::format("{}", shortest), fmt::format("{}", f));
    }
}
