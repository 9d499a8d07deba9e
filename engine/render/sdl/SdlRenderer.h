#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlTextureStore.h"

namespace engine {

class Image;

// Draws quads with an SDL_Renderer: two textured triangles each (SDL_RenderGeometry), so rotated
// and scaled quads come out right on every SDL backend, the software one included.
//
// Design points map to pixels with the viewport's scale and origin (from the bottom-left), and y is
// flipped to SDL's downward rows. Consecutive quads with the same texture copy and blend mode are
// sent to SDL in one call.
//
// Textures are uploaded on first use (see SdlTextureStore). Blends, premultiplied textures and the
// looks are drawn without shaders or custom blend modes (see SdlBlendPlan and TexelConversion).
// The vertex colour of a quad is straight; with a premultiplied texture it is scaled by its own
// alpha here, as the blend needs.
//
// Made through SdlWindowRenderer (a window) or SdlOffscreenRenderer (a surface in memory).
class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void clear(const Color4F& color) override;
    void drawQuad(const Quad& quad) override;
    void present() override;

    // Drops every uploaded copy of every texture (the device was lost or reset); each is uploaded
    // again when next drawn.
    virtual void reloadDeviceObjects();

    // The frame drawn so far (the last presented one between frames), RGBA8888 rows from the top.
    bool readPixels(Image& out);
    // Writes that frame as a PNG, opaque; false (with a log line) when it cannot.
    bool saveScreenshot(const std::string& path);

    int getPixelWidth() const { return m_outputW; }
    int getPixelHeight() const { return m_outputH; }
    SDL_Renderer* getSdlRenderer() const { return m_renderer; }
    const SdlTextureStore& getTextureStore() const { return *m_textures; }
    // SDL draw calls since the last clear (batches of quads).
    unsigned long getDrawCallCount() const { return m_drawCalls; }
    unsigned long getFrameCount() const { return m_frames; }

protected:
    // Takes ownership of `renderer`.
    explicit SdlRenderer(SDL_Renderer* renderer);

    // Shows the finished frame (all queued quads are drawn by then).
    virtual void presentFrame() = 0;
    // Frees the textures and the SDL renderer; subclasses call it before freeing what the renderer
    // draws on. Safe to call twice.
    void destroyDevice();
    // Sends the queued quads to SDL.
    void flush();
    // Reads the output size again and sets the clip again (after the render target changed).
    void refreshTarget();

    void applyClip(const Rect& rect, bool enabled) override;
    void onViewportChanged() override;

private:
    SDL_FPoint toPixels(const Vec2& point) const;
    void setSdlClip();
    void warnApproximated(const BlendFunc& blend);

    SDL_Renderer* m_renderer;
    std::unique_ptr<SdlTextureStore> m_textures;
    bool m_software = false;  // SDL's software renderer (see drawQuad)
    int m_outputW = 0;
    int m_outputH = 0;

    // The clip in pixels; draws are skipped while it is empty.
    bool m_clipOn = false;
    bool m_clipEmpty = false;
    SDL_Rect m_clipPixels{0, 0, 0, 0};

    // The batch being gathered.
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    SDL_Texture* m_batchTexture = nullptr;
    SDL_BlendMode m_batchMode = SDL_BLENDMODE_BLEND;

    uint64_t m_warnedBlends = 0;
    bool m_warnedDrawFailure = false;
    unsigned long m_drawCalls = 0;
    unsigned long m_frames = 0;
};

}  // namespace engine
