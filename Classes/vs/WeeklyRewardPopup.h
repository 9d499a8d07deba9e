#pragma once

#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
}  // namespace engine
class BackgroundLayer;
class Cmd;

// What the two last-week reward popups share: the rank and the amount the hub offers, a close
// button, and a button that claims the reward from the game server and credits the amount the
// server answers as cash. The subclass names its texts, its claim and how the hub closes it.
class WeeklyRewardPopup : public UILayer {
public:
    bool init() override;
    bool onKeyBackClicked() override;

    void setValue(int rank, int reward);
    void refreshValue();
    int getRank() const { return m_rank; }
    int getReward() const { return m_reward; }

    void closeCallback(engine::Ref* sender);
    void getRewardCallback(engine::Ref* sender);

    engine::LabelBMFont* getRankLabel() const { return m_rankLabel; }
    engine::LabelBMFont* getRewardLabel() const { return m_rewardLabel; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }
    engine::MenuItem* getRewardButton() const { return m_rewardButton; }

protected:
    struct Kind {
        const char* rankKey;
        const char* logLine;
        Cmd* (*makeClaim)();
        void (BackgroundLayer::*close)();
    };
    virtual const Kind& kind() const = 0;
    // The claim's answer: the reply's amount is credited when the server said yes.
    void credit(Cmd* cmd, int gold);
    virtual void claimCallback(Cmd* cmd) = 0;
    void claimFinalCallback();

private:
    int m_rank = 0;
    int m_reward = 0;
    // Children of this popup's tree.
    engine::LabelBMFont* m_rankLabel = nullptr;
    engine::LabelBMFont* m_rewardLabel = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    engine::MenuItem* m_rewardButton = nullptr;
};
