#include "engine/textures/ImageHeader.h"

#include <cstring>

namespace engine {

namespace {
constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t bigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}

int bigEndian16(const uint8_t* p) {
    return p[0] << 8 | p[1];
}

// Every chunk (length, type, data, checksum) lies inside the bytes, up to IEND. The decoder must
// not see a truncated file: it goes on reading stale bytes past the end, for ever on some files.
bool chunksAreComplete(const uint8_t* data, std::size_t length) {
    std::size_t at = sizeof PNG_SIGNATURE;
    while (length - at >= 12) {
        const uint32_t size = bigEndian32(data + at);
        if (size > 0x7FFFFFFFu || size > length - at - 12) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 12 + static_cast<std::size_t>(size);
    }
    return false;
}

bool readPng(const uint8_t* data, std::size_t length, ImageHeader& out) {
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (length < 24 || std::memcmp(data + 12, "IHDR", 4) != 0 || !chunksAreComplete(data, length))
        return false;
    const uint32_t width = bigEndian32(data + 16);
    const uint32_t height = bigEndian32(data + 20);
    // PNG limits both to 2^31 - 1.
    if (width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return false;
    out.format = ImageHeader::Format::PNG;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return true;
}

// Start-of-frame markers: C0 to CF except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// coding conditions).
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool readJpeg(const uint8_t* data, std::size_t length, ImageHeader& out) {
    std::size_t at = 2;  // after the start-of-image marker
    while (at < length) {
        if (data[at] != 0xFF) return false;
        while (at < length && data[at] == 0xFF)
            ++at;  // fill bytes
        if (at >= length) return false;
        const uint8_t marker = data[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // segments without a length
        if (marker == 0xD9 || marker == 0xDA) return false;  // the end, or data, before any frame
        if (at + 2 > length) return false;
        const int segment = bigEndian16(data + at);
        if (segment < 2) return false;
        if (isStartOfFrame(marker)) {
            // Length, sample precision, height, width.
            if (segment < 7 || at + 7 > length) return false;
            out.format = ImageHeader::Format::JPEG;
            out.height = bigEndian16(data + at + 3);
            out.width = bigEndian16(data + at + 5);
            return true;
        }
        at += static_cast<std::size_t>(segment);
    }
    return false;
}
}  // namespace

bool ImageHeader::read(const uint8_t* data, std::size_t length, ImageHeader& out) {
    out = ImageHeader();
    if (!data) return false;
    if (length >= sizeof PNG_SIGNATURE && std::memcmp(data, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0)
        return readPng(data, length, out);
    if (length >= 2 && data[0] == 0xFF && data[1] == 0xD8) return readJpeg(data, length, out);
    return false;
}

}  // namespace engine
