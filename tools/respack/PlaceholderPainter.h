#pragma once

#include <filesystem>

#include "tools/respack/FrameCatalogue.h"
#include "tools/respack/SdlHandles.h"

namespace respack {

// Paints placeholder art: a filled rectangle with a darker border and the frame's name in small
// text, clipped to the rectangle, so a screenshot shows what is where. Pointers are an upward
// triangle under the name; a digits picture is the ten digits in equal cells, as a character map.
class PlaceholderPainter {
public:
    static constexpr int BORDER = 2;
    static constexpr int TEXT_SIZE = 11;
    // The width of the coloured edge of a ring.
    static constexpr int RING_BAND = 4;

    // Throws when the font cannot be opened.
    explicit PlaceholderPainter(const std::filesystem::path& fontFile);

    // RGBA8888, straight alpha.
    SurfacePtr paint(const FrameDef& frame) const;

    // The packed-texture fixture: top-left opaque red, top-right green at alpha 128, bottom-left
    // fully transparent, bottom-right opaque blue.
    static SurfacePtr paintQuadrants(int width, int height);

private:
    SurfacePtr paintArrowUp(const FrameDef& frame) const;
    SurfacePtr paintDigits(const FrameDef& frame) const;
    // The name in small text, clipped to the rectangle inside the border.
    void drawName(SDL_Surface* surface, const FrameDef& frame, const SDL_Color& ink) const;

    std::filesystem::path m_fontFile;
    TtfLibrary m_ttf;
    FontPtr m_font;
};

}  // namespace respack
