#pragma once

#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class ScaleMenuItemSprite;
class UIGun;

// The level-up reward after the mission result: it pays the new level's cash and diamonds and
// shows what the level unlocks (a gun the player does not own yet, a buff with three free uses,
// or armour), then leaves the battle: to the weapon panel on the new gun, or to the plain hub.
// Everything is credited when it is built; its buttons only leave.
class GameRewardLayer : public UILayer {
public:
    static constexpr int FREE_USES = 3;

    static GameRewardLayer* create();
    bool init() override;

    void closeCallback(engine::Ref* sender);
    void checkCallback(engine::Ref* sender);
    // Leaves for the plain hub.
    void showUI();

    int getLevel() const { return m_level; }
    int getCash() const { return m_cash; }
    int getDiamonds() const { return m_diamonds; }
    // The gun unlocked at this level (0: none), and whether it is shown (not owned yet).
    int getGun() const { return m_gun; }
    bool isNewGun() const { return m_newGun; }
    // The buff unlocked at this level, -1 for none.
    int getBuff() const { return m_buff; }
    bool isArmourUnlocked() const { return m_armour; }
    engine::Scale9Sprite* getPanel() const { return m_panel; }
    engine::LabelBMFont* getButtonLabel() const { return m_buttonLabel; }
    ScaleMenuItemSprite* getCloseButton() const { return m_closeButton; }
    ScaleMenuItemSprite* getBottomButton() const { return m_bottomButton; }
    UIGun* getShowcase() const { return m_showcase; }
    engine::Sprite* getUnlockIcon() const { return m_unlockIcon; }

protected:
    ~GameRewardLayer() override;

private:
    bool addChildItems();
    void layout();
    void layoutRewardRow(float cashIconX, float cashX, float diamondIconX, float diamondX);
    void leaveAnimated();

    // Children.
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_titlePlate = nullptr;
    engine::LabelBMFont* m_title = nullptr;
    ScaleMenuItemSprite* m_closeButton = nullptr;
    engine::Scale9Sprite* m_panel = nullptr;
    engine::Scale9Sprite* m_divider = nullptr;
    engine::LabelBMFont* m_rewardCaption = nullptr;
    engine::Sprite* m_cashIcon = nullptr;
    engine::LabelBMFont* m_cashLabel = nullptr;
    engine::Sprite* m_diamondIcon = nullptr;
    engine::LabelBMFont* m_diamondLabel = nullptr;
    engine::Sprite* m_rewardIcon = nullptr;  // the unlocked buff's or armour's icon in the reward row
    engine::LabelBMFont* m_freeUses = nullptr;
    engine::LabelBMFont* m_unlockCaption = nullptr;
    UIGun* m_showcase = nullptr;             // retained; a child only when the gun is new
    engine::Sprite* m_unlockIcon = nullptr;  // the same icon in the unlock row
    ScaleMenuItemSprite* m_bottomButton = nullptr;
    engine::LabelBMFont* m_buttonLabel = nullptr;

    int m_level = 0;
    int m_cash = 0;
    int m_diamonds = 0;
    int m_gun = 0;
    int m_buff = -1;
    bool m_newGun = false;
    bool m_armour = false;
    bool m_leaving = false;
};
