#pragma once

#include <array>

namespace engine {
class LabelBMFont;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class GunData;

// The four star rows of a gun's ratings (damage, fatal rate, firing rate, reload time) on a
// panel: a caption, a bar and 30 stars in the bar, of which the first n show the rating.
class GunStarRows {
public:
    static constexpr int ROWS = 4;
    static constexpr int STARS = 30;

    struct Shape {
        float captionX = 0.f;  // from the panel's left
        float barX = 0.f;
        float barWidth = 0.f;
        float starStep = 0.f;  // between the stars' left edges
        float starScaleX = 1.f;
    };

    // Builds the rows on the panel, rows 30 apart from 17 below its top; false when a picture
    // or the font is missing.
    bool build(engine::Node* owner, engine::Node* panel, const Shape& shape);
    // Shows the first count[i] stars of row i.
    void show(const std::array<int, ROWS>& counts);
    // The ratings of the record at its level.
    static std::array<int, ROWS> ratingsOf(const GunData& gun);
    // The ratings of the record at level 0.
    static std::array<int, ROWS> baseRatingsOf(GunData& gun);

    engine::Sprite* getStar(int row, int k) const { return m_stars[row][k]; }
    engine::Scale9Sprite* getBar(int row) const { return m_bars[row]; }
    int shownStars(int row) const;

private:
    std::array<engine::LabelBMFont*, ROWS> m_captions{};
    std::array<engine::Scale9Sprite*, ROWS> m_bars{};
    std::array<std::array<engine::Sprite*, STARS>, ROWS> m_stars{};
};
