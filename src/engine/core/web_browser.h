#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The system's web browser, which shows outside pages (the game's own page, for one). An address
/// is handed to the system, which starts a program with it, so a browser opens only what
/// `IsWebAddress` accepts and refuses everything else.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;

    /// Asks the system to show the page; false when the address is refused or the system could not
    /// take it. Showing happens outside the game: true says only that the system took it.
    virtual bool Open(const std::string& address) = 0;

    /// Whether `address` is an absolute http or https address with a host, written in the
    /// characters an address may hold (letters, digits, "-._~:/?#[]@!$&'()*+,;=" and "%"), so
    /// that no blank, quote, control or non-ASCII character and no other scheme reaches the system.
    [[nodiscard]] static bool IsWebAddress(std::string_view address);
};

} // namespace engine
