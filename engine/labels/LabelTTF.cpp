/*
 * Renders text with SDL_ttf into a single white image whose alpha holds the letter shapes, and
 * draws that image as one quad tinted with the label's colour. The setters go through change,
 * which stores the new value and calls render, and puts the old value back if the font cannot be
 * opened. render finds the font, wraps and measures the lines, sets the content size, then has
 * blitLine copy each line into a pixel buffer that is uploaded to the texture. Image rows count
 * downwards, while the node's y points up.
 */
#include "engine/labels/LabelTTF.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/labels/FontTable.h"
#include "engine/labels/LabelQuad.h"
#include "engine/labels/LineWrapper.h"
#include "engine/labels/TTFontCache.h"
#include "engine/labels/Utf8.h"

namespace engine {

namespace {
// Rounds to a whole point size of at least 1: 12.5 becomes 13 and 0.3 becomes 1.
int pointSizeOf(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// The width in whole pixels. An empty line counts as 0, and so does one that SDL_ttf fails to
// measure.
int textWidth(TTF_Font* font, const std::u32string& line) {
    int width = 0;
    int height = 0;
    if (line.empty() || TTF_SizeUTF8(font, utf8::encode(line).c_str(), &width, &height) != 0) return 0;
    return width;
}

// Where a run of `used` starts in `room`: at the start, centred, or against the end.
enum class Place { START, MIDDLE, END };
// With room 100 and used 40 the offset is 30 for MIDDLE and 60 for END. When the run is larger
// than the room the offset is negative (room 50, used 80: -15 or -30), and blitLine cuts off what
// falls outside.
int placedOffset(int room, int used, Place place) {
    if (place == Place::MIDDLE) return (room - used) / 2;
    if (place == Place::END) return room - used;
    return 0;
}
Place placeOf(TextHAlignment a) {
    return a == TextHAlignment::CENTER  ? Place::MIDDLE
           : a == TextHAlignment::RIGHT ? Place::END
                                        : Place::START;
}
Place placeOf(TextVAlignment a) {
    return a == TextVAlignment::CENTER   ? Place::MIDDLE
           : a == TextVAlignment::BOTTOM ? Place::END
                                         : Place::START;
}

// Copies the coverage of one rendered line into the white RGBA image, clipped to it.
void blitLine(TTF_Font* font, const std::u32string& line, int x0, int y0, std::vector<uint8_t>& rgba,
              int width, int height) {
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, utf8::encode(line).c_str(), SDL_Color{255, 255, 255, 255});
    // A line that cannot be rendered or converted is left blank, and the remaining lines are still
    // drawn.
    if (!rendered) return;
    // The conversion fixes the byte order to R, G, B, A, so the alpha is at byte 3 of each pixel
    // on any platform.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return;
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= height) continue;
        for (int x = 0; x < surface->w; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= width) continue;
            // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
            const uint8_t alpha = pixels[y * surface->pitch + x * 4 + 3];
            uint8_t& target = rgba[(static_cast<std::size_t>(ty) * width + tx) * 4 + 3];
            // Where the boxes of two lines overlap, the stronger coverage stays, so the
            // transparent part of a later line does not erase an earlier one.
            target = std::max(target, alpha);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
}
}  // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith<LabelTTF>([&](LabelTTF& label) {
        return label.initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    m_string = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = Size(std::max(dimensions.width, 0.f), std::max(dimensions.height, 0.f));
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return render();
}

template <class T>
void LabelTTF::change(T& field, const T& value) {
    if (field == value) return;
    T previous = field;
    field = value;
    if (!render()) {
        log("LabelTTF", "the change is refused, the font \"%s\" at %g cannot be opened", m_fontName.c_str(),
            static_cast<double>(m_fontSize));
        field = previous;
    }
}

void LabelTTF::setString(const std::string& text) {
    change(m_string, text);
}
void LabelTTF::setFontName(const std::string& fontName) {
    change(m_fontName, fontName);
}
void LabelTTF::setFontSize(float size) {
    change(m_fontSize, size);
}
void LabelTTF::setDimensions(const Size& dimensions) {
    // Negative sizes become 0, which render takes as "fit the text" on that axis.
    change(m_dimensions, Size(std::max(dimensions.width, 0.f), std::max(dimensions.height, 0.f)));
}
void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    change(m_hAlignment, alignment);
}
void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    change(m_vAlignment, alignment);
}

bool LabelTTF::render() {
    TTF_Font* font = TTFontCache::getInstance()->font(FontTable::getInstance()->pathForName(m_fontName),
                                                      pointSizeOf(m_fontSize));
    // The only failing exit; it must stay ahead of any change to the label, because change relies
    // on that.
    if (!font) return false;

    const std::u32string text = utf8::decode(m_string);
    std::vector<std::u32string> lines;
    if (!text.empty())
        lines = LineWrapper::wrap(text, m_dimensions.width, [font](const std::u32string& line) {
            return static_cast<float>(textWidth(font, line));
        });
    std::vector<int> widths;
    for (const auto& line : lines)
        widths.push_back(textWidth(font, line));
    const int lineSkip = TTF_FontLineSkip(font);
    const int blockWidth = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    const int blockHeight = lineSkip * static_cast<int>(lines.size());

    // Each axis is decided separately: a fixed width with height 0 wraps the text and grows
    // downwards with the number of lines.
    const Size content(m_dimensions.width > 0.f ? m_dimensions.width : static_cast<float>(blockWidth),
                       m_dimensions.height > 0.f ? m_dimensions.height : static_cast<float>(blockHeight));
    setContentSize(content);

    // Rounded up so that a fractional size still fits: 100.5 needs 101 pixels.
    const int width = static_cast<int>(std::ceil(content.width));
    const int height = static_cast<int>(std::ceil(content.height));
    m_hasImage = !lines.empty() && width > 0 && height > 0;
    // Empty text is a success. An earlier texture may remain, but m_hasImage keeps draw from
    // showing it.
    if (!m_hasImage) return true;

    // White everywhere with alpha 0, so blitLine has only the alpha to write and the colour comes
    // from the quad.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 0;
    // Lines are placed as one block vertically, but each on its own horizontally. A block taller
    // than the image starts above it or runs past its end.
    const int blockTop = placedOffset(height, blockHeight, placeOf(m_vAlignment));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int x = placedOffset(width, widths[i], placeOf(m_hAlignment));
        blitLine(font, lines[i], x, blockTop + lineSkip * static_cast<int>(i), rgba, width, height);
    }
    // The texture object is created at the first image and refilled by later renders.
    if (!m_texture) m_texture = RefPtr<Texture2D>::adopt(new Texture2D());
    m_texture->initWithData(std::move(rgba), width, height, false);
    return true;
}

// Tests m_hasImage first because m_texture may still be null without it. With a content height of
// 100.5 and a texture of 101 rows, the quad starts at y = -0.5, so the rounding shows at the
// bottom edge.
void LabelTTF::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!m_hasImage || getOpacity() == 0) return;
    const float w = static_cast<float>(m_texture->getPixelsWide());
    const float h = static_cast<float>(m_texture->getPixelsHigh());
    // The texture is whole pixels; its top edge is the content's top edge.
    const Rect local(0.f, getContentSize().height - h, w, h);
    renderer.drawQuad(makeLabelQuad(transform, local, Rect(0.f, 0.f, w, h), *m_texture, *this));
}

}  // namespace engine
