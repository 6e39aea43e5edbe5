#include "platform/sdl/sdl_web_browser.h"

#include "support/engine_fixture.h"

namespace {

using BrowserTest = testing_support::LoggedTest;

// Only refusals are tried here: an address that is taken would start the desktop's browser.
TEST_F(BrowserTest, WhatIsNotAWebAddressNeverReachesTheSystem) {
    platform::SdlWebBrowser browser;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "--help",
                                "https://cornermarket.example/ x", "https://cornermarket.example/$(id)\"", ""}) {
        EXPECT_FALSE(browser.Open(address)) << address;
        EXPECT_EQ(TakeErrors().size(), 1u) << address << ": the refusal is logged";
    }
}

} // namespace
