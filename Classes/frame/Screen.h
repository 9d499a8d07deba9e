#pragma once

#include <memory>

// Screen metrics for the landscape design size of 1024 x 614 units.
//
// scale = min(long side / 1024, short side / 614); the scaled design size (long side / scale by
// short side / scale) is what the engine's design resolution is set to, and the fit scales
// (scaled design size / design size) stretch backgrounds to it. Frames squarer than 3:2 also get
// a height scale, the fit scale Y, by which vertical layouts grow.
class Screen {
public:
    static constexpr float DESIGN_WIDTH = 1024.f;
    static constexpr float DESIGN_HEIGHT = 614.f;
    static constexpr float MIN_ASPECT_RATIO = 1.5f;

    // Makes the current screen from the frame size (either order), landscape, replacing the
    // previous one, and returns it.
    static Screen* init(float width, float height);
    // Null before `init`.
    static Screen* getCurrentScreen();
    // Application teardown.
    static void destroyCurrentScreen();

    // A landscape screen reports the long side as its width; a portrait one the short side.
    Screen(float width, float height, bool landscape);

    float getScreenWidth() const { return m_landscape ? m_longSide : m_shortSide; }
    float getScreenHeight() const { return m_landscape ? m_shortSide : m_longSide; }
    float getScaledDesignedWidth() const { return m_landscape ? m_scaledDesignWidth : m_scaledDesignHeight; }
    float getScaledDesignedHeight() const { return m_landscape ? m_scaledDesignHeight : m_scaledDesignWidth; }
    float getFitScreenScaleX() const { return m_landscape ? m_fitScaleX : m_fitScaleY; }
    float getFitScreenScaleY() const { return m_landscape ? m_fitScaleY : m_fitScaleX; }
    bool isNeedScaleHeight() const { return m_needScaleHeight; }
    float getHeightScale() const { return m_heightScale; }
    // Long side / short side, as stored.
    float getRatio() const { return m_longSide / m_shortSide; }

private:
    static std::unique_ptr<Screen>& current();

    float m_longSide = 0.f;
    float m_shortSide = 0.f;
    float m_scaledDesignWidth = 0.f;
    float m_scaledDesignHeight = 0.f;
    float m_fitScaleX = 1.f;
    float m_fitScaleY = 1.f;
    bool m_landscape = true;
    bool m_needScaleHeight = false;
    float m_heightScale = 1.f;
};
