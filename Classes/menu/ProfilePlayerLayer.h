#pragma once

#include "frame/EmptyLayer.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
}  // namespace engine

// The profile's player page: level and experience bar, VIP badge and four lifetime statistics,
// as they are when the page is made.
class ProfilePlayerLayer : public EmptyLayer {
public:
    static constexpr float WIDTH = 800.f;
    static constexpr float BAR_WIDTH = 500.f;
    static constexpr float BAR_HEIGHT = 20.f;
    static constexpr int ROW_COUNT = 4;

    static ProfilePlayerLayer* create();
    bool init() override;

    engine::Scale9Sprite* getExperienceBar() const { return m_experienceBar; }
    engine::LabelBMFont* getLevelLabel() const { return m_levelLabel; }
    engine::LabelBMFont* getRowValue(int row) const { return m_rowValues[row]; }

private:
    bool addChildItems();

    // Children.
    engine::Scale9Sprite* m_experienceBar = nullptr;
    engine::LabelBMFont* m_levelLabel = nullptr;
    engine::LabelBMFont* m_rowValues[ROW_COUNT] = {};
};
