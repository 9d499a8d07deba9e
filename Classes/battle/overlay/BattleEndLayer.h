#pragma once

#include "frame/Layer.h"

namespace engine {
class LabelBMFont;
}
class GameScene;

// What the end of a battle shows for now, for a mission and a VS battle alike: a dim cover with
// "mission_success" or "mission_failed" and the kills; a tap leaves for the menu. Nothing is
// credited.
class BattleEndLayer : public Layer {
public:
    static constexpr uint8_t DIM = 160;

    bool init() override;
    void onTouchEnded(engine::Touch* touch) override;

    engine::LabelBMFont* getTitle() const { return m_title; }
    engine::LabelBMFont* getKills() const { return m_kills; }
    bool hasLeft() const { return m_left; }

protected:
    GameScene* m_scene = nullptr;

private:
    engine::LabelBMFont* m_title = nullptr;  // children
    engine::LabelBMFont* m_kills = nullptr;
    bool m_left = false;
};
