#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/labels/TextAlignment.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// Text in a TrueType font, rendered with SDL_ttf into a texture of its own: white glyphs that the
// node's colour and opacity tint. The font name goes through the FontTable to a file.
//
// Dimensions 0 x 0 fit the text: the content size is the widest line by the lines times the font's
// line skip. A dimension width wraps the text to it (see LineWrapper) and a dimension height fixes
// the height; the text block is aligned inside them and cut where it does not fit. The texture is
// rendered again whenever the text, font, size, dimensions or alignment change, and right away, so
// the content size is always that of the current text. The anchor point is the centre by default.
class LabelTTF : public Node {
public:
    // Null (with a log line) when the font cannot be opened.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT,
                            TextVAlignment vAlignment = TextVAlignment::TOP);

    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return m_string; }
    // A font that cannot be opened is refused (logged); the label keeps its font.
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    // The rendered text; null until the label first has text to show.
    Texture2D* getTexture() const { return m_texture.get(); }

    bool carriesColorAndOpacity() const override { return true; }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    // Lays out and renders the current settings; false (nothing changed) when the font cannot be opened.
    bool render();
    template <class T>
    void change(T& field, const T& value);

    std::string m_string;
    std::string m_fontName;
    float m_fontSize = 0.f;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    RefPtr<Texture2D> m_texture;
    bool m_hasImage = false;
};

}  // namespace engine
