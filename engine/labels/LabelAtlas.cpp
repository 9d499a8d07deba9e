/*
 * Shows text by mapping each code point to a cell of one picture through its distance from the
 * start character. initWithString loads the picture and derives the grid, and layout then decodes
 * the string, reports characters outside the grid and sets the content size. No quads are stored:
 * draw computes them from the code points on each call.
 */
#include "engine/labels/LabelAtlas.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/labels/LabelQuad.h"
#include "engine/labels/Utf8.h"
#include "engine/textures/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, char32_t startChar) {
    return createWith<LabelAtlas>([&](LabelAtlas& label) {
        return label.initWithString(text, charMapFile, itemWidth, itemHeight, startChar);
    });
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, char32_t startChar) {
    if (!Node::init()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) {
        log("LabelAtlas", "cannot load the character map %s", charMapFile.c_str());
        return false;
    }
    if (itemWidth <= 0 || itemHeight <= 0 || itemWidth > texture->getPixelsWide() ||
        itemHeight > texture->getPixelsHigh()) {
        log("LabelAtlas", "%s: cells of %d x %d do not fit its %d x %d picture", charMapFile.c_str(),
            itemWidth, itemHeight, texture->getPixelsWide(), texture->getPixelsHigh());
        return false;
    }
    m_texture = texture;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    // Whole cells only: a picture 100 pixels wide with 30-pixel cells has 3 columns, and the last
    // 10 pixels are unused. The size check above ensures at least one column and one row.
    m_columns = texture->getPixelsWide() / itemWidth;
    m_cells = m_columns * (texture->getPixelsHigh() / itemHeight);
    m_startChar = startChar;
    m_string = text;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // layout reads the cell size, cell count and start character, so it must come after they are
    // set.
    layout();
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == m_string) return;
    m_string = text;
    layout();
}

void LabelAtlas::layout() {
    m_codePoints = utf8::decode(m_string);
    for (char32_t cp : m_codePoints) {
        // The first comparison keeps the unsigned subtraction from wrapping. draw applies the same
        // test and must stay in step with this one.
        const bool inMap = cp >= m_startChar && cp - m_startChar < static_cast<char32_t>(m_cells);
        if (!inMap && m_reportedMissing.insert(cp).second)
            log("LabelAtlas", "no cell for character U+%04X; it is left empty", static_cast<unsigned>(cp));
    }
    setContentSize(Size(static_cast<float>(m_itemWidth) * static_cast<float>(m_codePoints.size()),
                        m_codePoints.empty() ? 0.f : static_cast<float>(m_itemHeight)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& transform) {
    if (getOpacity() == 0) return;
    const float w = static_cast<float>(m_itemWidth);
    const float h = static_cast<float>(m_itemHeight);
    for (std::size_t i = 0; i < m_codePoints.size(); ++i) {
        const char32_t cp = m_codePoints[i];
        if (cp < m_startChar || cp - m_startChar >= static_cast<char32_t>(m_cells)) continue;
        // With 16 columns, cell 18 is in column 2 of row 1. The position on screen uses i instead,
        // so a skipped character leaves a gap.
        const int cell = static_cast<int>(cp - m_startChar);
        const Rect texRect(static_cast<float>(cell % m_columns) * w, static_cast<float>(cell / m_columns) * h,
                           w, h);
        const Rect local(static_cast<float>(i) * w, 0.f, w, h);
        renderer.drawQuad(makeLabelQuad(transform, local, texRect, *m_texture, *this));
    }
}

}  // namespace engine
