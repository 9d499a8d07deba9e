#pragma once

#include <string>
#include <vector>

// Decides whether an application-package address that the game server sent may be handed to the
// Java side for download: only an https address whose host is on an allow-list. The native side
// never downloads or runs a package itself.
class PackageUrlCheck {
public:
    // The hosts of a comma-separated list, trimmed and in lower case; empty entries are skipped.
    static std::vector<std::string> parseHosts(const std::string& list);

    // True when `url` is "https://" followed by a host of `allowedHosts` (compared without regard
    // to case), an optional port and an optional path, query or fragment. Refused, with the reason
    // in `reason`: another scheme, user information before the host, a malformed port, control
    // characters, spaces or backslashes, and any host not on the list (an empty list refuses all).
    static bool isAllowed(const std::string& url, const std::vector<std::string>& allowedHosts,
                          std::string& reason);
};
