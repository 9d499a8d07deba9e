#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "frame/FrameTest.h"

namespace engine {
class SdlRenderer;
}

// The frame fixture with the generated resource pack as the search path, empty texture, frame and
// resource-manager caches, and the log captured. Pictures of known colours can be made and named
// in the caches; `useOffscreen` draws the frames into a picture that `shot` reads back.
class WidgetTest : public FrameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A texture of one colour, or of the given texels (rows from the top).
    static engine::RefPtr<engine::Texture2D> solidTexture(int w, int h, const engine::Color4B& color);
    static engine::RefPtr<engine::Texture2D> texture(const std::vector<engine::Color4B>& texels, int w,
                                                     int h);
    // A whole-texture frame, also put in the frame cache under `name` when one is given.
    static engine::SpriteFrame* frameOf(engine::Texture2D* texture, const std::string& name = "");

    // Draws into a 1024 x 614 offscreen picture from now on.
    void useOffscreen();
    // Runs a frame, reads it back and writes it as <name>.png into the test temp folder.
    void shot(const std::string& name);
    // The pixel at design point (x, y) of the last shot (y up).
    engine::Color4B at(float x, float y) const;

    std::vector<std::string> m_log;

private:
    engine::SdlRenderer* m_offscreen = nullptr;
    engine::Image m_shot;
};

// Colour channels within `tolerance`; alpha is not compared.
::testing::AssertionResult colorNear(const engine::Color4B& actual, const engine::Color4B& expected,
                                     int tolerance = 3);
