#pragma once

#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

// Draws into a window of its own: an accelerated SDL renderer when there is one, else SDL's
// software renderer.
//
// Each frame is drawn into a texture of the window's pixel size and copied to the window when
// presented, so the last frame can still be read (screenshots) after it was shown; renderers
// without target textures draw to the window directly.
class SdlWindowRenderer : public SdlRenderer {
public:
    struct Options {
        std::string title;
        int width = 1024;
        int height = 614;
        bool vsync = true;
        // Skip the accelerated renderers.
        bool software = false;
    };

    // Initialises SDL's video subsystem (for as long as the renderer lives). Null, with a log line,
    // when no window or renderer can be made.
    static std::unique_ptr<SdlWindowRenderer> create(const Options& options);

    ~SdlWindowRenderer() override;

    SDL_Window* getWindow() const { return m_window; }
    // Whether frames are kept in a texture (see the class comment).
    bool hasFrameTexture() const { return m_frame != nullptr; }

    void clear(const Color4F& color) override;
    void reloadDeviceObjects() override;

protected:
    void presentFrame() override;

private:
    SdlWindowRenderer(SDL_Renderer* renderer, SDL_Window* window);
    // Makes the frame texture at the window's pixel size and draws into it from then on.
    void makeFrameTexture();
    void dropFrameTexture();

    SDL_Window* m_window;
    SDL_Texture* m_frame = nullptr;
    int m_frameW = 0;
    int m_frameH = 0;
};

}  // namespace engine
