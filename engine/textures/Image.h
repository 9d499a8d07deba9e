#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/textures/ImageHeader.h"

namespace engine {

// A decoded picture in RGBA8888, rows from the top, not premultiplied.
class Image {
public:
    // A PNG or a JPEG from memory (`only` narrows that to one of them); false when it cannot be
    // decoded. The width and height its header states are checked against Texture2D::MAX_SIZE
    // before anything is decoded (a small file must not make the decoder allocate a huge
    // picture); a picture past the limit is refused with a log line.
    bool initWithImageData(const uint8_t* data, std::size_t length,
                           ImageHeader::Format only = ImageHeader::Format::ANY);
    bool initWithImageFile(const std::string& path);
    // Takes raw RGBA8888 pixels of the given size.
    bool initWithRawData(std::vector<uint8_t> rgba, int width, int height, bool hasAlpha);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // Whether the source had an alpha channel (or a colour key).
    bool hasAlpha() const { return m_hasAlpha; }
    const std::vector<uint8_t>& getData() const { return m_pixels; }
    std::vector<uint8_t>& getData() { return m_pixels; }
    bool empty() const { return m_pixels.empty(); }

private:
    std::vector<uint8_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
};

}  // namespace engine
