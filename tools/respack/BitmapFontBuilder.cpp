/*
 * Turns a range of characters of a TrueType font into a page picture and the text file that
 * describes it. Each glyph is rendered and cut down to its ink, then the inked ones are packed and
 * blitted onto one page, and the metrics, rectangles and kerning pairs are written out as text.
 * Glyphs without ink skip the packing but keep their line in the text, so two index spaces run
 * side by side: one over all glyphs and one over the inked ones.
 */
#include "tools/respack/BitmapFontBuilder.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "tools/respack/AtlasPacker.h"
#include "tools/respack/SdlHandles.h"

namespace respack {

namespace {

struct Glyph {
    Uint32 code = 0;
    SurfacePtr picture;  // trimmed, RGBA; null for a glyph with no ink (the space)
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
};

// Renders one glyph and trims it to its ink. SDL_ttf puts the pen at x = max(0, -minx) and the
// baseline at the ascent below the top, so the offsets follow from where the ink lands.
Glyph renderGlyph(TTF_Font* font, Uint32 code) {
    Glyph glyph;
    glyph.code = code;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        throw std::runtime_error("glyph " + std::to_string(code) + ": " + TTF_GetError());
    }
    // Set before the early returns below, so a glyph without a picture still moves the pen.
    glyph.xadvance = advance;
    SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255}));
    if (!rendered) return glyph;
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, which is why alpha is read
    // at offset 3 below.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(std::string("cannot convert a glyph: ") + SDL_GetError());

    // The box starts inside out, so the first inked pixel sets all four sides; right still at -1
    // after the scan means no ink was found.
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[4 * x + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return glyph;

    const int width = right - left + 1;
    const int height = bottom - top + 1;
    glyph.picture = makeRgbaSurface(width, height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* source =
            static_cast<const uint8_t*>(rgba->pixels) + (top + y) * rgba->pitch + 4 * left;
        uint8_t* target = static_cast<uint8_t*>(glyph.picture->pixels) + y * glyph.picture->pitch;
        for (int x = 0; x < width; ++x) {
            // Colour is white even where alpha is 0, so the glyph's shape lives in alpha alone and
            // filtering at its edges brings in no dark fringe.
            target[4 * x + 0] = 255;
            target[4 * x + 1] = 255;
            target[4 * x + 2] = 255;
            target[4 * x + 3] = source[4 * x + 3];
        }
    }
    // With minx -3 the pen sits at x = 3, so ink starting at column 0 gives -3; with minx 2 the
    // pen is at 0 and ink at column 2 gives 2.
    glyph.xoffset = left - std::max(0, -minx);
    glyph.yoffset = top;
    return glyph;
}

// A double quote inside the text would end the attribute early, so it becomes a single one; null
// gives an empty pair of quotes.
std::string quoted(const char* text) {
    std::string out = text ? text : "";
    std::replace(out.begin(), out.end(), '"', '\'');
    return "\"" + out + "\"";
}

}  // namespace

void BitmapFontBuilder::build(const BitmapFontDef& def, const std::filesystem::path& ttf, PackOutput& out) {
    // Declared before the font, so that the font, destroyed first, is closed while the library
    // still exists.
    TtfLibrary library;
    FontPtr font = openFont(ttf, def.size);
    TTF_SetFontKerning(font.get(), 1);

    std::vector<Glyph> glyphs;
    for (int code = def.firstChar; code <= def.lastChar; ++code) {
        if (!TTF_GlyphIsProvided32(font.get(), static_cast<Uint32>(code))) continue;
        glyphs.push_back(renderGlyph(font.get(), static_cast<Uint32>(code)));
    }

    std::vector<PackSize> sizes;
    // Maps a packed index back to its glyph: if glyph 0 is a space and glyph 1 has ink, sizes[0]
    // belongs to glyph 1 and inked[0] is 1.
    std::vector<std::size_t> inked;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].picture) continue;
        sizes.push_back(PackSize{glyphs[i].picture->w, glyphs[i].picture->h});
        inked.push_back(i);
    }
    const auto page = AtlasPacker(PADDING).pack(sizes);
    if (!page)
        throw std::runtime_error(def.where + ": the glyphs of '" + def.fntPath + "' do not fit on one page");

    // Has one entry per glyph; those without ink keep the zero rectangle and are written with
    // width and height 0.
    std::vector<PackRect> rects(glyphs.size());
    SurfacePtr picture = makeRgbaSurface(page->width, page->height);
    for (std::size_t k = 0; k < inked.size(); ++k) {
        const std::size_t i = inked[k];
        rects[i] = page->rects[k];
        SDL_SetSurfaceBlendMode(glyphs[i].picture.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{rects[i].x, rects[i].y, rects[i].width, rects[i].height};
        SDL_BlitSurface(glyphs[i].picture.get(), nullptr, picture.get(), &at);
    }

    // Cuts off the four characters of ".fnt", so the path must end in it: "Font/a.fnt" gives
    // "Font/a", with the page named "a.png" in the text.
    const std::string base = def.fntPath.substr(0, def.fntPath.size() - 4);
    const std::size_t slash = base.rfind('/');
    const std::string pageName = (slash == std::string::npos ? base : base.substr(slash + 1)) + ".png";
    const char* style = TTF_FontFaceStyleName(font.get());
    const bool bold = style && std::string(style).find("Bold") != std::string::npos;

    std::ostringstream fnt;
    fnt << "info face=" << quoted(TTF_FontFaceFamilyName(font.get())) << " size=" << def.size
        << " bold=" << (bold ? 1 : 0) << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1"
        << " padding=0,0,0,0 spacing=" << PADDING << "," << PADDING << "\n";
    fnt << "common lineHeight=" << TTF_FontLineSkip(font.get()) << " base=" << TTF_FontAscent(font.get())
        << " scaleW=" << page->width << " scaleH=" << page->height << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << pageName << "\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        fnt << "char id=" << glyph.code << " x=" << rects[i].x << " y=" << rects[i].y
            << " width=" << rects[i].width << " height=" << rects[i].height << " xoffset=" << glyph.xoffset
            << " yoffset=" << glyph.yoffset << " xadvance=" << glyph.xadvance << " page=0 chnl=15\n";
    }
    // Collected apart because the count has to stand before the pairs. Order matters in a pair, so
    // every glyph is tried with every other and itself: 95 glyphs make 9025 lookups, and a wide
    // character range grows quickly.
    std::ostringstream kernings;
    int kerningCount = 0;
    for (const Glyph& first : glyphs) {
        for (const Glyph& second : glyphs) {
            const int amount = TTF_GetFontKerningSizeGlyphs32(font.get(), first.code, second.code);
            if (amount == 0) continue;
            kernings << "kerning first=" << first.code << " second=" << second.code << " amount=" << amount
                     << "\n";
            ++kerningCount;
        }
    }
    fnt << "kernings count=" << kerningCount << "\n" << kernings.str();

    out.write(base + ".png", encodePng(picture.get()));
    out.write(def.fntPath, fnt.str());
}

}  // namespace respack
