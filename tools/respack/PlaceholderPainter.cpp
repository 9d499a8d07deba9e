/*
 * Draws the placeholder picture a frame asks for, on a new surface handed to the caller. paint
 * chooses by frame.fill: blank, fade and ring are drawn in place, the arrow, the digits and the
 * quadrants have methods of their own, and any other fill becomes the bordered box with a name.
 * Shapes go down with fill, which overwrites pixels; text is blitted over them with blending,
 * inside a clip rectangle that is lifted again before the surface is returned.
 */
#include "tools/respack/PlaceholderPainter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace respack {

namespace {

Uint32 mapColour(SDL_Surface* surface, const Colour& colour) {
    return SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a);
}

// SDL_FillRect stores the colour with its alpha and does not blend, so a transparent colour clears
// what was there. An empty rectangle draws nothing.
void fill(SDL_Surface* surface, int x, int y, int w, int h, const Colour& colour) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface, &rect, mapColour(surface, colour));
}

}  // namespace

// m_ttf is declared before m_font, so it is constructed before the font is opened and destroyed
// after it. The path is kept because paintDigits opens the font again at another size.
PlaceholderPainter::PlaceholderPainter(const std::filesystem::path& fontFile)
    : m_fontFile(fontFile), m_font(openFont(fontFile, TEXT_SIZE)) {}

SurfacePtr PlaceholderPainter::paint(const FrameDef& frame) const {
    if (frame.fill == Fill::QUADRANTS) return paintQuadrants(frame.width, frame.height);

    SurfacePtr surface = makeRgbaSurface(frame.width, frame.height);
    if (frame.fill == Fill::BLANK) {
        fill(surface.get(), 0, 0, frame.width, frame.height, frame.colour);
        return surface;
    }
    if (frame.fill == Fill::FADE) {
        for (int y = 0; y < frame.height; ++y) {
            Colour row = frame.colour;
            // At least 1, so a fade one row high does not divide by zero and keeps its full alpha.
            // With height 5 and alpha 200 the rows get 200, 150, 100, 50 and 0.
            const int steps = std::max(1, frame.height - 1);
            row.a = static_cast<uint8_t>(frame.colour.a * (steps - y) / steps);
            fill(surface.get(), 0, y, frame.width, 1, row);
        }
        return surface;
    }
    if (frame.fill == Fill::RING) {
        // Half the shorter side at most, so opposite edges never overlap: a 6 by 20 ring gets a
        // band of 3. The side bars span only the rows between the top and bottom bars.
        const int band = std::min(RING_BAND, std::min(frame.width, frame.height) / 2);
        fill(surface.get(), 0, 0, frame.width, band, frame.colour);
        fill(surface.get(), 0, frame.height - band, frame.width, band, frame.colour);
        fill(surface.get(), 0, band, band, frame.height - 2 * band, frame.colour);
        fill(surface.get(), frame.width - band, band, band, frame.height - 2 * band, frame.colour);
        return surface;
    }
    if (frame.fill == Fill::ARROW_UP) return paintArrowUp(frame);
    if (frame.fill == Fill::DIGITS) return paintDigits(frame);
    fill(surface.get(), 0, 0, frame.width, frame.height, frame.colour.scaled(0.55f));
    const int inner = BORDER;
    // A frame of 4 pixels or less in either direction stays all border colour.
    if (frame.width > 2 * inner && frame.height > 2 * inner) {
        fill(surface.get(), inner, inner, frame.width - 2 * inner, frame.height - 2 * inner, frame.colour);
    }
    drawName(surface.get(), frame,
             frame.colour.luma() > 140 ? SDL_Color{20, 20, 20, 255} : SDL_Color{245, 245, 245, 255});
    return surface;
}

void PlaceholderPainter::drawName(SDL_Surface* surface, const FrameDef& frame, const SDL_Color& ink) const {
    const int inner = BORDER;
    // Without the lower bound a narrow frame would give a negative width, which becomes a huge one
    // as Uint32. A frame 40 wide wraps at 34, one pixel inside the border on both sides.
    const Uint32 wrap = static_cast<Uint32>(std::max(1, frame.width - 2 * inner - 2));
    SurfacePtr text(TTF_RenderUTF8_Blended_Wrapped(m_font.get(), frame.name.c_str(), ink, wrap));
    if (!text) throw std::runtime_error(frame.where + ": cannot draw the name: " + TTF_GetError());
    SDL_Rect clip{inner, inner, frame.width - 2 * inner, frame.height - 2 * inner};
    SDL_SetClipRect(surface, &clip);
    SDL_Rect at{inner + 1, inner, text->w, text->h};
    SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text.get(), nullptr, surface, &at);
    SDL_SetClipRect(surface, nullptr);
}

// The apex in the middle of the top row, the base along the bottom row: at rotation 0 it points up.
SurfacePtr PlaceholderPainter::paintArrowUp(const FrameDef& frame) const {
    SurfacePtr surface = makeRgbaSurface(frame.width, frame.height);
    fill(surface.get(), 0, 0, frame.width, frame.height, Colour{0, 0, 0, 0});
    const int middle = frame.width / 2;
    for (int y = 0; y < frame.height; ++y) {
        // Half the width of this row. At 20 by 11, row 0 is raised to a half of 1 and spans 9 to
        // 11, row 5 spans 5 to 15 and row 10 spans 0 to 20.
        const int grown = frame.height > 1 ? (frame.width * y) / (2 * (frame.height - 1)) : middle;
        const int half = std::max(1, grown);
        const int left = std::max(0, middle - half);
        const int right = std::min(frame.width, middle + half);
        fill(surface.get(), left, y, right - left, 1, frame.colour);
    }
    drawName(surface.get(), frame, SDL_Color{20, 20, 20, 255});
    return surface;
}

// Each cell holds its digit centred, as large as the cell's height allows.
SurfacePtr PlaceholderPainter::paintDigits(const FrameDef& frame) const {
    SurfacePtr surface = makeRgbaSurface(frame.width, frame.height);
    fill(surface.get(), 0, 0, frame.width, frame.height, Colour{0, 0, 0, 0});
    const int cell = frame.width / FrameCatalogue::DIGIT_CELLS;
    FontPtr font = openFont(m_fontFile, std::max(1, frame.height * 4 / 5));
    const SDL_Color ink{frame.colour.r, frame.colour.g, frame.colour.b, frame.colour.a};
    for (int digit = 0; digit < FrameCatalogue::DIGIT_CELLS; ++digit) {
        const char text[2] = {static_cast<char>('0' + digit), '\0'};
        SurfacePtr glyph(TTF_RenderUTF8_Blended(font.get(), text, ink));
        if (!glyph) throw std::runtime_error(frame.where + ": cannot draw a digit: " + TTF_GetError());
        // A digit wider than its cell gets a negative offset below and is cut on both sides by
        // this clip, so it does not spill into its neighbours.
        SDL_Rect clip{cell * digit, 0, cell, frame.height};
        SDL_SetClipRect(surface.get(), &clip);
        SDL_Rect at{cell * digit + (cell - glyph->w) / 2, (frame.height - glyph->h) / 2, glyph->w, glyph->h};
        SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyph.get(), nullptr, surface.get(), &at);
    }
    SDL_SetClipRect(surface.get(), nullptr);
    return surface;
}

// The right and bottom parts take the odd pixel: a width of 5 splits into 2 and 3.
SurfacePtr PlaceholderPainter::paintQuadrants(int width, int height) {
    SurfacePtr surface = makeRgbaSurface(width, height);
    const int halfW = width / 2;
    const int halfH = height / 2;
    fill(surface.get(), 0, 0, halfW, halfH, Colour{255, 0, 0, 255});
    fill(surface.get(), halfW, 0, width - halfW, halfH, Colour{0, 255, 0, 128});
    fill(surface.get(), 0, halfH, halfW, height - halfH, Colour{0, 0, 0, 0});
    fill(surface.get(), halfW, halfH, width - halfW, height - halfH, Colour{0, 0, 255, 255});
    return surface;
}

}  // namespace respack
