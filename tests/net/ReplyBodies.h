#pragma once

#include <zlib.h>

#include <cstddef>
#include <string>

// Reply bodies that cost the client far more than they cost the server.
namespace reply_bodies {

// A gzip stream of `head`, `size` copies of `fill`, then `tail`, made piece by piece: 256 MiB of
// one byte pack into about 261 KB.
inline std::string gzipOfRun(const std::string& head, char fill, std::size_t size, const std::string& tail) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string run(1 << 16, fill);
    std::string out;
    char buffer[1 << 16];
    auto feed = [&](const char* data, std::size_t length, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream.avail_in = static_cast<uInt>(length);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    feed(head.data(), head.size(), Z_NO_FLUSH);
    for (std::size_t left = size; left > 0;) {
        const std::size_t take = left < run.size() ? left : run.size();
        feed(run.data(), take, Z_NO_FLUSH);
        left -= take;
    }
    feed(tail.data(), tail.size(), Z_FINISH);
    deflateEnd(&stream);
    return out;
}

inline std::string gzipOfZeros(std::size_t size) {
    return gzipOfRun("", '\0', size, "");
}

// A gzip stream of empty stored blocks: as long as the sender likes, and it inflates to nothing.
// The header, then `EMPTY_BLOCK` over and over, then the tail (a last empty block, the checksum
// and length of nothing).
inline std::string gzipHeader() {
    return std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
}
inline std::string emptyStoredBlocks(std::size_t count) {
    std::string blocks;
    for (std::size_t i = 0; i < count; ++i)
        blocks.append("\x00\x00\x00\xff\xff", 5);
    return blocks;
}
inline std::string gzipTailOfNothing() {
    return std::string("\x01\x00\x00\xff\xff\x00\x00\x00\x00\x00\x00\x00\x00", 13);
}

}  // namespace reply_bodies
