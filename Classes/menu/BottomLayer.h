#pragma once

#include "frame/UILayer.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class BackgroundLayer;

// The hub's bottom bar: seven buttons that open the hub's other screens (rank, profile, weapon,
// daily tasks, prize wheel, mail, settings) and four blinking "new" badges. Like the top bar it
// claims only touches on its buttons.
class BottomLayer : public UILayer {
public:
    static constexpr float HEIGHT = 90.f;
    static constexpr float BADGE_FADE_IN = 0.4f;
    static constexpr float BADGE_FADE_OUT = 0.3f;

    static BottomLayer* create();
    bool init() override;

    bool onTouchBegan(engine::Touch* touch) override;

    // The four badges from their tests.
    void checkNewVisible();

    // A claimable row of the achievement list: a gun at its last level, a kills achievement
    // reached or a buff unlocked, whose reward is not claimed yet.
    static bool isProfileNewVisible();
    static bool isWeaponNewVisible();
    // Only the three cash tasks light the badge.
    static bool isDailyNewVisible();
    // An unread mail (personal or from the administrators) or a pending friend request.
    static bool isMailNewVisible();
    // The gun index the weapon button opens the panel on: with the weapon badge on, the first
    // gun whose unlock level is the player's level; else -1.
    static int weaponButtonGunIndex();

    engine::MenuItem* getMailButton() const { return m_mailButton; }
    engine::MenuItem* getRankButton() const { return m_rankButton; }
    engine::MenuItem* getLotteryButton() const { return m_lotteryButton; }
    engine::MenuItem* getDailyButton() const { return m_dailyButton; }
    engine::MenuItem* getWeaponButton() const { return m_weaponButton; }
    engine::MenuItem* getProfileButton() const { return m_profileButton; }
    engine::MenuItem* getSettingsButton() const { return m_settingsButton; }
    engine::Sprite* getProfileBadge() const { return m_profileBadge; }
    engine::Sprite* getWeaponBadge() const { return m_weaponBadge; }
    engine::Sprite* getDailyBadge() const { return m_dailyBadge; }
    engine::Sprite* getMailBadge() const { return m_mailBadge; }

private:
    bool addChildItems();
    engine::MenuItem* makeButton(const char* icon, float iconX, float iconY, const char* text,
                                 engine::SEL_MenuHandler handler);
    engine::Sprite* makeBadge(engine::MenuItem* button);
    BackgroundLayer* hub() const;

    void rankCallback(engine::Ref* sender);
    void profileCallback(engine::Ref* sender);
    void weaponCallback(engine::Ref* sender);
    void dailyCallback(engine::Ref* sender);
    void lotteryCallback(engine::Ref* sender);
    void mailCallback(engine::Ref* sender);
    void settingCallback(engine::Ref* sender);
    // What the weapon button does, without its click.
    void openWeapon();

    // Children.
    engine::Sprite* m_background = nullptr;
    engine::MenuItem* m_mailButton = nullptr;
    engine::MenuItem* m_rankButton = nullptr;
    engine::MenuItem* m_lotteryButton = nullptr;
    engine::MenuItem* m_dailyButton = nullptr;
    engine::MenuItem* m_weaponButton = nullptr;
    engine::MenuItem* m_profileButton = nullptr;
    engine::MenuItem* m_settingsButton = nullptr;
    engine::Sprite* m_profileBadge = nullptr;
    engine::Sprite* m_weaponBadge = nullptr;
    engine::Sprite* m_dailyBadge = nullptr;
    engine::Sprite* m_mailBadge = nullptr;
};
