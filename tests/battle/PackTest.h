#pragma once

#include <string>

#include "engine/textures/Image.h"
#include "support/EngineTest.h"
#include "tools/respack/Colour.h"

// The generated resource pack as the game reads it: the pack as the only search path, empty
// texture, frame and outline caches.
class PackTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The straight RGBA colour of a picture's pixel (rows from the top).
respack::Colour pixelOf(const engine::Image& image, int x, int y);
// Channels within `tolerance` of each other (JPEG is lossy), alpha ignored.
::testing::AssertionResult nearColour(const respack::Colour& seen, const respack::Colour& wanted,
                                      int tolerance);
