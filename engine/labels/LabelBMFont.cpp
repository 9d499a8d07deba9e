/*
 * Lays out text once per change and replays the result when drawing. initWithString gets the font
 * configuration and loads a texture for each of its pages; the setters change one property and
 * call layout. layout decodes the string, wraps it with lineAdvance as the measure, and fills
 * m_glyphs with placed rectangles, which draw turns into quads. Layout works in the node's space
 * with y up, while the font's offsets count down from the top of the line.
 */
#include "engine/labels/LabelBMFont.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/labels/BMFontCache.h"
#include "engine/labels/LabelQuad.h"
#include "engine/labels/LineWrapper.h"
#include "engine/labels/Utf8.h"
#include "engine/textures/TextureCache.h"

namespace engine {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float lineWidth,
                                 TextHAlignment alignment) {
    return createWith<LabelBMFont>(
        [&](LabelBMFont& label) { return label.initWithString(text, fntFile, lineWidth, alignment); });
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float lineWidth,
                                 TextHAlignment alignment) {
    if (!Node::init()) return false;
    m_font = BMFontCache::getInstance()->fontForFile(fntFile);
    if (!m_font) return false;
    // Textures are added in page order, so a glyph's page number is its index in m_pages.
    for (const std::string& pageFile : m_font->getPageFiles()) {
        Texture2D* page = TextureCache::getInstance()->addImage(pageFile);
        if (!page) {
            log("BMFont", "%s: cannot load the page %s", fntFile.c_str(), pageFile.c_str());
            return false;
        }
        m_pages.emplace_back(page);
    }
    m_fntFile = fntFile;
    m_string = text;
    m_lineWidth = std::max(lineWidth, 0.f);
    m_alignment = alignment;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == m_string) return;
    m_string = text;
    layout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    layout();
}

void LabelBMFont::setLineWidth(float width) {
    // Clamped before the comparison, so passing -5 to a label without wrapping changes nothing and
    // costs no layout.
    width = std::max(width, 0.f);
    if (width == m_lineWidth) return;
    m_lineWidth = width;
    layout();
}

// Must advance the pen exactly as the placing loop in layout does, or wrapping and alignment would
// disagree with what is drawn. Characters the font lacks are passed over, and kerning then applies
// between the neighbours that remain.
float LabelBMFont::lineAdvance(const std::u32string& line) const {
    float pen = 0.f;
    const BMFontGlyph* previous = nullptr;
    char32_t previousCode = 0;
    for (char32_t cp : line) {
        const BMFontGlyph* glyph = m_font->glyph(cp);
        if (!glyph) continue;
        if (previous) pen += m_font->kerning(previousCode, cp);
        pen += glyph->xAdvance;
        previous = glyph;
        previousCode = cp;
    }
    return pen;
}

void LabelBMFont::reportMissing(const std::u32string& text) {
    for (char32_t cp : text) {
        // The order matters: noteMissing records the character as it asks, so it may run only for
        // those the font really lacks.
        if (cp == U'\n' || m_font->glyph(cp) || !m_font->noteMissing(cp)) continue;
        log("BMFont", "%s has no character U+%04X; it is skipped", m_fntFile.c_str(),
            static_cast<unsigned>(cp));
    }
}

void LabelBMFont::layout() {
    m_glyphs.clear();
    m_lineCount = 0;
    const std::u32string text = utf8::decode(m_string);
    if (text.empty()) {
        setContentSize(Size());
        return;
    }
    reportMissing(text);

    const auto lines = LineWrapper::wrap(text, m_lineWidth,
                                         [this](const std::u32string& line) { return lineAdvance(line); });
    std::vector<float> widths;
    widths.reserve(lines.size());
    for (const auto& line : lines)
        widths.push_back(lineAdvance(line));
    // max_element is dereferenced, so there must be at least one line; empty text has already
    // returned above.
    const float blockWidth = *std::max_element(widths.begin(), widths.end());
    const float lineHeight = m_font->getLineHeight();
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    m_lineCount = lines.size();

    for (std::size_t i = 0; i < lines.size(); ++i) {
        float pen = 0.f;
        // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        if (m_alignment == TextHAlignment::CENTER) pen = (blockWidth - widths[i]) * 0.5f;
        if (m_alignment == TextHAlignment::RIGHT) pen = blockWidth - widths[i];
        // The first line has the highest top: three lines of height 20 have their tops at 60, 40
        // and 20.
        const float top = blockHeight - lineHeight * static_cast<float>(i);
        bool first = true;
        char32_t previousCode = 0;
        for (char32_t cp : lines[i]) {
            const BMFontGlyph* glyph = m_font->glyph(cp);
            if (!glyph) continue;
            if (!first) pen += m_font->kerning(previousCode, cp);
            // A glyph without a picture, such as a space, gets no rectangle but still moves the
            // pen below.
            if (glyph->rect.size.width > 0.f && glyph->rect.size.height > 0.f) {
                PlacedGlyph placed;
                // Flips the offset to y up and steps down to the lower edge: top 60, yOffset 4 and
                // height 12 give y = 44.
                placed.local = Rect(pen + glyph->xOffset, top - glyph->yOffset - glyph->rect.size.height,
                                    glyph->rect.size.width, glyph->rect.size.height);
                placed.texRect = glyph->rect;
                placed.page = glyph->page;
                m_glyphs.push_back(placed);
            }
            pen += glyph->xAdvance;
            first = false;
            previousCode = cp;
        }
    }
    setContentSize(Size(blockWidth, blockHeight));
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& transform) {
    if (getOpacity() == 0) return;
    for (const PlacedGlyph& glyph : m_glyphs) {
        // The parser drops glyphs whose page number reaches the page count, and m_pages has one
        // entry per page.
        const Texture2D& page = *m_pages[static_cast<std::size_t>(glyph.page)];
        const Quad quad = makeLabelQuad(transform, glyph.local, glyph.texRect, page, *this);
        renderer.drawQuad(quad);
    }
}

}  // namespace engine
