#pragma once

#include "frame/EmptyLayer.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class ProfileAchievementLayer;
class ProfilePlayerLayer;

// The profile screen: a column of three tabs on the left for the player page, the achievement
// list and the gift-code dialog, a back button, and the page on screen, which slides in from the
// right. The tab of the page shown is disabled.
class ProfileLayer : public EmptyLayer {
public:
    static constexpr int PAGE_Z = 5;
    static constexpr int FRAME_Z = 10;
    static constexpr int DIALOG_Z = 50;
    static constexpr float PAGE_SLIDE_TIME = 0.2f;

    static ProfileLayer* create();
    bool init() override;

    // The achievement tab's effect, its click included.
    void showAchievement();
    // The achievement tab's badge follows the profile badge's rule.
    void checkNewVisible();

    // The screens' height: the scaled design height on a screen that needs height scaling, else
    // the design height; the pages and the list take it less the top bar.
    static float screenHeight();
    // Within 0.1 of 4:3, or of 16:9.
    static bool isNearlyFourByThree();
    static bool isNearlySixteenByNine();

    ProfilePlayerLayer* getPlayerPage() const { return m_playerPage; }
    ProfileAchievementLayer* getAchievementPage() const { return m_achievementPage; }
    engine::Sprite* getTabFrame() const { return m_frame; }
    engine::MenuItem* getProfileTab() const { return m_profileTab; }
    engine::MenuItem* getAchievementTab() const { return m_achievementTab; }
    engine::MenuItem* getExchangeButton() const { return m_exchangeButton; }
    engine::MenuItem* getBackButton() const { return m_backButton; }
    engine::Sprite* getAchievementBadge() const { return m_badge; }

private:
    bool addChildItems();
    engine::MenuItem* makeTab(const char* textKey, float y, engine::SEL_MenuHandler handler);
    // Puts a page in from the right and places the tab frame for the screen's shape.
    void slideInPage(engine::Node* page);
    void profileCallback(engine::Ref* sender);
    void achievementCallback(engine::Ref* sender);
    void exchangeCodeCallback(engine::Ref* sender);
    void backCallback(engine::Ref* sender);

    // Children.
    engine::Sprite* m_frame = nullptr;
    engine::MenuItem* m_profileTab = nullptr;
    engine::MenuItem* m_achievementTab = nullptr;
    engine::MenuItem* m_exchangeButton = nullptr;
    engine::MenuItem* m_backButton = nullptr;
    engine::Sprite* m_badge = nullptr;
    ProfilePlayerLayer* m_playerPage = nullptr;
    ProfileAchievementLayer* m_achievementPage = nullptr;
};
