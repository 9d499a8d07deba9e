/*
 * Builds textures from decoded images or raw RGBA bytes and reports each destruction to one
 * process-wide listener. Both create functions end in initWithData, the one place that checks the
 * size and replaces the pixels, so data it refuses leaves the texture as it was.
 */
#include "engine/textures/Texture2D.h"

#include "engine/base/Create.h"
#include "engine/textures/Image.h"

namespace engine {

namespace {
uint64_t s_nextId = 1;

// Never destroyed: textures released during static destruction (by the caches) still reach it.
std::function<void(uint64_t)>& destroyListener() {
    static auto* s_listener = new std::function<void(uint64_t)>();
    return *s_listener;
}
}  // namespace

Texture2D* Texture2D::create(const Image& image) {
    return createWith<Texture2D>([&](Texture2D& t) { return t.initWithImage(image); });
}

Texture2D* Texture2D::create(std::vector<uint8_t> rgba, int width, int height, bool premultipliedAlpha) {
    return createWith<Texture2D>(
        [&](Texture2D& t) { return t.initWithData(std::move(rgba), width, height, premultipliedAlpha); });
}

Texture2D::Texture2D() : m_id(s_nextId++) {}

Texture2D::~Texture2D() {
    if (destroyListener()) destroyListener()(m_id);
}

bool Texture2D::initWithImage(const Image& image) {
    if (image.empty()) return false;
    if (!initWithData(image.getData(), image.getWidth(), image.getHeight(), false)) return false;
    // initWithData sets m_hasAlpha to true, so the image's own flag has to be stored after it.
    m_hasAlpha = image.hasAlpha();
    return true;
}

bool Texture2D::initWithData(std::vector<uint8_t> rgba, int width, int height, bool premultipliedAlpha) {
    // The cast makes the product a size_t instead of an int. A 2 x 3 picture needs exactly 24
    // bytes, neither fewer nor more.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
    m_pixels = std::move(rgba);
    m_width = width;
    m_height = height;
    m_premultiplied = premultipliedAlpha;
    m_hasAlpha = true;
    ++m_version;
    return true;
}

void Texture2D::setDestroyListener(std::function<void(uint64_t)> listener) { destroyListener() = std::move(listener); }

}  // namespace engine
