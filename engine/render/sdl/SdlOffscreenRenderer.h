#pragma once

#include <memory>

#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

// Draws into an SDL surface in memory with SDL's software renderer: no video driver, no display.
// For headless runs, screenshots of scripted runs, and tests that check pixels.
class SdlOffscreenRenderer : public SdlRenderer {
public:
    // Null (with a log line) when the size is not positive or SDL fails.
    static std::unique_ptr<SdlOffscreenRenderer> create(int pixelWidth, int pixelHeight);

    ~SdlOffscreenRenderer() override;

protected:
    void presentFrame() override;

private:
    SdlOffscreenRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Surface* m_surface;
};

}  // namespace engine
