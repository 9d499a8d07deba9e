#pragma once

#include "battle/overlay/MissionCreditPlan.h"
#include "battle/overlay/ResultBar.h"
#include "frame/Layer.h"

namespace engine {
class LabelBMFont;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class GameScene;

// The result of a single mission, won or lost. Building it is the moment the mission's outcome
// reaches the profile: the failure mark, experience, the mission's cash and diamonds, the
// lifetime counters, the buffs' and the VIP level's shares and the statistics event; the credits
// follow MissionCreditPlan. Then the experience bar grows (a step a frame after a second), and
// a tap leaves: to the level-up reward, to the gun recommendation, or back to the menu. A tap
// while the bar still moves only puts it at its end.
class MissionComplete : public Layer {
public:
    static constexpr float EXP_LENGTH = 320.f;
    static constexpr int EXP_FRAME_COUNT = 20;
    static constexpr float MIN_DELAY_TIME = 1.f;
    static constexpr float EXP_STEP_INTERVAL = 0.008f;
    static constexpr float MIN_BAR_WIDTH = 28.f;
    static constexpr float BAR_HEIGHT = 18.f;
    // A bar this short starts hidden.
    static constexpr float MIN_SHOWN_WIDTH = 5.f;
    static constexpr int ROWS = 4;
    static constexpr uint8_t DIM = 127;

    static MissionComplete* create(GameScene* scene);
    bool init(GameScene* scene);

    // One step of the bar.
    void updateExp(float dt);
    void onTouchEnded(engine::Touch* touch) override;

    // The menu's code after the battle: -1 after a quit; else -2 when the player ended hurt (in
    // an easy mission: not at full hit points, or a first-aid kit or a grenade was used; from
    // difficulty 2: at most two thirds of the hit points left), -1 otherwise.
    static int exitCode(bool quit, int difficulty, bool fullHp, bool usedAidOrGrenade, float hp,
                        float totalHp);

    const MissionCreditPlan& getPlan() const { return m_plan; }
    const ResultBar& getBar() const { return m_bar; }
    bool isWon() const { return m_won; }
    bool hasLeft() const { return m_left; }
    engine::LabelBMFont* getTitle() const { return m_title; }
    engine::LabelBMFont* getCaption(int row) const { return m_captions[row]; }
    engine::Scale9Sprite* getBarNode() const { return m_barNode; }
    engine::Scale9Sprite* getBarBackground() const { return m_barBackground; }
    engine::LabelBMFont* getKillsValue() const { return m_killsValue; }
    engine::LabelBMFont* getHeadShotsValue() const { return m_headShotsValue; }
    engine::LabelBMFont* getCashValue() const { return m_cashValue; }
    engine::LabelBMFont* getDiamondValue() const { return m_diamondValue; }
    engine::LabelBMFont* getCashBonus() const { return m_cashBonus; }
    engine::LabelBMFont* getDiamondBonus() const { return m_diamondBonus; }
    engine::Sprite* getVipBadge() const { return m_vipBadge; }
    engine::LabelBMFont* getContinueHint() const { return m_continueHint; }

protected:
    MissionComplete() : m_bar(EXP_LENGTH, EXP_FRAME_COUNT) {}
    ~MissionComplete() override;

private:
    void credit();
    void reportStatistics();
    bool addChildItems();
    void layout();
    void drawBar(float width);
    void showNewLevel();
    // The tap once the bar is done.
    void leave();
    void removeForPopup();

    GameScene* m_scene = nullptr;  // the scene holds this overlay as a child
    // Children.
    engine::LayerColor* m_dim = nullptr;
    engine::Sprite* m_titlePlate = nullptr;
    engine::LabelBMFont* m_title = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Scale9Sprite* m_content = nullptr;
    engine::Scale9Sprite* m_lines[ROWS] = {};
    engine::LabelBMFont* m_captions[ROWS] = {};
    engine::Scale9Sprite* m_barBackground = nullptr;
    engine::Scale9Sprite* m_barNode = nullptr;
    engine::LabelBMFont* m_killsValue = nullptr;
    engine::LabelBMFont* m_headShotsValue = nullptr;
    engine::LabelBMFont* m_cashValue = nullptr;
    engine::Sprite* m_cashIcon = nullptr;
    engine::LabelBMFont* m_diamondValue = nullptr;
    engine::Sprite* m_diamondIcon = nullptr;
    engine::Sprite* m_vipBadge = nullptr;
    engine::LabelBMFont* m_cashBonus = nullptr;
    engine::LabelBMFont* m_diamondBonus = nullptr;
    engine::LabelBMFont* m_continueHint = nullptr;

    MissionCreditPlan m_plan;
    ResultBar m_bar;
    bool m_won = false;
    int m_vipLevel = 0;
    int m_levelBefore = 0;
    bool m_left = false;
};
