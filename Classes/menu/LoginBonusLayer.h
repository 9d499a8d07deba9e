#pragma once

#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Sprite;
}  // namespace engine

// The login bonus popup: five day cards of the login streak with their rewards, dimmed when made
// and one of them lit by `showBonus`, and a claim button that asks the game server for today's
// reward. The hub's `rewardNetworkCallback` reads the reply, credits and closes the popup. Back
// closes it unclaimed; the hub offers it again at its next entry.
class LoginBonusLayer : public UILayer {
public:
    static constexpr int CARD_COUNT = 5;
    static constexpr uint8_t DIMMED = 127;
    static constexpr uint8_t LIT = 255;

    static LoginBonusLayer* create();
    bool init() override;

    // Lights the card of the day index 0-4; any other index changes nothing.
    void showBonus(int day);
    bool onKeyBackClicked() override;

    engine::MenuItem* getClaimButton() const { return m_claimButton; }
    engine::Sprite* getCashIcon(int card) const { return m_cards[card].icon; }
    engine::LabelBMFont* getAmountLabel(int card) const { return m_cards[card].amount; }
    engine::LabelBMFont* getDayLabel(int card) const { return m_cards[card].day; }
    // The day-5 diamond line: null unless a boss was killed when the popup was made.
    engine::Sprite* getDiamondIcon() const { return m_diamondIcon; }
    engine::LabelBMFont* getDiamondLabel() const { return m_diamondLabel; }

private:
    struct Card {
        engine::Node* node = nullptr;
        engine::Sprite* icon = nullptr;
        engine::LabelBMFont* amount = nullptr;
        engine::LabelBMFont* day = nullptr;
    };

    bool addChildItems();
    bool addCard(int card);
    bool addDiamondLine();
    void rewardCallback(engine::Ref* sender);

    // Children.
    engine::Sprite* m_background = nullptr;
    Card m_cards[CARD_COUNT];
    engine::Sprite* m_diamondIcon = nullptr;
    engine::LabelBMFont* m_diamondLabel = nullptr;
    engine::MenuItem* m_claimButton = nullptr;
};
