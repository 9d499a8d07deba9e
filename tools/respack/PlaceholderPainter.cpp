#include "tools/respack/PlaceholderPainter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace respack {

namespace {

Uint32 mapColour(SDL_Surface* surface, const Colour& colour) {
    return SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a);
}

void fill(SDL_Surface* surface, int x, int y, int w, int h, const Colour& colour) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface, &rect, mapColour(surface, colour));
}

}  // namespace

PlaceholderPainter::PlaceholderPainter(const std::filesystem::path& fontFile)
    : m_font(openFont(fontFile, TEXT_SIZE)) {}

SurfacePtr PlaceholderPainter::paint(const FrameDef& frame) const {
    if (frame.fill == Fill::QUADRANTS) return paintQuadrants(frame.width, frame.height);

    SurfacePtr surface = makeRgbaSurface(frame.width, frame.height);
    if (frame.fill == Fill::BLANK) {
        fill(surface.get(), 0, 0, frame.width, frame.height, frame.colour);
        return surface;
    }
    if (frame.fill == Fill::FRAME) {
        const int w = std::min(FRAME_WIDTH, frame.width);
        const int h = std::min(FRAME_WIDTH, frame.height);
        fill(surface.get(), 0, 0, frame.width, h, frame.colour);
        fill(surface.get(), 0, frame.height - h, frame.width, h, frame.colour);
        fill(surface.get(), 0, 0, w, frame.height, frame.colour);
        fill(surface.get(), frame.width - w, 0, w, frame.height, frame.colour);
        return surface;
    }
    if (frame.fill == Fill::FADE) {
        for (int y = 0; y < frame.height; ++y) {
            Colour row = frame.colour;
            const int steps = std::max(1, frame.height - 1);
            row.a = static_cast<uint8_t>(frame.colour.a * (steps - y) / steps);
            fill(surface.get(), 0, y, frame.width, 1, row);
        }
        return surface;
    }
    fill(surface.get(), 0, 0, frame.width, frame.height, frame.colour.scaled(0.55f));
    const int inner = BORDER;
    if (frame.width > 2 * inner && frame.height > 2 * inner) {
        fill(surface.get(), inner, inner, frame.width - 2 * inner, frame.height - 2 * inner, frame.colour);
    }

    const SDL_Color ink =
        frame.colour.luma() > 140 ? SDL_Color{20, 20, 20, 255} : SDL_Color{245, 245, 245, 255};
    const Uint32 wrap = static_cast<Uint32>(std::max(1, frame.width - 2 * inner - 2));
    SurfacePtr text(TTF_RenderUTF8_Blended_Wrapped(m_font.get(), frame.name.c_str(), ink, wrap));
    if (!text) throw std::runtime_error(frame.where + ": cannot draw the name: " + TTF_GetError());
    SDL_Rect clip{inner, inner, frame.width - 2 * inner, frame.height - 2 * inner};
    SDL_SetClipRect(surface.get(), &clip);
    SDL_Rect at{inner + 1, inner, text->w, text->h};
    SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text.get(), nullptr, surface.get(), &at);
    SDL_SetClipRect(surface.get(), nullptr);
    return surface;
}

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
