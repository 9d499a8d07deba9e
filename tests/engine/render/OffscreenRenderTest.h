#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/Texture2D.h"

namespace testing_support {

// A 64 x 64 offscreen SDL renderer at scale 1, cleared to black, with helpers to draw quads and
// read pixels. Pixel rows run down: design y maps to row 64 - y.
class OffscreenRenderTest : public ::testing::Test {
protected:
    static constexpr int SIZE = 64;

    void SetUp() override;
    void TearDown() override;

    engine::SdlOffscreenRenderer& renderer() { return *m_renderer; }
    // The pixel at column x, row y (rows from the top).
    engine::Color4B pixel(int x, int y);

    static engine::Quad solidQuad(const engine::Rect& rect, const engine::Color4B& color);
    // The whole texture on `rect`.
    static engine::Quad textureQuad(const engine::Rect& rect, const engine::Texture2D* texture);
    static engine::RefPtr<engine::Texture2D> makeTexture(const std::vector<engine::Color4B>& texels,
                                                         int width, int height, bool premultiplied = false);
    // Fills the frame with one opaque colour.
    void fill(const engine::Color4B& color);

    std::unique_ptr<engine::SdlOffscreenRenderer> m_renderer;
};

// Colour channels within `tolerance` (SDL's blending rounds differently from ours).
::testing::AssertionResult colorNear(const engine::Color4B& actual, const engine::Color4B& expected,
                                     int tolerance = 2, bool compareAlpha = false);

}  // namespace testing_support
