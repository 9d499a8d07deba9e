#pragma once

#include <memory>

#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

// Draws into an SDL surface in memory with SDL's software renderer: no video driver, no display.
// For headless runs, screenshots of scripted runs, and tests that check pixels.
//
// What SDL's software renderer (2.26) does not do exactly, and tests should not rely on:
// - turned quads are rasterised as triangles that sample up to one texel short of the far edges
//   (and without filtering), so textures of a few texels look wrong when turned;
// - an upright scaled quad that a clip cuts may shift by up to a texel inside the clip.
// Upright quads, unclipped or at scale 1, are exact, with linear filtering when asked.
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
