/*
 * Feeds a table of addresses to the check that decides which may be opened, then one address with
 * a zero byte inside it.
 */
#include "engine/core/web_browser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WebBrowser, TakesOnlyHttpAndHttpsAddressesWithAHost) {
    struct Case {
        std::string address;
        bool taken;
    };
    // The scheme may be in any letter case, and a user, port or bracketed IPv6 host is accepted,
    // but a user or port without a host is not. The address with $(reboot) fails for its quotes:
    // the dollar sign and parentheses also occur in an address that is taken.
    const Case cases[] = {
        {"https://cornermarket.example/follow", true},
        {"http://cornermarket.example", true},
        {"HTTPS://CornerMarket.example/Follow?from=settings&v=1#top", true},
        {"https://user@cornermarket.example:8443/a%20b", true},
        {"https://[2001:db8::1]/", true},
        {"https://cornermarket.example/it's(1);x=$y,*+!~", true},
        {"", false},
        {"cornermarket.example/follow", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://cornermarket.example/", false},
        {"httpx://cornermarket.example/", false},
        {"https:/cornermarket.example", false},
        {"https://", false},
        {"https:///follow", false},
        {"https://user@/follow", false},
        {"https://:443/follow", false},
        {"https://[]/", false},
        {" https://cornermarket.example", false},
        {"https://cornermarket.example/ --help", false},
        {"https://cornermarket.example/\"$(reboot)\"", false},
        {"https://cornermarket.example/`id`", false},
        {"https://cornermarket.example/a\nb", false},
        {"https://cornermarket.example/\\x", false},
        {"https://cornermarket.example/caf\xC3\xA9", false},
        {"-https://cornermarket.example", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::WebBrowser::IsWebAddress(c.address), c.taken) << c.address;
    // The length is given because construction from a plain literal would stop at the zero byte:
    // 29 characters of address, the zero and the x make 31.
    EXPECT_FALSE(engine::WebBrowser::IsWebAddress(std::string("https://cornermarket.example/\0x", 31)))
        << "a zero byte would cut the address short on its way to the system";
}

} // namespace
