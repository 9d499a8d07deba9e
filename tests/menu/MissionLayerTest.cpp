#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTest.h"
#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/LocalizationManager.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/SoundPlayer.h"
#include "menu/BackgroundLayer.h"
#include "menu/BattleStart.h"
#include "menu/EquipLayer.h"
#include "menu/MenuButton.h"
#include "menu/MissionLayer.h"
#include "menu/UILoadingLayer.h"
#include "menu/UIScene.h"

namespace {

class MissionLayerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        seasonedProfile();
    }
    MissionLayer* openBriefing(int marker) {
        tapNode(hub()->getMissionMarkers()[static_cast<std::size_t>(marker)]);
        settle();
        return hub()->getMissionLayer();
    }
    static int litStars(const MissionLayer* briefing) {
        int lit = 0;
        for (int i = 0; i < MissionLayer::STAR_COUNT; ++i)
            lit += briefing->getStar(i)->isFrameDisplayed(briefing->getLitStarFrame()) ? 1 : 0;
        return lit;
    }
};

// One lit star for difficulties 0 and 1, two for 2 and 3, three for a boss of difficulty 4; the
// lit ones come first.
TEST_F(MissionLayerTest, TheStarsFollowTheDifficulty) {
    offerMissions(
        {{MT_RESCUE, 0, 0}, {MT_RESCUE, 1, 1}, {MT_SURVIVE, 2, 2}, {MT_SURVIVE, 3, 3}, {MT_BOSS, 4, 4}});
    setInt(SaveKeys::MISSION_COUNT, 10);  // the boss marker shows
    ASSERT_NE(launch(), nullptr);
    const int expected[] = {1, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        MissionLayer* briefing = openBriefing(i);
        ASSERT_NE(briefing, nullptr);
        EXPECT_EQ(litStars(briefing), expected[i]);
        for (int s = 0; s < MissionLayer::STAR_COUNT; ++s)
            EXPECT_TRUE(briefing->getStar(s)->isFrameDisplayed(
                s < expected[i] ? briefing->getLitStarFrame() : briefing->getGreyStarFrame()));
        back();
        settle();
        ASSERT_EQ(hub()->getMissionLayer(), nullptr);
    }
}

// The title and description by type, the battle scene's picture, and the two rewards as the
// mission has them.
TEST_F(MissionLayerTest, TheBriefingShowsTheMission) {
    offerMissions({{MT_RESCUE, 1, 2, 3}, {MT_SURVIVE, 2, 4, 5}, {MT_BOSS, 4, 6, 1}});
    setInt(SaveKeys::MISSION_COUNT, 10);
    ASSERT_NE(launch(), nullptr);
    LocalizationManager* texts = LocalizationManager::getInstance();
    const char* titles[] = {"mission_rescue", "mission_survive", "mission_boss"};
    const char* descriptions[] = {"mission_description_rescue", "mission_description_survive",
                                  "mission_description_boss"};
    const int scenes[] = {3, 5, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MissionLayer* briefing = openBriefing(i);
        ASSERT_NE(briefing, nullptr);
        BaseMission* mission = MissionManager::getInstance().getMissionByIndex(i);
        EXPECT_EQ(briefing->getMissionIndex(), i);
        EXPECT_EQ(briefing->getTitleLabel()->getString(), texts->getLocalizedString(titles[i]));
        EXPECT_EQ(briefing->getDescriptionLabel()->getString(), texts->getLocalizedString(descriptions[i]));
        EXPECT_TRUE(briefing->getScenePicture()->isFrameDisplayed(briefing->getSceneFrame(scenes[i])));
        EXPECT_EQ(briefing->getCashLabel()->getString(), std::to_string(mission->getCashReward()));
        EXPECT_EQ(briefing->getDiamondLabel()->getString(), std::to_string(mission->getCoinReward()));
        EXPECT_GT(mission->getCashReward(), 0);
        tapNode(briefing->getCloseButton());
        settle();
        ASSERT_EQ(hub()->getPanel(), PANEL_MAP);
    }
}

// The second marker's mission becomes the current one, whatever its place on the map; accepting
// also makes the next battle a mission after a VS battle was set up.
TEST_F(MissionLayerTest, AcceptingTheSecondMarkerMakesTheSecondMissionCurrent) {
    offerMissions({{MT_RESCUE, 1, 5}, {MT_SURVIVE, 1, 0}});
    ASSERT_NE(launch(), nullptr);
    GameData::setBattleGame(true);
    MissionLayer* briefing = openBriefing(1);
    ASSERT_NE(briefing, nullptr);
    EXPECT_FALSE(GameData::isVSGame());
    tapNode(briefing->getAcceptButton());
    settle();
    EXPECT_EQ(MissionManager::getInstance().getCurrentMissionIndex(), 1u);
    EXPECT_EQ(GameData::getCurrentMission(), MissionManager::getInstance().getMissionByIndex(1));
    EXPECT_EQ(hub()->getPanel(), PANEL_EQUIP);
}

// The briefing sits 30 lower when no banner shows (the player paid, or no advertisement is
// loaded).
TEST_F(MissionLayerTest, TheBriefingSitsLowerWithoutABanner) {
    offerMissions({{MT_RESCUE, 1, 2}});
    ASSERT_NE(launch(), nullptr);
    for (bool adLoaded : {false, true}) {
        SCOPED_TRACE(adLoaded);
        GameData::s_isAdLoaded = adLoaded;
        MissionLayer* briefing = openBriefing(0);
        ASSERT_NE(briefing, nullptr);
        const float middle = hub()->getContentSize().height / 2.f;
        EXPECT_FLOAT_EQ(briefing->getPositionY(), middle + (adLoaded ? 0.f : -30.f));
        back();
        settle();
    }
    GameData::s_isAdLoaded = false;
}

// From the marker to the battle and back: accept, start (which clears the mission shots, stops
// the menu music and replaces the menu with the battle scene), and the battle's quit hands the
// menu back through the loading screen to a new hub.
TEST_F(MissionLayerTest, FromAMarkerToTheBattleAndBack) {
    offerMissions({{MT_RESCUE, 1, 2, 4}});
    ASSERT_NE(launch(), nullptr);
    MissionLayer* briefing = openBriefing(0);
    ASSERT_NE(briefing, nullptr);
    tapNode(briefing->getAcceptButton());
    settle();
    EquipLayer* loadout = hub()->getEquipLayer();
    ASSERT_NE(loadout, nullptr);
    GunData* gun = GameData::getSelectedGunOne();
    audio().clearCalls();
    tapNode(loadout->getStartButton());
    engine::Scene* next = engine::Director::getInstance()->getNextScene();
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(next->getChildren().empty());
    EXPECT_NE(dynamic_cast<GameScene*>(next->getChildren().front()), nullptr) << "the battle scene is next";
    EXPECT_EQ(audio().callsOf("stopMusic").size(), 1u);
    if (gun) EXPECT_EQ(gun->getMissionBulletUsedCount(), 0);

    // The battle ends with the player's quit.
    BackgroundLayer* old = hub();
    GameData::setBgPosition(engine::Vec2(-5.f, 0.f));
    UIScene* menu = UIScene::createUI(-1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLoadingLayer()->getSceneType(), 4);
    engine::Director::getInstance()->replaceScene(menu);
    for (int i = 0; i < 40 && !menu->getHub(); ++i)
        frame();
    ASSERT_NE(menu->getHub(), nullptr);
    EXPECT_NE(menu->getHub(), old);
    EXPECT_EQ(GameData::s_backgroundLayer, menu->getHub());
    EXPECT_EQ(menu->getHub()->getPanel(), PANEL_MAP);
    EXPECT_EQ(audio().callsOf("playMusic").back().path, "Audio/ui_bg.ogg");
}

}  // namespace
