#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace localserver {

// Battle reports are one gzip member. The server inflates uploads with a cap (a small file may
// inflate to gigabytes) and writes the reports it makes itself.
class ReportGzip {
public:
    // The inflated bytes of one whole gzip member and nothing after it; nullopt, with the reason,
    // for anything else (a plain file, a damaged or cut member, more than `limit` bytes inflated).
    static std::optional<std::string> inflate(const std::string& gzip, std::size_t limit,
                                              std::string& reason);
    static std::string deflate(const std::string& bytes);
};

}  // namespace localserver
