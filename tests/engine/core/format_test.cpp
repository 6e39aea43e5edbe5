#include "engine/core/format.h"

#include <gtest/gtest.h>

using engine::Format;
using engine::FormatNumber;

TEST(Format, StandardNumberFormats) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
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
    EXPECT_EQ(Format("missing {2}", 1), "missing {2}");
    EXPECT_EQ(Format("[{0,4}]", 7), "[   7]");
}
