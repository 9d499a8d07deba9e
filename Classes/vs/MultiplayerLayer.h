#pragma once

#include <cstdint>
#include <string>

#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class ZombieTextBox;

// The VS entry panel: the scene of the coming battle, the battle rank with its experience bar, the
// energy with the time to its next point, the player's name and wins, and the start button with
// the energy a battle costs. The hub opens and closes it.
class MultiplayerLayer : public UILayer {
public:
    static constexpr float BAR_WIDTH = 300.f;
    static constexpr float BAR_MIN_WIDTH = 42.f;
    static constexpr float BAR_HEIGHT = 16.f;
    static constexpr float BAR_VISIBLE_WIDTH = 5.f;
    static constexpr int64_t RESTORE_SECONDS = 180;

    static MultiplayerLayer* create();
    bool init() override;

    // Seconds to the next energy point (not clamped); "(MM:SS)" of it, 0 at the least.
    static int64_t getRestoreTime();
    static std::string getRestoreTimeText();
    // A bar of `value` of `maximum` over BAR_WIDTH: at least BAR_MIN_WIDTH wide, squeezed by its x
    // scale below that, hidden below BAR_VISIBLE_WIDTH.
    static void applyBarRule(engine::Node* bar, float value, float maximum);

    void updateEnergy();
    void update(float dt) override;

    void closeCallback(engine::Ref* sender);
    void startCallback(engine::Ref* sender);
    void refillCallback();

    engine::Scale9Sprite* getExperienceBar() const { return m_experienceBar; }
    engine::Scale9Sprite* getEnergyBar() const { return m_energyBar; }
    engine::LabelBMFont* getEnergyLabel() const { return m_energyLabel; }
    engine::LabelBMFont* getCountdown() const { return m_countdown; }
    engine::Sprite* getScenePicture() const { return m_scenePicture; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }
    engine::MenuItem* getStartButton() const { return m_startButton; }
    ZombieTextBox* getNameBox() const { return m_nameBox; }
    bool isCounting() const { return m_counting; }

private:
    bool addChildItems();

    // Children of this panel's tree.
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_scenePicture = nullptr;
    engine::Scale9Sprite* m_infoBox = nullptr;
    engine::Scale9Sprite* m_experienceFrame = nullptr;
    engine::Scale9Sprite* m_experienceBar = nullptr;
    engine::Scale9Sprite* m_energyFrame = nullptr;
    engine::Scale9Sprite* m_energyBar = nullptr;
    engine::LabelBMFont* m_energyLabel = nullptr;
    engine::LabelBMFont* m_energySlash = nullptr;
    engine::LabelBMFont* m_energyMax = nullptr;
    engine::LabelBMFont* m_countdown = nullptr;
    ZombieTextBox* m_nameBox = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    engine::MenuItem* m_startButton = nullptr;
    bool m_counting = false;
};
