#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Image;

// A picture that can be drawn: RGBA8888 pixels, rows from the top, kept in memory so that any
// backend can upload them (and upload them again after losing its context).
//
// Each texture has a process-unique id; its version grows whenever its pixels change, so a backend
// knows when its uploaded copy is stale.
class Texture2D : public Ref {
public:
    // The largest width or height a texture may have (what the GL ES devices we run on support).
    static constexpr int MAX_SIZE = 4096;

    static Texture2D* create(const Image& image);
    static Texture2D* create(std::vector<uint8_t> rgba, int width, int height, bool premultipliedAlpha);

    Texture2D();

    bool initWithImage(const Image& image);
    bool initWithData(std::vector<uint8_t> rgba, int width, int height, bool premultipliedAlpha);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    bool hasAlpha() const { return m_hasAlpha; }
    const std::vector<uint8_t>& getPixels() const { return m_pixels; }

    uint64_t getId() const { return m_id; }
    uint32_t getVersion() const { return m_version; }

    // Linear (anti-aliased) or nearest filtering when scaled.
    void setAntiAliasTexParameters() { m_linear = true; }
    void setAliasTexParameters() { m_linear = false; }
    bool isLinearFiltered() const { return m_linear; }

    // Called with the id of every texture that is destroyed (a backend frees its copy).
    static void setDestroyListener(std::function<void(uint64_t id)> listener);

protected:
    ~Texture2D() override;

private:
    std::vector<uint8_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
    bool m_premultiplied = false;
    bool m_hasAlpha = true;
    bool m_linear = true;
    uint64_t m_id;
    uint32_t m_version = 0;
};

}  // namespace engine
