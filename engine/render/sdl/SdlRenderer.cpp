/*
 * Draws quads through SDL_RenderGeometry in batches. drawQuad resolves blend, look and colour into
 * a texture copy and four vertices, and appends them while texture and blend mode stay the same;
 * flush sends the batch to SDL. Whatever changes the target, the clip or the textures, or reads
 * the frame, must flush first, or queued quads would be drawn under the wrong state or be missed.
 * Clips arrive in design points and are kept as pixel rectangles.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/sdl/SdlBlendPlan.h"
#include "engine/render/sdl/TexelConversion.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

namespace engine {

namespace {

constexpr const char* TAG = "SdlRenderer";
// Quads per SDL call at most (keeps the vertex buffer small).
constexpr std::size_t MAX_BATCH_QUADS = 2048;

// Rounds to the nearest byte, so 0.5 becomes 128.
uint8_t unitToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Multiplies two bytes as fractions of 255, rounded: 255 leaves the other value unchanged, and 128
// x 128 gives 64.
uint8_t scaleByte(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : m_renderer(renderer), m_textures(std::make_unique<SdlTextureStore>(renderer, [this] { flush(); })) {
    SDL_RendererInfo info;
    // If the query fails the renderer counts as not software, and drawQuad leaves out its
    // software-only adjustment.
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_vertices.reserve(MAX_BATCH_QUADS * 4);
    m_indices.reserve(MAX_BATCH_QUADS * 6);
    refreshTarget();
}

SdlRenderer::~SdlRenderer() {
    destroyDevice();
}

// May run twice, from a derived destructor and then from the base one; the null check makes the
// second call do nothing. Queued vertices are dropped first, so a flush called back by the texture
// store has nothing to draw. The store goes before the renderer because SDL_DestroyRenderer also
// destroys the renderer's textures.
void SdlRenderer::destroyDevice() {
    if (!m_renderer) return;
    m_vertices.clear();
    m_indices.clear();
    m_textures.reset();
    SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
}

void SdlRenderer::refreshTarget() {
    if (!m_renderer) return;
    // A failed query counts as a 0 x 0 output, and any clip applied after it comes out empty.
    if (SDL_GetRendererOutputSize(m_renderer, &m_outputW, &m_outputH) != 0) m_outputW = m_outputH = 0;
    setSdlClip();
}

void SdlRenderer::clear(const Color4F& color) {
    // Flushing before the counter is reset keeps leftover quads out of the new frame's draw calls.
    flush();
    m_drawCalls = 0;
    refreshTarget();
    SDL_SetRenderDrawColor(m_renderer, unitToByte(color.r), unitToByte(color.g), unitToByte(color.b),
                           unitToByte(color.a));
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::present() {
    flush();
    presentFrame();
    ++m_frames;
}

// The queued batch may still point to a stored texture, so it is drawn before the store is
// emptied.
void SdlRenderer::reloadDeviceObjects() {
    flush();
    m_textures->clear();
}

// Design y runs up and SDL's y runs down, so the result is measured from the output's height: with
// scale 2, no origin offset and a height of 600, point (10, 20) becomes (20, 560).
SDL_FPoint SdlRenderer::toPixels(const Vec2& p) const {
    const Vec2& origin = getOriginPixels();
    const float x = origin.x + p.x * getScaleX();
    const float yUp = origin.y + p.y * getScaleY();
    return SDL_FPoint{x, static_cast<float>(m_outputH) - yUp};
}

void SdlRenderer::drawQuad(const Quad& quad) {
    // An empty clip has to be handled here, since setSdlClip switches SDL's clipping off for it.
    if (!m_renderer || (m_clipOn && m_clipEmpty)) return;

    const Texture2D* texture = quad.texture;
    const bool premultiplied = texture && texture->hasPremultipliedAlpha();
    Look look = quad.look;
    if (look == Look::TINT_MIX && quad.tint.a == 0) look = Look::NORMAL;  // a zero-strength tint is none

    const SdlBlendPlan plan = planBlend(quad.blend, premultiplied);
    if (plan.approximated) warnApproximated(quad.blend);

    SDL_Texture* sdlTexture = nullptr;
    Color4B color = quad.color;
    // The gray comes from the texture variant; white vertices keep the quad's colour from tinting
    // it, while its opacity still applies.
    if (look == Look::GRAYSCALE) color = Color4B(255, 255, 255, color.a);
    if (texture) {
        TextureVariant variant;
        variant.form = plan.form;
        variant.look = look;
        // The tint is passed on only where it matters, so other looks do not ask for variants that
        // differ by an unused tint.
        if (look == Look::TINT_MIX) variant.tint = quad.tint;
        sdlTexture = m_textures->acquire(*texture, variant);
        if (!sdlTexture) return;
    } else if (look != Look::NORMAL) {
        // A solid quad is a white texel under its look.
        const Color4B texel = applyLook(Color4B(255, 255, 255, 255), look, quad.tint);
        color = Color4B(scaleByte(color.r, texel.r), scaleByte(color.g, texel.g), scaleByte(color.b, texel.b),
                        scaleByte(color.a, texel.a));
    }
    // Comes after the look has settled the colour and before alpha may be forced to 255, as it
    // needs the real alpha: red 200 at alpha 128 becomes 100.
    if (plan.premultiplyVertex)
        color = Color4B(scaleByte(color.r, color.a), scaleByte(color.g, color.a), scaleByte(color.b, color.a),
                        color.a);
    if (plan.opaqueVertex) color.a = 255;

    // One SDL call takes one texture and one blend mode, so a change of either ends the batch, as
    // does reaching 2048 quads (8192 vertices). The old batch is flushed before the new state is
    // stored.
    if (sdlTexture != m_batchTexture || plan.mode != m_batchMode ||
        m_vertices.size() >= MAX_BATCH_QUADS * 4) {
        flush();
        m_batchTexture = sdlTexture;
        m_batchMode = plan.mode;
    }

    float u0 = 0.f, v0 = 0.f, u1 = 0.f, v1 = 0.f;
    if (texture) {
        const float w = static_cast<float>(texture->getPixelsWide());
        const float h = static_cast<float>(texture->getPixelsHigh());
        // Kept inside the texture: SDL's software renderer refuses a whole call over one
        // coordinate outside [0, 1].
        auto unit = [](float v) { return std::clamp(v, 0.f, 1.f); };
        // Texels become fractions of the texture: a rect from x 16 to 48 in a texture 64 wide
        // gives 0.25 and 0.75.
        u0 = unit(quad.texRect.getMinX() / w);
        u1 = unit(quad.texRect.getMaxX() / w);
        v0 = unit(quad.texRect.getMinY() / h);  // texture rows run down: the top edge of the rect
        v1 = unit(quad.texRect.getMaxY() / h);
    }
    const SDL_Color c{color.r, color.g, color.b, color.a};
    // Read only after the texture lookup and the batch check, since a flush in between empties the
    // vertices and indices start again at 0.
    const int base = static_cast<int>(m_vertices.size());
    // bottom-left, bottom-right, top-left, top-right
    m_vertices.push_back(SDL_Vertex{toPixels(quad.corners[0]), c, SDL_FPoint{u0, v1}});
    m_vertices.push_back(SDL_Vertex{toPixels(quad.corners[1]), c, SDL_FPoint{u1, v1}});
    m_vertices.push_back(SDL_Vertex{toPixels(quad.corners[2]), c, SDL_FPoint{u0, v0}});
    m_vertices.push_back(SDL_Vertex{toPixels(quad.corners[3]), c, SDL_FPoint{u1, v0}});
    // Two triangles share the diagonal from bottom-right to top-left; a quad whose base is 4 adds
    // 4, 5, 6, 5, 7, 6.
    for (int i : {0, 1, 2, 1, 3, 2})
        m_indices.push_back(base + i);
    if (m_software && !texture && plan.mode != SDL_BLENDMODE_BLEND) {
        // SDL's software renderer draws untextured axis-aligned rectangles with alpha blending
        // whatever the mode; a shift of a thousandth of a pixel (no pixel centre is that close to
        // an edge) makes it rasterise them as triangles, which honour the mode.
        m_vertices[static_cast<std::size_t>(base)].position.x += 1.f / 1024.f;
    }
}

// The blend mode is set at each flush because SDL keeps it on the texture, or on the renderer for
// solid quads, and one texture may be drawn with several modes. The batch is emptied even when the
// call fails, so bad data is not sent again.
void SdlRenderer::flush() {
    if (m_vertices.empty() || !m_renderer) return;
    if (m_batchTexture)
        SDL_SetTextureBlendMode(m_batchTexture, m_batchMode);
    else
        SDL_SetRenderDrawBlendMode(m_renderer, m_batchMode);
    if (SDL_RenderGeometry(m_renderer, m_batchTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size())) != 0 &&
        !m_warnedDrawFailure) {
        m_warnedDrawFailure = true;  // once: a failing call would fail every frame
        log(TAG, "drawing failed: %s", SDL_GetError());
    }
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

void SdlRenderer::applyClip(const Rect& rect, bool enabled) {
    // Quads queued so far belong to the previous clip.
    flush();
    m_clipOn = enabled;
    if (enabled) {
        const SDL_FPoint a = toPixels(Vec2(rect.getMinX(), rect.getMinY()));
        const SDL_FPoint b = toPixels(Vec2(rect.getMaxX(), rect.getMaxY()));
        // Edges round to the nearest pixel boundary, so clips that meet leave no gap.
        const int x0 = std::max(0, static_cast<int>(std::lround(std::min(a.x, b.x))));
        const int x1 = std::min(m_outputW, static_cast<int>(std::lround(std::max(a.x, b.x))));
        const int y0 = std::max(0, static_cast<int>(std::lround(std::min(a.y, b.y))));
        const int y1 = std::min(m_outputH, static_cast<int>(std::lround(std::max(a.y, b.y))));
        // A clip wholly outside the output would get a negative size: from 900 to 1000 on an
        // output 800 wide, x0 is 900 and x1 is 800, so the width becomes 0.
        m_clipPixels = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        // SDL treats an empty clip rectangle as no clip at all; an empty clip draws nothing here.
        m_clipEmpty =
            rect.size.width <= 0.f || rect.size.height <= 0.f || m_clipPixels.w == 0 || m_clipPixels.h == 0;
    }
    setSdlClip();
}

void SdlRenderer::setSdlClip() {
    if (m_clipOn && !m_clipEmpty)
        SDL_RenderSetClipRect(m_renderer, &m_clipPixels);
    else
        SDL_RenderSetClipRect(m_renderer, nullptr);
}

// The clip in force is kept in design points, so its pixel rectangle must be worked out again
// under the new scale and origin.
void SdlRenderer::onViewportChanged() {
    if (isClipping()) applyClip(currentClip(), true);
}

void SdlRenderer::warnApproximated(const BlendFunc& blend) {
    // Gives each pair of factors its own bit: source 4 with destination 1 is bit 33. The highest
    // factor is 5, so the largest bit is 45 and fits the 64-bit mask. Each pair is logged once per
    // renderer.
    const unsigned bit = static_cast<unsigned>(blend.src) * 8u + static_cast<unsigned>(blend.dst);
    if (m_warnedBlends & (uint64_t{1} << bit)) return;
    m_warnedBlends |= uint64_t{1} << bit;
    log(TAG, "blend {%u, %u} on straight colour is drawn as alpha blending", static_cast<unsigned>(blend.src),
        static_cast<unsigned>(blend.dst));
}

bool SdlRenderer::readPixels(Image& out) {
    if (!m_renderer) return false;
    // Quads still in the batch are not in the frame until they are flushed.
    flush();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log(TAG, "cannot read the frame: %s", SDL_GetError());
        return false;
    }
    std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        log(TAG, "cannot read the frame: %s", SDL_GetError());
        return false;
    }
    return out.initWithRawData(std::move(pixels), w, h, true);
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    Image frame;
    if (!readPixels(frame)) {
        log(TAG, "screenshot %s not written: the frame cannot be read", path.c_str());
        return false;
    }
    // The screen is opaque, whatever alpha the blends left in the frame.
    std::vector<uint8_t>& pixels = frame.getData();
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    // The surface borrows the pixels of `frame` without copying them, so `frame` must outlive it;
    // SDL_FreeSurface leaves that memory alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), frame.getWidth(), frame.getHeight(), 32, frame.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log(TAG, "screenshot %s not written: %s", path.c_str(), SDL_GetError());
        return false;
    }
    const int status = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (status != 0) {
        log(TAG, "screenshot %s not written: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
