#pragma once

#include "battle/overlay/ResultBar.h"
#include "battle/overlay/VsCreditPlan.h"
#include "frame/Layer.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class GameScene;

// The result of a VS battle: both players' names and survival times (the opponent's "??:??"
// until the replay has ended), the winner (who survived at least as long as the other; a tie
// wins), and what the battle earned. Building it credits everything (VsCreditPlan: battle-rank
// experience, the earnings scaled by the outcome in place of the raw ones, a diamond for a win,
// the VIP bonus) and has the battle summary sent. The rank bar animates hidden and gates the
// exit: the first tap while it moves ends it, the next leaves for the menu.
class BattleResult : public Layer {
public:
    static constexpr float EXP_LENGTH = 322.f;
    static constexpr int EXP_FRAME_COUNT = 10;
    static constexpr float MIN_BAR_WIDTH = 42.f;
    static constexpr float BAR_HEIGHT = 12.f;
    static constexpr float MIN_SHOWN_WIDTH = 5.f;
    static constexpr float MIN_DELAY_TIME = 1.f;
    static constexpr float EXP_STEP_INTERVAL = 0.008f;
    static constexpr uint8_t DIM = 127;
    static constexpr float PLATE_SCALE = 1.1693038f;
    static constexpr const char* UNKNOWN_TIME = "??:??";

    // The outcome of the last VS battle, read by the battle summary.
    static inline bool m_isWin = false;
    static bool getIsWin() { return m_isWin; }

    static BattleResult* create(GameScene* scene);
    bool init(GameScene* scene);

    // The opponent's recorded time, once the replay has ended.
    void showReportTime();
    void updateExp(float dt);
    void onTouchEnded(engine::Touch* touch) override;

    // "mm:ss" of the seconds.
    static std::string timeText(long seconds);

    const VsCreditPlan& getPlan() const { return m_plan; }
    const ResultBar& getBar() const { return m_bar; }
    bool hasLeft() const { return m_left; }
    engine::LabelTTF* getOwnName() const { return m_ownName; }
    engine::LabelTTF* getOpponentName() const { return m_opponentName; }
    engine::LabelBMFont* getOwnTime() const { return m_ownTime; }
    engine::LabelBMFont* getOpponentTime() const { return m_opponentTime; }
    engine::Sprite* getWinnerMark() const { return m_winnerMark; }
    engine::LabelBMFont* getRankCaption() const { return m_rankCaption; }
    engine::LabelBMFont* getCashValue() const { return m_cashValue; }
    engine::LabelBMFont* getDiamondValue() const { return m_diamondValue; }
    engine::LabelBMFont* getCashBonus() const { return m_cashBonus; }
    engine::LabelBMFont* getDiamondBonus() const { return m_diamondBonus; }

protected:
    BattleResult() : m_bar(EXP_LENGTH, EXP_FRAME_COUNT) {}
    ~BattleResult() override = default;

private:
    void credit(long ownTime, long opponentTime);
    bool addChildItems();
    void layout();
    void drawBar(float width);

    GameScene* m_scene = nullptr;  // the scene that made this overlay holds it as a child
    // Children.
    engine::LayerColor* m_dim = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Scale9Sprite* m_ownPlate = nullptr;
    engine::Scale9Sprite* m_opponentPlate = nullptr;
    engine::LabelTTF* m_ownName = nullptr;
    engine::LabelTTF* m_opponentName = nullptr;
    engine::LabelBMFont* m_ownTime = nullptr;
    engine::LabelBMFont* m_opponentTime = nullptr;
    engine::LabelBMFont* m_versusMark = nullptr;
    engine::Sprite* m_winnerMark = nullptr;
    engine::Scale9Sprite* m_content = nullptr;
    engine::LabelBMFont* m_rankCaption = nullptr;
    engine::Scale9Sprite* m_rankFrame = nullptr;
    engine::Scale9Sprite* m_rankBar = nullptr;
    engine::LabelBMFont* m_rewardsCaption = nullptr;
    engine::LabelBMFont* m_cashValue = nullptr;
    engine::Sprite* m_cashIcon = nullptr;
    engine::LabelBMFont* m_diamondValue = nullptr;
    engine::Sprite* m_diamondIcon = nullptr;
    engine::Sprite* m_vipBadge = nullptr;
    engine::LabelBMFont* m_diamondBonus = nullptr;
    engine::LabelBMFont* m_cashBonus = nullptr;
    engine::LabelBMFont* m_continueHint = nullptr;

    VsCreditPlan m_plan;
    ResultBar m_bar;
    int m_vipLevel = 0;
    bool m_left = false;
};
