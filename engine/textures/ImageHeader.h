#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The format and size of a picture as its header states them, read without decoding anything:
// the IHDR chunk of a PNG (whose chunks must all lie inside the bytes, up to IEND: the decoder
// reads past the end of a truncated one), the first start-of-frame segment of a JPEG.
struct ImageHeader {
    enum class Format { ANY, PNG, JPEG };

    Format format = Format::ANY;
    int width = 0;
    int height = 0;

    // False when the bytes are no PNG or JPEG whose size can be read.
    static bool read(const uint8_t* data, std::size_t length, ImageHeader& out);
};

}  // namespace engine
