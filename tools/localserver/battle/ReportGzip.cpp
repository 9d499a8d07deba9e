/*
 * Converts between a report's plain bytes and a single gzip member with zlib, wholly in memory.
 * inflate() works in chunks so that it can stop at the limit and gives a reason for each refusal,
 * while deflate() compresses in one call and throws on failure.
 */
#include "tools/localserver/battle/ReportGzip.h"

#include <zlib.h>

#include <stdexcept>

namespace localserver {

namespace {
// Adding 16 to the window bits makes zlib expect and write the gzip wrapper, not the zlib one.
constexpr int GZIP_ONLY = 16 + MAX_WBITS;
}  // namespace

std::optional<std::string> ReportGzip::inflate(const std::string& gzip, std::size_t limit,
                                               std::string& reason) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_ONLY) != Z_OK) {
        reason = "zlib cannot start";
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    std::string out;
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after each chunk, so `out` never exceeds the limit by more than 16384 bytes.
        // Output of exactly `limit` bytes passes.
        if (out.size() > limit) {
            inflateEnd(&stream);
            reason = "inflates past " + std::to_string(limit) + " bytes";
            return std::nullopt;
        }
    }
    // Input that zlib left unread once the member ended; any remainder, even a second gzip member,
    // is refused below.
    const uInt trailing = stream.avail_in;
    inflateEnd(&stream);
    // Empty input also lands here, as a cut member, since zlib can make no progress on it.
    if (status != Z_STREAM_END) {
        // A cut member ends in Z_BUF_ERROR: no input left to go on with.
        reason = status == Z_DATA_ERROR ? "not gzip, or damaged" : "a cut gzip member";
        return std::nullopt;
    }
    if (trailing != 0) {
        reason = "bytes after the gzip member";
        return std::nullopt;
    }
    return out;
}

std::string ReportGzip::deflate(const std::string& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_ONLY, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    // deflateBound() gives the worst-case size, so the single Z_FINISH call has room for the whole
    // member.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = ::deflate(&stream, Z_FINISH);
    // Cuts the buffer down from the worst case to the bytes really written.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("zlib cannot compress");
    return out;
}

}  // namespace localserver
