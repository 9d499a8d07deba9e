#include "frame/engine/PackedTextureLoader.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace {

const char* TAG = "PackedTexture";

uint32_t readLittleEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool containsPvr(const std::string& path) {
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find(".pvr") != std::string::npos;
}

}  // namespace

void PackedTextureLoader::install() {
    engine::TextureCache::getInstance()->setFallbackLoader(
        [](const std::string& path, const std::string& fullPath, engine::Texture2D& texture) {
            return containsPvr(path) && loadZCI(fullPath, texture);
        });
}

std::string PackedTextureLoader::packedPathFor(const std::string& fullPath) {
    if (fullPath.size() <= 4) return std::string();
    return fullPath.substr(0, fullPath.size() - 4) + ".bin";
}

bool PackedTextureLoader::loadZCI(const std::string& fullPath, engine::Texture2D& texture) {
    const std::string packed = packedPathFor(fullPath);
    if (packed.empty()) return false;
    std::vector<uint8_t> data;
    if (!engine::FileUtils::getInstance()->getFileData(packed, data)) return false;
    if (!loadFromMemory(data.data(), data.size(), texture)) {
        engine::log(TAG, "cannot use packed picture %s", packed.c_str());
        return false;
    }
    return true;
}

bool PackedTextureLoader::loadFromMemory(const uint8_t* data, std::size_t length,
                                         engine::Texture2D& texture) {
    if (!data || length < HEADER_SIZE) return false;
    // Both lengths are checked against what the file holds before anything is read, in 64-bit
    // arithmetic so that no sum wraps around.
    const uint64_t colorLength = readLittleEndian32(data + COLOR_LENGTH_OFFSET);
    const uint64_t alphaLength = readLittleEndian32(data + ALPHA_LENGTH_OFFSET);
    if (colorLength == 0 || alphaLength == 0) return false;
    if (HEADER_SIZE + colorLength + alphaLength > length) return false;

    // The colour part is only ever a JPEG and the alpha part a PNG; each is decoded as that alone.
    engine::Image color;
    if (!color.initWithImageData(data + HEADER_SIZE, static_cast<std::size_t>(colorLength),
                                 engine::ImageHeader::Format::JPEG))
        return false;
    engine::Image alpha;
    if (!alpha.initWithImageData(data + HEADER_SIZE + colorLength, static_cast<std::size_t>(alphaLength),
                                 engine::ImageHeader::Format::PNG))
        return false;
    return initWithZCI(color, alpha, texture);
}

bool PackedTextureLoader::initWithZCI(const engine::Image& color, const engine::Image& alpha,
                                      engine::Texture2D& texture) {
    if (color.empty() || alpha.empty()) return false;
    if (color.getWidth() > engine::Texture2D::MAX_SIZE || color.getHeight() > engine::Texture2D::MAX_SIZE)
        return false;
    if (color.getWidth() != alpha.getWidth() || color.getHeight() != alpha.getHeight()) return false;

    // Decoded pictures are always RGBA, so the first byte of every alpha pixel is its red or grey
    // channel whatever the PNG's own layout was.
    const std::vector<uint8_t>& rgb = color.getData();
    const std::vector<uint8_t>& a = alpha.getData();
    std::vector<uint8_t> pixels(rgb.size());
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = rgb[i];
        pixels[i + 1] = rgb[i + 1];
        pixels[i + 2] = rgb[i + 2];
        pixels[i + 3] = a[i];
    }
    // The colour is stored premultiplied already: it is not multiplied again.
    return texture.initWithData(std::move(pixels), color.getWidth(), color.getHeight(), true);
}
