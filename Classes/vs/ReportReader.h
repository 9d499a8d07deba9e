#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vs/SingleReport.h"

// Reads a battle-report file: one gzip member that inflates to the 256-byte header and 8-byte
// big-endian stamps (up to 7 trailing bytes are ignored). A file is taken only when it is gzip
// (zlib would read a plain file as it is), inflates without error to more than 256 bytes and no
// more than the limit, and its header stays within its 256 bytes and is valid
// (SingleReport::isValid). Nothing is logged: the caller says what a refused file means.
class ReportReader {
public:
    enum Result {
        REPORT_OK = 0,
        REPORT_ABSENT,      // the file cannot be opened
        REPORT_NOT_GZIP,    // a plain file
        REPORT_TOO_LARGE,   // inflates past the limit
        REPORT_CORRUPT,     // zlib found an error (a truncated or damaged stream)
        REPORT_TOO_SHORT,   // 256 bytes or fewer
        REPORT_BAD_HEADER,  // lengths past the header, or fields no battle makes
    };

    // The setting report_inflated_limit_bytes (1 MiB when unset).
    static std::size_t inflatedLimit();

    static Result read(const std::string& path, SingleReport& header, std::vector<uint64_t>& stamps);
    static Result read(const std::string& path, std::size_t limit, SingleReport& header,
                       std::vector<uint64_t>& stamps);

    // The steps of `read`: the inflated bytes of the file, and the report in them.
    static Result inflate(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes);
    static Result parse(const std::vector<uint8_t>& bytes, SingleReport& header,
                        std::vector<uint64_t>& stamps);

    static const char* describe(Result result);
};
