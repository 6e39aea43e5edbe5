#include "engine/core/web_browser.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool AddressCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    constexpr std::string_view others = "-._~:/?#[]@!$&'()*+,;=%";
    return others.find(c) != std::string_view::npos;
}

/// Strips "http://" or "https://", in any case, off the front; false when neither is there.
bool StripScheme(std::string_view& address) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() < scheme.size()) continue;
        const bool same = std::equal(scheme.begin(), scheme.end(), address.begin(),
                                     [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
        if (same) {
            address.remove_prefix(scheme.size());
            return true;
        }
    }
    return false;
}

} // namespace

bool WebBrowser::IsWebAddress(std::string_view address) {
    if (address.empty() || !std::all_of(address.begin(), address.end(), AddressCharacter)) return false;
    if (!StripScheme(address)) return false;
    // The host: after any user name, before the port, the path, the query or the fragment.
    std::string_view authority = address.substr(0, address.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    const std::string_view host = authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                                             : authority.substr(0, authority.find(':'));
    return !host.empty() && host != "[]";
}

} // namespace engine
