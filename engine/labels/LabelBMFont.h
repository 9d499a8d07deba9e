#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/labels/TextAlignment.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"

namespace engine {

class BMFontConfiguration;

// Text in a bitmap font (an AngelCode .fnt file and its page pictures, see BMFontConfiguration).
//
// The text is UTF-8; characters the font lacks are skipped (each logged once per font). Lines
// break at '\n' and, with a line width set, at spaces (see LineWrapper); a line's width is the sum
// of its characters' advances and kerning. The content size is the text block: the widest line by
// the number of lines times the font's line height (0 x 0 for no text). Lines are aligned inside
// the block. The anchor point is the centre by default. Draws one quad per visible glyph, in the
// node's colour and opacity.
class LabelBMFont : public Node {
public:
    // Null (with a log line) when the font or one of its pages cannot be loaded.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float lineWidth = 0.f,
                               TextHAlignment alignment = TextHAlignment::LEFT);

    bool initWithString(const std::string& text, const std::string& fntFile, float lineWidth,
                        TextHAlignment alignment);

    void setString(const std::string& text);
    const std::string& getString() const { return m_string; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return m_alignment; }
    // 0: no wrapping.
    void setLineWidth(float width);
    float getLineWidth() const { return m_lineWidth; }
    const std::string& getFntFile() const { return m_fntFile; }
    const BMFontConfiguration* getConfiguration() const { return m_font.get(); }
    std::size_t getLineCount() const { return m_lineCount; }

    bool carriesColorAndOpacity() const override { return true; }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    struct PlacedGlyph {
        Rect local;    // in the node's space, y up
        Rect texRect;  // in texels of the page
        int page = 0;
    };

    void layout();
    float lineAdvance(const std::u32string& line) const;
    void reportMissing(const std::u32string& text);

    std::string m_string;
    std::string m_fntFile;
    std::shared_ptr<BMFontConfiguration> m_font;
    std::vector<RefPtr<Texture2D>> m_pages;
    float m_lineWidth = 0.f;
    TextHAlignment m_alignment = TextHAlignment::LEFT;
    std::vector<PlacedGlyph> m_glyphs;
    std::size_t m_lineCount = 0;
};

}  // namespace engine
