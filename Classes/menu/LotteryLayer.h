#pragma once

#include <memory>

#include "data/LotteryManager.h"
#include "frame/Random.h"
#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class LayerColor;
class MenuItem;
class Sprite;
}  // namespace engine

// The prize wheel: eight prizes around a board and an arrow that turns for six seconds onto the
// prize drawn beforehand. The first spin each day is free, each further one costs 10 diamonds; a
// player short of them is offered the smallest diamond pack, whose purchase spins the wheel. The
// prize is credited when the arrow stops and shown in a prize popup. While the arrow turns the
// hub refuses Back and the store, and the wheel refuses Back itself.
class LotteryLayer : public UILayer {
public:
    static constexpr int SECTOR_COUNT = LotteryManager::SECTOR_COUNT;
    static constexpr int SPIN_PRICE = 10;  // diamonds
    static constexpr int REMIND_TAG = 3333;
    static constexpr int OFFER_TYPE = 5;  // the smallest diamond pack
    static constexpr int OFFER_Z = 100;
    static constexpr float SPIN_TIME = 6.f;
    // Degrees, clockwise, 0 with the arrow pointing up.
    static const int m_stopAngles[SECTOR_COUNT];
    // Each sector's random overshoot stays within this many degrees.
    static const int m_deltaAngles[SECTOR_COUNT];

    static LotteryLayer* create();
    bool init() override;

    // The spin button, and what the money-shortage offer runs again once its pack is bought.
    void spinCallback(engine::Ref* sender);
    void backBtnCallback(engine::Ref* sender);
    bool onKeyBackClicked() override;
    // The go text on a free spin, else the price.
    void refreshFreeVisible();
    // The sum of the weights of sectors 0 to n.
    int getRewardProbability(int n) const;
    // A sector drawn from the wheel's generator.
    int getRewardIndex();
    // The turn that brings the arrow from the last stop onto the sector, plus a random overshoot
    // (kept for the final slide back).
    int getStopAngle(int sector);
    // The end of a spin: the prize is credited and shown.
    void addReward(int sector);
    void showRemind(int kind, int sector);
    void hideRemind();

    bool isSpinning() const { return m_spinning; }
    int getLastStopAngle() const { return m_lastStopAngle; }
    int getLastOvershoot() const { return m_lastOvershoot; }
    // Seeded when the wheel is made; tests seed it again.
    Random& getRandom() { return *m_random; }
    engine::Node* getArrowHolder() const { return m_arrowHolder; }
    engine::MenuItem* getSpinButton() const { return m_spinButton; }
    engine::MenuItem* getBackButton() const { return m_backButton; }
    engine::LabelBMFont* getGoLabel() const { return m_goLabel; }
    engine::Sprite* getPriceIcon() const { return m_priceIcon; }
    engine::LabelBMFont* getPriceLabel() const { return m_priceLabel; }
    engine::LayerColor* getPrizeCover() const { return m_prizeCover; }

private:
    bool addChildItems();
    engine::Node* makeSector(int sector);
    void openOffer(engine::Ref* button);

    bool m_spinning = false;
    bool m_offerOpening = false;
    int m_lastStopAngle = 0;
    int m_lastOvershoot = 0;
    std::unique_ptr<Random> m_random;

    // Children (the offer is the hub's).
    engine::Sprite* m_board = nullptr;
    engine::Node* m_arrowHolder = nullptr;
    engine::MenuItem* m_spinButton = nullptr;
    engine::MenuItem* m_backButton = nullptr;
    engine::LabelBMFont* m_goLabel = nullptr;
    engine::Sprite* m_priceIcon = nullptr;
    engine::LabelBMFont* m_priceLabel = nullptr;
    engine::LayerColor* m_prizeCover = nullptr;
};
