/*
 * Turns a downloaded file into a report header and a list of event stamps, or into a reason for
 * refusing it. read() runs inflate() and then parse(), and stops at the first step that fails. A
 * failure in inflate() leaves the caller's header and stamps as they were, while one in parse()
 * leaves the header alone but empties the stamps.
 */
#include "vs/ReportReader.h"

#include <zlib.h>

#include <algorithm>

#include "frame/BinaryUtils.h"
#include "frame/Settings.h"

namespace {
constexpr std::size_t DEFAULT_INFLATED_LIMIT = 1024 * 1024;
constexpr std::size_t CHUNK = 64 * 1024;
constexpr std::size_t STAMP_LEN = 8;
}  // namespace

std::size_t ReportReader::inflatedLimit() {
    const int limit = Settings::getInstance()->getInt(Settings::REPORT_INFLATED_LIMIT_BYTES,
                                                      static_cast<int>(DEFAULT_INFLATED_LIMIT));
    // Zero or a negative setting falls back to the default, since a negative int would turn into a
    // huge size_t.
    return limit > 0 ? static_cast<std::size_t>(limit) : DEFAULT_INFLATED_LIMIT;
}

ReportReader::Result ReportReader::read(const std::string& path, SingleReport& header,
                                        std::vector<uint64_t>& stamps) {
    return read(path, inflatedLimit(), header, stamps);
}

ReportReader::Result ReportReader::read(const std::string& path, std::size_t limit, SingleReport& header,
                                        std::vector<uint64_t>& stamps) {
    std::vector<uint8_t> bytes;
    const Result inflated = inflate(path, limit, bytes);
    if (inflated != REPORT_OK) return inflated;
    return parse(bytes, header, stamps);
}

ReportReader::Result ReportReader::inflate(const std::string& path, std::size_t limit,
                                           std::vector<uint8_t>& bytes) {
    bytes.clear();
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) return REPORT_ABSENT;
    // zlib looks at the start of the file for this answer, so it comes before any reading. An
    // empty file also counts as plain.
    if (gzdirect(file)) {
        gzclose(file);
        return REPORT_NOT_GZIP;
    }
    // One byte past the limit is enough to know the file is too large.
    std::size_t size = 0;
    for (;;) {
        // With a limit of 1048576 the loop reads 16 full chunks, then asks for 1 byte. If that
        // byte arrives, size is 1048577, the next want is 0 and the loop ends with the file known
        // to be too large.
        const std::size_t want = std::min(CHUNK, limit + 1 - size);
        if (want == 0) break;
        bytes.resize(size + want);
        const int read = gzread(file, bytes.data() + size, static_cast<unsigned>(want));
        if (read <= 0) break;
        size += static_cast<std::size_t>(read);
    }
    bytes.resize(size);
    int error = Z_OK;
    // gzread() returning 0 or less does not tell a clean end from a damaged stream, so the error
    // state is asked for, and before gzclose() frees it.
    gzerror(file, &error);
    gzclose(file);
    if (size > limit) return REPORT_TOO_LARGE;
    if (error != Z_OK && error != Z_STREAM_END) return REPORT_CORRUPT;
    return REPORT_OK;
}

ReportReader::Result ReportReader::parse(const std::vector<uint8_t>& bytes, SingleReport& header,
                                         std::vector<uint64_t>& stamps) {
    stamps.clear();
    const std::size_t headerLength = SingleReport::BASIC_INFO_BIN_LEN;
    if (bytes.size() <= headerLength) return REPORT_TOO_SHORT;
    // parseBinary() fills fields as it goes, so it works on a local copy that replaces the
    // caller's header only on success. The size test above guarantees it the full header to read.
    SingleReport parsed;
    if (parsed.parseBinary(bytes.data()) < 0 || !parsed.isValid()) return REPORT_BAD_HEADER;
    // The division drops an incomplete last stamp: 285 bytes leave 29 after the header, which
    // gives 3 stamps and 5 ignored bytes.
    const std::size_t count = (bytes.size() - headerLength) / STAMP_LEN;
    stamps.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        int64_t stamp = 0;
        readInt64(bytes.data(), static_cast<int>(headerLength + i * STAMP_LEN), stamp);
        stamps[i] = static_cast<uint64_t>(stamp);
    }
    header = parsed;
    return REPORT_OK;
}

const char* ReportReader::describe(Result result) {
    switch (result) {
        case REPORT_OK:
            return "a report";
        case REPORT_ABSENT:
            return "no file";
        case REPORT_NOT_GZIP:
            return "not gzip";
        case REPORT_TOO_LARGE:
            return "inflates past the limit";
        case REPORT_CORRUPT:
            return "a damaged gzip stream";
        case REPORT_TOO_SHORT:
            return "256 bytes or fewer";
        case REPORT_BAD_HEADER:
            return "a header no battle makes";
    }
    return "?";
}
