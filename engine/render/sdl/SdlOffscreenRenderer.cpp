#include "engine/render/sdl/SdlOffscreenRenderer.h"

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<SdlOffscreenRenderer> SdlOffscreenRenderer::create(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        log("SdlRenderer", "offscreen size %dx%d is not drawable", pixelWidth, pixelHeight);
        return nullptr;
    }
    // No alpha channel: the frame is opaque, and SDL blends into this format fastest.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) {
        log("SdlRenderer", "cannot make a %dx%d surface: %s", pixelWidth, pixelHeight, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("SdlRenderer", "cannot make a software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlOffscreenRenderer>(new SdlOffscreenRenderer(renderer, surface));
}

SdlOffscreenRenderer::SdlOffscreenRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : SdlRenderer(renderer), m_surface(surface) {}

SdlOffscreenRenderer::~SdlOffscreenRenderer() {
    destroyDevice();  // the renderer draws on the surface: it goes first
    SDL_FreeSurface(m_surface);
}

void SdlOffscreenRenderer::presentFrame() {
    // Nothing to show; make sure every queued command has reached the surface.
    SDL_RenderFlush(getSdlRenderer());
}

}  // namespace engine
