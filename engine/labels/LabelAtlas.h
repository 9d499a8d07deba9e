#pragma once

#include <set>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// Text from a character map: a picture of equal cells, item width by item height, read row by row
// from the top left; the first cell holds `startChar`, the next cell the next character, and so on.
// Used for digit displays.
//
// Every character of the text takes one cell's width, so the content size is (characters x item
// width, item height); a character the map has no cell for leaves its cell empty (logged once per
// label and character). The anchor point is the centre by default. Draws one quad per character.
class LabelAtlas : public Node {
public:
    // Null when the picture cannot be loaded or a cell is larger than the picture.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, char32_t startChar);

    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                        int itemHeight, char32_t startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return m_string; }
    Texture2D* getTexture() const { return m_texture.get(); }

    bool carriesColorAndOpacity() const override { return true; }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    void layout();

    std::string m_string;
    std::u32string m_codePoints;
    RefPtr<Texture2D> m_texture;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_columns = 0;
    int m_cells = 0;
    char32_t m_startChar = 0;
    std::set<char32_t> m_reportedMissing;
};

}  // namespace engine
