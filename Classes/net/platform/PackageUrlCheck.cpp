#include "net/platform/PackageUrlCheck.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr const char* SCHEME = "https://";

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool validPort(const std::string& port) {
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int value = std::stoi(port);
    return value >= 1 && value <= 65535;
}
}  // namespace

std::vector<std::string> PackageUrlCheck::parseHosts(const std::string& list) {
    std::vector<std::string> hosts;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string host = lower(trim(list.substr(start, comma - start)));
        if (!host.empty()) hosts.push_back(host);
        start = comma + 1;
    }
    return hosts;
}

bool PackageUrlCheck::isAllowed(const std::string& url, const std::vector<std::string>& allowedHosts,
                                std::string& reason) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '\\') {
            reason = "it holds a space, a control character or a backslash";
            return false;
        }
    const std::size_t schemeLength = std::char_traits<char>::length(SCHEME);
    if (lower(url.substr(0, schemeLength)) != SCHEME) {
        reason = "it is not an https address";
        return false;
    }
    const std::size_t end = url.find_first_of("/?#", schemeLength);
    const std::string authority =
        url.substr(schemeLength, (end == std::string::npos ? url.size() : end) - schemeLength);
    if (authority.find('@') != std::string::npos) {
        reason = "it names a user before the host";
        return false;
    }
    std::string host = authority;
    std::string port;
    const std::size_t colon = authority.rfind(':');
    const std::size_t bracket = authority.rfind(']');
    if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (!validPort(port)) {
            reason = "its port is malformed";
            return false;
        }
    }
    host = lower(host);
    if (host.empty()) {
        reason = "it names no host";
        return false;
    }
    if (std::find(allowedHosts.begin(), allowedHosts.end(), host) == allowedHosts.end()) {
        reason = "its host is not on the download allow-list";
        return false;
    }
    return true;
}
