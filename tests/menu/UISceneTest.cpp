#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "battle/scene/GameBackground.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/director/Director.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/ResourceManager.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/CoverLayer.h"
#include "menu/UILoadingLayer.h"
#include "menu/UIScene.h"
#include "menu/WeaponLayer.h"
#include "vs/BattleMission.h"

namespace {

using engine::Director;

class UISceneTest : public MenuTest {
protected:
    // Every name of the two load lists, in list order: the sheets, then the pictures.
    static std::vector<std::string> waiting(const UIScene* scene) {
        std::vector<std::string> names = scene->getWaitingSheets();
        names.insert(names.end(), scene->getWaitingTextures().begin(), scene->getWaitingTextures().end());
        return names;
    }
    // What leaves the lists from one frame to the next, with the progress the screen keeps.
    struct Load {
        std::string name;
        int progress;
    };
    // Runs frames until the hub is made, noting each frame's load; the frame of the hub is last.
    template <class Progress>
    std::vector<Load> watchLoading(UIScene* scene, Progress progress) {
        std::vector<Load> loads;
        for (int i = 0; i < 40 && !scene->getHub(); ++i) {
            const std::vector<std::string> before = waiting(scene);
            frame();
            const std::vector<std::string> after = waiting(scene);
            Load load{"", progress()};
            for (const std::string& name : before)
                if (std::find(after.begin(), after.end(), name) == after.end()) load.name = name;
            loads.push_back(load);
        }
        return loads;
    }
    // The battle ends: the menu after it, as the battle hands it to the director.
    UIScene* returnFromBattle(int code) {
        UIScene* scene = UIScene::createUI(code);
        Director::getInstance()->replaceScene(scene);
        return scene;
    }
};

// The start-up order: the shared sheet, the common sheets from 5 down to 1, the gun sheets from 16
// down to 1, the panels' backdrop and the map tiles from 6 down to 1; one file per frame, the
// progress 26 minus what waits (-2 after the first), and the hub on the frame after the last file.
TEST_F(UISceneTest, StartUpLoadsOneFilePerFrameInOrderThenShowsTheHub) {
    setFrameSize(1024, 614);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
    frame();
    UIScene* scene = menuScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getCover(), nullptr);
    std::vector<std::string> order = {"Images/plist/ui_shared"};
    for (int i = 5; i >= 1; --i)
        order.push_back("Images/plist/ui_common_0" + std::to_string(i));
    for (int i = 16; i >= 1; --i)
        order.push_back((i < 10 ? "Images/ui_gun/gun_0" : "Images/ui_gun/gun_") + std::to_string(i));
    order.push_back("Images/ui/layer_bg.jpg");
    for (int i = 6; i >= 1; --i)
        order.push_back("Images/ui/ui_bg0" + std::to_string(i) + ".jpg");
    // The scene's first frame starts the cover; from the next one a file a frame.
    ASSERT_EQ(waiting(scene).size(), order.size());
    CoverLayer* cover = scene->getCover();
    const std::vector<Load> loads = watchLoading(scene, [cover] { return cover->getProgress(); });
    ASSERT_EQ(loads.size(), order.size() + 1);  // 29 files, then the frame of the hub
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loads[i].name, order[i]);
        EXPECT_EQ(loads[i].progress, static_cast<int>(i) - 2);
    }
    EXPECT_EQ(loads.back().name, "");
    EXPECT_NE(scene->getHub(), nullptr);
    EXPECT_EQ(scene->getHub()->getCode(), -1);
    EXPECT_EQ(scene->getHub()->getZOrder(), -1);
    // The shared sheet stays for the whole run; the others belong to the scene.
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isAtlasLoaded("Images/plist/ui_shared.plist"));
    EXPECT_EQ(ResourceManager::getInstance()->plistCount("Images/plist/ui_shared.plist"), 0);
    EXPECT_EQ(ResourceManager::getInstance()->plistCount("Images/plist/ui_common_01.plist"), 1);
    // The cover slides out and goes.
    ASSERT_NE(scene->getCover(), nullptr);
    frames(20);
    EXPECT_EQ(scene->getCover(), nullptr);
}

// After a battle the loading screen reloads everything but the shared sheet: 28 files, from -2.
TEST_F(UISceneTest, AfterABattleTheLoadingScreenReloadsAllButTheSharedSheet) {
    seasonedProfile();
    ASSERT_NE(launch(), nullptr);
    UIScene* scene = returnFromBattle(-1);
    ASSERT_NE(scene->getLoadingLayer(), nullptr);
    const std::vector<std::string> names = waiting(scene);
    EXPECT_EQ(names.size(), 28u);
    EXPECT_EQ(std::find(names.begin(), names.end(), UIScene::SHARED_SHEET), names.end());
    UILoadingLayer* loading = scene->getLoadingLayer();
    std::vector<int> progress;
    for (int i = 0; i < 40 && !scene->getHub(); ++i) {
        frame();
        if (!scene->getHub()) progress.push_back(loading->getProgress());
    }
    ASSERT_NE(scene->getHub(), nullptr);
    // One file a frame from -2 up to 26, then the hub.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), UIScene::PRELOAD_DONE);
    EXPECT_EQ(progress.size(), 28u + (progress.front() == -1 ? 0u : 1u));
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i] - progress[i - 1], 1);
    frames(20);
    EXPECT_EQ(scene->getLoadingLayer(), nullptr);
}

// The loading screen after a battle shows the battle's own picture where the battle left it; with
// no mission left it shows the first scene.
TEST_F(UISceneTest, AfterABattleTheLoadingScreenShowsTheBattlesPictureWhereItEnded) {
    seasonedProfile();
    ASSERT_NE(launch(), nullptr);
    BaseMission* mission = MissionManager::getInstance().getMissionByIndex(0);
    ASSERT_NE(mission, nullptr);
    GameData::setCurrentMission(mission);
    GameData::setBgPosition(engine::Vec2(-300.f, -120.f));
    UIScene* scene = returnFromBattle(-1);
    auto* background = dynamic_cast<GameBackground*>(scene->getLoadingLayer()->getBackground());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getSceneType(), mission->getSceneType());
    EXPECT_EQ(background->getPosition(), engine::Vec2(-300.f, -120.f));

    GameData::setCurrentMission(nullptr);
    auto* first = dynamic_cast<GameBackground*>(UIScene::createUI(-1)->getLoadingLayer()->getBackground());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSceneType(), ST_COUNTRY_NIGHT);
}

// The codes a battle returns with: -1 and -2 the plain hub, n >= 0 the hub on the weapon panel at
// gun index n, at once, or after the story dialogue of a newly reached area.
struct ReturnCase {
    int code;
    bool newArea;
    int panel;
};

class ReturnCodeTest : public UISceneTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnCodeTest, ChoosesThePlainHubOrTheWeaponPanel) {
    const ReturnCase& c = GetParam();
    seasonedProfile();
    if (c.newArea) {
        setInt(MissionManager::KEY_GAME_MISSION_AREA, 1);
        setInt(SaveKeys::MISSION_COUNT, 30);
    }
    ASSERT_NE(launch(), nullptr);
    // Area 1's dialogue played at this start; the new hub plays it again only while it is not
    // stored as finished.
    if (c.newArea) setBool(SaveKeys::SECOND_AREA_DIALOG, false);
    UIScene* scene = returnFromBattle(c.code);
    for (int i = 0; i < 40 && !scene->getHub(); ++i)
        frame();
    BackgroundLayer* made = scene->getHub();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getCode(), c.code < 0 ? -1 : c.code);
    if (c.newArea) {
        // The weapon panel waits for the dialogue's end.
        EXPECT_TRUE(made->isPlayingDialog());
        EXPECT_TRUE(made->isWeaponDeferred());
        EXPECT_EQ(made->getWeaponLayer(), nullptr);
        // The dialogue is told until the player taps it away.
        frame();
        tap(engine::Vec2(512.f, 307.f));
    }
    settle();
    EXPECT_EQ(made->getPanel(), c.panel);
    if (c.panel == PANEL_WEAPON) {
        ASSERT_NE(made->getWeaponLayer(), nullptr);
        EXPECT_EQ(made->getWeaponLayer()->getCurrentIndex(), 3);
        EXPECT_FALSE(made->isWeaponDeferred());
    } else {
        EXPECT_EQ(made->getWeaponLayer(), nullptr);
    }
    if (c.newArea) EXPECT_TRUE(Player::isSecondAreaDialogFinished());
}

INSTANTIATE_TEST_SUITE_P(Codes, ReturnCodeTest,
                         ::testing::Values(ReturnCase{-1, false, PANEL_MAP}, ReturnCase{-2, false, PANEL_MAP},
                                           ReturnCase{3, false, PANEL_WEAPON},
                                           ReturnCase{3, true, PANEL_WEAPON}),
                         [](const ::testing::TestParamInfo<ReturnCase>& info) {
                             const int code = info.param.code;
                             return (code < 0 ? "Minus" + std::to_string(-code) : std::to_string(code)) +
                                    (info.param.newArea ? "InANewArea" : "");
                         });

// The loading screen is made while the battle scene still runs: it shows the ended battle's
// scene where the battle left its background. Without a mission (the battle was left already)
// the first scene stands in. A VS battle's mission goes once the menu is loaded.
TEST_F(UISceneTest, TheLoadingScreenShowsTheBattlesSceneAndEndsTheVsMission) {
    offerMissions({{MT_RESCUE, 1, 2, 4}});
    seasonedProfile();
    ASSERT_NE(launch(), nullptr);
    GameData::setCurrentMission(MissionManager::getInstance().getMissionByIndex(0));
    GameData::setBgPosition(engine::Vec2(-40.f, -12.f));
    UIScene* scene = returnFromBattle(-1);
    ASSERT_NE(scene->getLoadingLayer(), nullptr);
    EXPECT_EQ(scene->getLoadingLayer()->getSceneType(), 4);
    EXPECT_EQ(scene->getLoadingLayer()->getBackground()->getPosition(), engine::Vec2(-40.f, -12.f));

    GameData::setCurrentMission(nullptr);
    scene = returnFromBattle(-1);
    EXPECT_EQ(scene->getLoadingLayer()->getSceneType(), 0);

    GameData::initBattleMission();
    ASSERT_TRUE(GameData::isVSGame());
    ASSERT_EQ(GameData::getCurrentMission(), GameData::getBattleMission());
    scene = returnFromBattle(-1);
    EXPECT_EQ(scene->getLoadingLayer()->getSceneType(),
              static_cast<int>(GameData::getBattleMission()->getSceneType()));
    for (int i = 0; i < 40 && !scene->getHub(); ++i)
        frame();
    ASSERT_NE(scene->getHub(), nullptr);
    EXPECT_EQ(GameData::getBattleMission(), nullptr);
}

// Leaving the menu scene drops what it owns: the scene's sheets and the seven pictures leave the
// engine's caches; the shared sheet stays.
TEST_F(UISceneTest, LeavingTheMenuDropsItsPicturesAndSheets) {
    seasonedProfile();
    ASSERT_NE(launch(), nullptr);
    const std::vector<std::string> pictures = menuScene()->getDropTextures();
    ASSERT_EQ(pictures.size(), 7u);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const std::string& name : pictures)
        EXPECT_NE(cache->textureForKey(name), nullptr) << name;
    Director::getInstance()->replaceScene(engine::Scene::create());
    frame();
    for (const std::string& name : pictures)
        EXPECT_EQ(cache->textureForKey(name), nullptr) << name;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_FALSE(frames->isAtlasLoaded("Images/plist/ui_common_01.plist"));
    EXPECT_FALSE(frames->isAtlasLoaded("Images/ui_gun/gun_16.plist"));
    EXPECT_TRUE(frames->isAtlasLoaded("Images/plist/ui_shared.plist"));
    EXPECT_EQ(GameData::s_backgroundLayer, nullptr);
}

// The menu's sheets are all loaded at once, so a frame name listed in two of them would show one
// sheet's picture where a screen laid itself out for the other's size.
TEST_F(UISceneTest, NoFrameNameIsListedInTwoOfTheMenusSheets) {
    setFrameSize(1024, 614);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
    frame();
    UIScene* scene = menuScene();
    ASSERT_NE(scene, nullptr);
    const std::vector<std::string>& sheets = scene->getWaitingSheets();
    ASSERT_FALSE(sheets.empty());
    std::ifstream catalogue(std::string(BC_SOURCE_DIR) + "/resources/frames.txt");
    ASSERT_TRUE(catalogue.is_open());
    std::map<std::string, std::vector<std::string>> sheetsOf;
    for (std::string line; std::getline(catalogue, line);) {
        std::istringstream fields(line);
        std::string name, atlas;
        if (!(fields >> name >> atlas) || name[0] == '#') continue;
        if (std::find(sheets.begin(), sheets.end(), atlas) != sheets.end()) sheetsOf[name].push_back(atlas);
    }
    EXPECT_GT(sheetsOf.size(), 100u);
    for (const auto& [name, atlases] : sheetsOf)
        EXPECT_EQ(atlases.size(), 1u) << name << " is in " << atlases.front() << " and " << atlases.back();
}

}  // namespace
