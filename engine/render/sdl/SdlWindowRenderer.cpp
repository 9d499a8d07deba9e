/*
 * Opens a window, picks an SDL renderer for it and, where target textures work, sends the drawing
 * to a frame texture. That texture stays the render target between frames; presenting switches to
 * the window just long enough to copy and show it. Once the target has changed, `refreshTarget`
 * must follow, so that the base class has the new size and clip. Without a frame texture the same
 * calls draw straight to the window.
 */
#include "engine/render/sdl/SdlWindowRenderer.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr const char* TAG = "SdlRenderer";
}

std::unique_ptr<SdlWindowRenderer> SdlWindowRenderer::create(const Options& options) {
    if (options.width <= 0 || options.height <= 0) {
        log(TAG, "window size %dx%d is not drawable", options.width, options.height);
        return nullptr;
    }
    // A software renderer draws into the window's surface; without this SDL would show that
    // surface through an OpenGL texture of its own.
    if (options.software) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // SDL counts these calls, so each failure below, and the destructor, must give back exactly
    // one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log(TAG, "cannot start SDL video: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_SHOWN);
    if (!window) {
        log(TAG, "cannot open a window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = nullptr;
    if (!options.software)
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    // Reached when software was asked for, or when no accelerated renderer with target textures
    // could be made.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!renderer) {
        log(TAG, "cannot make a renderer for the window: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) log(TAG, "drawing with the %s renderer", info.name);

    std::unique_ptr<SdlWindowRenderer> result(new SdlWindowRenderer(renderer, window));
    result->makeFrameTexture();
    return result;
}

SdlWindowRenderer::SdlWindowRenderer(SDL_Renderer* renderer, SDL_Window* window)
    : SdlRenderer(renderer), m_window(window) {}

// The base destructor runs after this body, when the window is already gone, so the device has to
// be torn down here.
SdlWindowRenderer::~SdlWindowRenderer() {
    dropFrameTexture();
    destroyDevice();  // before the window it draws on
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Expects the window to be the current target, since SDL reports the output size of whichever
// target is set. An early return leaves `m_frame` null, which selects direct drawing.
void SdlWindowRenderer::makeFrameTexture() {
    SDL_Renderer* renderer = getSdlRenderer();
    if (!SDL_RenderTargetSupported(renderer)) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    m_frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!m_frame || SDL_SetRenderTarget(renderer, m_frame) != 0) {
        log(TAG, "drawing straight to the window (no frame texture: %s)", SDL_GetError());
        if (m_frame) SDL_DestroyTexture(m_frame);
        m_frame = nullptr;
        refreshTarget();
        return;
    }
    // The copy to the window replaces its pixels, whatever alpha the frame holds.
    SDL_SetTextureBlendMode(m_frame, SDL_BLENDMODE_NONE);
    m_frameW = w;
    m_frameH = h;
    refreshTarget();
}

void SdlWindowRenderer::dropFrameTexture() {
    if (!m_frame) return;
    // Queued quads belong to the frame texture, so they are drawn before the target moves to the
    // window.
    flush();
    SDL_SetRenderTarget(getSdlRenderer(), nullptr);
    SDL_DestroyTexture(m_frame);
    m_frame = nullptr;
    refreshTarget();
}

void SdlWindowRenderer::clear(const Color4F& color) {
    if (m_frame) {
        // Follow the window's size: a new frame texture when it changed.
        int w = 0, h = 0;
        SDL_Window* window = m_window;
        SDL_GetWindowSizeInPixels(window, &w, &h);
        // Going from 1024x614 to 1280x720 replaces the texture, and the clear that follows fills
        // the new one. A zero size keeps the current texture.
        if (w > 0 && h > 0 && (w != m_frameW || h != m_frameH)) {
            dropFrameTexture();
            makeFrameTexture();
        }
    }
    SdlRenderer::clear(color);
}

void SdlWindowRenderer::reloadDeviceObjects() {
    SdlRenderer::reloadDeviceObjects();
    // A device reset can lose what a target texture holds, so it is made anew.
    if (m_frame) {
        dropFrameTexture();
        makeFrameTexture();
    }
}

void SdlWindowRenderer::presentFrame() {
    SDL_Renderer* renderer = getSdlRenderer();
    if (!m_frame) {
        SDL_RenderPresent(renderer);
        return;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    // A clip left on the window would cut off part of the copy.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, m_frame, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Later drawing and reading use the frame texture again, which still holds the picture just
    // shown.
    SDL_SetRenderTarget(renderer, m_frame);
    refreshTarget();
}

}  // namespace engine
