#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/MenuItem.h"
#include "frame/Preferences.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/MissionLayer.h"
#include "menu/TopLayer.h"
#include "menu/UIBackground.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "vs/MultiLockedLayer.h"

namespace {

using engine::Vec2;
using testing_support::near;

class WorldMapTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        seasonedProfile();
    }
    // Opens the given area for a player who has played enough missions for it.
    void reachArea(int area) {
        static const int PLAYED[] = {0, 30, 70, 130};
        setInt(MissionManager::KEY_GAME_MISSION_AREA, area);
        setInt(SaveKeys::MISSION_COUNT, PLAYED[area]);
        // Its story dialogue is behind the player.
        setBool(SaveKeys::SECOND_AREA_DIALOG, true);
        setBool("prefs_key_third_area_dialog", true);
        setBool("prefs_key_fourth_area_dialog", true);
    }
    engine::Node* mapNode() const { return hub()->getMapNode(); }
};

// Dragging never shows anything beyond the picture: its left and bottom edges stop at the screen's
// left and bottom, its right and top edges at the screen's right and top; on a squarer screen the
// map is scaled up with the height.
struct EdgeCase {
    float width, height;
    Vec2 lowest;  // the scaled screen minus the scaled map
};

class MapEdgeTest : public WorldMapTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(MapEdgeTest, TheMapStopsAtTheScreensEdges) {
    const EdgeCase& c = GetParam();
    ASSERT_NE(launch(c.width, c.height), nullptr);
    BackgroundLayer* h = hub();
    h->moveBackground(10000.f, 10000.f);
    EXPECT_EQ(mapNode()->getPosition(), Vec2(0.f, 0.f));
    h->moveBackground(-10000.f, -10000.f);
    EXPECT_TRUE(near(mapNode()->getPosition(), c.lowest, 0.5f));
    h->moveBackground(10000.f, 0.f);
    EXPECT_TRUE(near(mapNode()->getPosition(), Vec2(0.f, c.lowest.y), 0.5f));
    h->moveBackground(-10000.f, 10000.f);
    EXPECT_TRUE(near(mapNode()->getPosition(), Vec2(c.lowest.x, 0.f), 0.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MapEdgeTest,
    ::testing::Values(EdgeCase{1024, 614, Vec2(1024 - 2688, 614 - 768)},
                      // Scaled up by the height scale 768 / 614.
                      EdgeCase{1024, 768, Vec2(1024 - 2688 * 768 / 614.f, 768 - 768 * 768 / 614.f)}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) {
        return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
    });

// The hub opens on the area the player has reached: its centre as near the screen's middle as the
// edges allow.
class MapAreaTest : public WorldMapTest, public ::testing::WithParamInterface<std::pair<int, Vec2>> {};

TEST_P(MapAreaTest, TheMapOpensOnTheCurrentArea) {
    const auto& [area, expected] = GetParam();
    reachArea(area);
    ASSERT_NE(launch(), nullptr);
    EXPECT_EQ(hub()->getCurrentArea(), area);
    EXPECT_EQ(mapNode()->getPosition(), expected);
    EXPECT_EQ(hub()->getEntryMapPosition(), expected);
}

INSTANTIATE_TEST_SUITE_P(Areas, MapAreaTest,
                         ::testing::Values(std::make_pair(0, Vec2(0, -85)), std::make_pair(1, Vec2(-574, 0)),
                                           std::make_pair(2, Vec2(-770, -154)),
                                           std::make_pair(3, Vec2(-1664, -85))),
                         [](const ::testing::TestParamInfo<std::pair<int, Vec2>>& info) {
                             return "Area" + std::to_string(info.param.first);
                         });

// Markers: the colour and caption by difficulty and type, at the area's place of the mission's
// position index, tagged with the mission's list position; a boss waits behind the others while
// fewer than three missions have been played.
TEST_F(WorldMapTest, MarkersShowTheOfferedMissions) {
    offerMissions({{MT_RESCUE, 0, 2}, {MT_SURVIVE, 3, 5}, {MT_RESCUE, 2, 0}, {MT_BOSS, 4, 6}});
    setInt(SaveKeys::MISSION_COUNT, 2);
    ASSERT_NE(launch(), nullptr);
    const std::vector<engine::MenuItem*>& markers = hub()->getMissionMarkers();
    ASSERT_EQ(markers.size(), 4u);
    struct Want {
        int position;
        const char* colour;  // the marker picture the instance shows, or null for none
        const char* caption;
        bool visible;
    };
    const Want want[] = {{2, nullptr, "mission_rescue_easy.png", true},
                         {5, "mission_yellow.png", "mission_survive_normal.png", true},
                         {0, "mission_yellow.png", "mission_rescue_normal.png", true},
                         {6, "mission_red.png", "mission_boss.png", false}};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(markers[i]->getTag(), static_cast<int>(i));
        EXPECT_EQ(markers[i]->getPosition(), BackgroundLayer::MISSION_POSITION[want[i].position]);
        EXPECT_FLOAT_EQ(markers[i]->getScale(), 1.2f);
        EXPECT_EQ(markers[i]->isVisible(), want[i].visible);
        EXPECT_TRUE(showsFrame(markers[i], want[i].caption));
        if (want[i].colour)
            EXPECT_TRUE(showsFrame(markers[i], want[i].colour));
        else
            EXPECT_TRUE(showsFrame(markers[i], "mission_marker.png"));
    }
    // The battle marker, in blue, at the area's battle place; no special marker yet.
    ASSERT_NE(hub()->getBattleMarker(), nullptr);
    EXPECT_TRUE(hub()->getBattleMarker()->isVisible());
    EXPECT_TRUE(showsFrame(hub()->getBattleMarker(), "mission_blue.png"));
    EXPECT_EQ(hub()->getBattleMarker()->getPosition(), BackgroundLayer::MULTIPLAYER_POSITION[0]);
    EXPECT_EQ(hub()->getSpecialMarker(), nullptr);
    EXPECT_EQ(hub()->getMarkerInstanceCount(), 5u);
}

TEST_F(WorldMapTest, TheBossShowsOnceThreeMissionsArePlayed) {
    offerMissions({{MT_RESCUE, 1, 2}, {MT_BOSS, 4, 6}});
    setInt(SaveKeys::MISSION_COUNT, 3);
    ASSERT_NE(launch(), nullptr);
    ASSERT_EQ(hub()->getMissionMarkers().size(), 2u);
    EXPECT_TRUE(hub()->getMissionMarkers()[1]->isVisible());
}

// While the first mission's tutorial runs the battle marker is hidden; from 235 missions played
// the special marker shows, and tapping it says that more is on its way.
TEST_F(WorldMapTest, TheBattleAndSpecialMarkers) {
    setBool(SaveKeys::GUIDE_MISSION, false);
    setInt(SaveKeys::MISSION_COUNT, 235);
    reachArea(3);
    setInt(SaveKeys::MISSION_COUNT, 235);
    ASSERT_NE(launch(), nullptr);
    EXPECT_FALSE(hub()->getBattleMarker()->isVisible());
    ASSERT_NE(hub()->getSpecialMarker(), nullptr);
    EXPECT_EQ(hub()->getSpecialMarker()->getPosition(), BackgroundLayer::SPECIAL_MISSION_POSITION);
    hub()->finishBattleIntroGuide();  // the mission tutorial's step away
    hub()->specialMissionCallback(hub()->getSpecialMarker());
    settle();
    ASSERT_NE(hub()->getMultiLockedLayer(), nullptr);
    EXPECT_EQ(hub()->getMultiLockedLayer()->getText(),
              "New missions are on their way. Wait for the next update!");
    EXPECT_EQ(hub()->getPanel(), PANEL_MULTI_LOCKED);
}

// Without the animation document the markers are still there and can be tapped.
TEST_F(WorldMapTest, WithoutTheDocumentTheMarkersStillOpenTheirBriefing) {
    const testing_support::TempDir overlay;
    // A document the loader refuses (no "flash" root), in front of the pack.
    std::filesystem::create_directories(overlay.path() + "/flash");
    std::ofstream(overlay.path() + "/flash/mission.xml") << "<other/>";
    engine::FileUtils::getInstance()->setSearchPaths({overlay.path(), BC_RESOURCE_DIR});
    offerMissions({{MT_RESCUE, 1, 2}});
    ASSERT_NE(launch(), nullptr);
    EXPECT_EQ(hub()->getMarkerInstanceCount(), 0u);
    ASSERT_EQ(hub()->getMissionMarkers().size(), 1u);
    tapNode(hub()->getMissionMarkers()[0]);
    settle();
    EXPECT_EQ(hub()->getPanel(), PANEL_MISSION);
}

// Fire and smoke: one emitter goes out per build of the map when the area's missions are due; a
// fire while fires burn, then the smoke. Area 0 has five fires and one smoke, area 3 four of each.
struct EmitterCase {
    int area;
    int firesOut, smogOut;  // stored before
    int level;              // the running mission level
    int firesAfter, smogAfter;
    int firesOutAfter, smogOutAfter;
};

class EmitterTest : public WorldMapTest, public ::testing::WithParamInterface<EmitterCase> {};

TEST_P(EmitterTest, PutsOutOneEmitterWhenDue) {
    const EmitterCase& c = GetParam();
    reachArea(c.area);
    offerMissions({{MT_RESCUE, 1, 2, 0, c.level}});
    setInt(BackgroundLayer::PREFS_KEY_REMOVE_FIRE_COUNT, c.firesOut);
    setInt(BackgroundLayer::PREFS_KEY_REMOVE_SMOG_COUNT, c.smogOut);
    setInt(BackgroundLayer::PREFS_KEY_MISSION_TOTAL_LEVEL, c.level);
    ASSERT_NE(launch(), nullptr);
    EXPECT_EQ(hub()->getFires().size(), static_cast<std::size_t>(c.firesAfter));
    EXPECT_EQ(hub()->getSmogs().size(), static_cast<std::size_t>(c.smogAfter));
    Preferences* preferences = Preferences::getInstance();
    EXPECT_EQ(preferences->getIntForKey(BackgroundLayer::PREFS_KEY_REMOVE_FIRE_COUNT, -1), c.firesOutAfter);
    EXPECT_EQ(preferences->getIntForKey(BackgroundLayer::PREFS_KEY_REMOVE_SMOG_COUNT, -1), c.smogOutAfter);
    // The emitters burn at their places, in the picture.
    const int first = c.firesOutAfter;
    if (!hub()->getFires().empty()) {
        EXPECT_EQ(hub()->getFires()[0]->getParent(), hub()->getMapPicture());
        EXPECT_EQ(hub()->getFires()[0]->getPosition(),
                  BackgroundLayer::FIRE_POSITION[c.area * BackgroundLayer::FIRE_SLOTS + first]);
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, EmitterTest,
                         ::testing::Values(
                             // Area 0, level 1 and one mission offered: nothing is due yet.
                             EmitterCase{0, 0, 0, 1, 5, 1, 0, 0},
                             // Level 6: (6 - 1 + 1) / 25 x 6 = 1.44, one emitter due: the first fire.
                             EmitterCase{0, 0, 0, 6, 4, 1, 1, 0},
                             // Two due but only one goes per build.
                             EmitterCase{0, 0, 0, 13, 4, 1, 1, 0},
                             // The five fires are out: the smoke goes.
                             EmitterCase{0, 5, 0, 25, 0, 0, 5, 1},
                             // Area 3 (local level 200 - 125 = 75 of 110): fires first...
                             EmitterCase{3, 2, 0, 200, 1, 4, 3, 0},
                             // ...then the smoke, even while two or more smoke emitters are left.
                             EmitterCase{3, 4, 0, 200, 0, 3, 4, 1}),
                         [](const ::testing::TestParamInfo<EmitterCase>& info) {
                             const EmitterCase& c = info.param;
                             return "Area" + std::to_string(c.area) + "Level" + std::to_string(c.level) +
                                    "FiresOut" + std::to_string(c.firesOut);
                         });

// Clouds: 4 to 8 groups of 1 to 3, each draw r in [0, 1) taken in order (the group count; per
// group its cloud count, x and y; per cloud its two speeds), and wrapped round the map's edges.
TEST_F(WorldMapTest, CloudsComeFromTheDrawsInOrderAndWrap) {
    ASSERT_NE(launch(), nullptr);
    Utils::seedRandom(4242);
    hub()->hideBackground();
    hub()->createBackground();
    Utils::seedRandom(4242);
    const auto r = [] { return static_cast<float>(Utils::randomFraction()); };
    const engine::Size size = mapNode()->getContentSize();
    const int groups = static_cast<int>(std::roundf(r() * 4.f)) + 4;
    const auto& made = hub()->getCloudGroups();
    ASSERT_EQ(made.size(), static_cast<std::size_t>(groups));
    for (int i = 0; i < groups; ++i) {
        SCOPED_TRACE(i);
        const int count = static_cast<int>(std::roundf(r() * 2.f)) + 1;
        const float x = r() * size.width;
        const float y = (r() + static_cast<float>(i)) * size.height / static_cast<float>(groups);
        ASSERT_EQ(made[i].size(), static_cast<std::size_t>(count));
        for (int j = 0; j < count; ++j) {
            const float speedX = r() * BackgroundLayer::CLOUD_MAX_SPEED;
            const float speedY = r() * BackgroundLayer::CLOUD_MAX_SPEED;
            EXPECT_FLOAT_EQ(made[i][j].speedX, speedX);
            EXPECT_FLOAT_EQ(made[i][j].speedY, speedY);
            EXPECT_TRUE(near(made[i][j].sprite->getPosition(), Vec2(x + 120.f * j, y), 0.01f));
            EXPECT_EQ(made[i][j].sprite->getParent(), mapNode());
            EXPECT_TRUE(showsFrame(made[i][j].sprite, j == 1 ? "cloud_02.png" : "cloud_01.png"));
        }
    }
    // One frame at 60 frames a second moves a cloud by its speeds; past an edge it comes in at
    // the other.
    const BackgroundLayer::Cloud& cloud = made[0][0];
    cloud.sprite->setPosition(100.f, 100.f);
    hub()->updateCloud(1.f / 60.f);
    EXPECT_TRUE(near(cloud.sprite->getPosition(), Vec2(100.f + cloud.speedX, 100.f + cloud.speedY), 1e-3f));
    cloud.sprite->setPosition(-201.f, size.height + 151.f);
    hub()->updateCloud(0.f);
    EXPECT_EQ(cloud.sprite->getPosition(), Vec2(size.width + 200.f, -150.f));
    cloud.sprite->setPosition(size.width + 201.f, -151.f);
    hub()->updateCloud(0.f);
    EXPECT_EQ(cloud.sprite->getPosition(), Vec2(-200.f, size.height + 150.f));
}

// Areas not reached lie under black clouds, with a locker whose bubble names the missions needed
// and grows and shrinks on every tap.
TEST_F(WorldMapTest, LockedAreasHaveBlackCloudsAndLockers) {
    reachArea(1);
    ASSERT_NE(launch(), nullptr);
    BackgroundLayer* h = hub();
    for (int j = 0; j < BackgroundLayer::BLACK_CLOUD_COLUMNS; ++j)
        EXPECT_EQ(h->getBlackCloud(1, j), nullptr) << "area 1 is reached";
    for (int j = 0; j < 4; ++j) {
        ASSERT_NE(h->getBlackCloud(2, j), nullptr);
        const auto& info = BackgroundLayer::BLACK_CLOUD_INFOS[1][j];
        EXPECT_EQ(h->getBlackCloud(2, j)->getPosition(), Vec2(float(info.x), float(info.y)));
        EXPECT_EQ(h->getBlackCloud(2, j)->getZOrder(), info.z + 1);
        EXPECT_EQ(h->getBlackCloud(2, j)->getOpacity(), static_cast<uint8_t>(info.opacity * 255.f));
    }
    EXPECT_EQ(h->getBlackCloud(2, 4), nullptr);
    EXPECT_NE(h->getBlackCloud(3, 11), nullptr);
    EXPECT_EQ(h->getLocker(1), nullptr);
    ASSERT_NE(h->getLocker(2), nullptr);
    ASSERT_NE(h->getLocker(3), nullptr);
    EXPECT_EQ(h->getLocker(3)->getPosition(), BackgroundLayer::GAME_MISSION_AREA_CENTER[3]);

    h->moveBackground(-10000.f, -10000.f);  // area 3's locker on screen
    tapNode(h->getLocker(3));
    engine::Node* bubble = h->getLockerBubble(3);
    ASSERT_NE(bubble, nullptr);
    frames(24);  // past 0.3 s: grown, and held for a second
    EXPECT_NEAR(bubble->getScale(), 1.f, 1e-3f);
    frames(76);  // then it shrinks
    EXPECT_NEAR(bubble->getScale(), 0.01f, 1e-3f);
    tapNode(h->getLocker(3));
    EXPECT_EQ(h->getLockerBubble(3), bubble) << "the bubble stays for the next tap";
    frames(24);
    EXPECT_NEAR(bubble->getScale(), 1.f, 1e-3f);
}

// A drag moves the map with the finger; while the mission tutorial runs or a tutorial step blocks
// the Back key it does not.
TEST_F(WorldMapTest, TheMapDragsUnlessATutorialHoldsIt) {
    ASSERT_NE(launch(), nullptr);
    const Vec2 start = mapNode()->getPosition();
    drag(Vec2(600, 300), Vec2(500, 340), 4);
    EXPECT_TRUE(near(mapNode()->getPosition(), start + Vec2(-100, 40), 0.5f));

    settle(60);  // the fling's glide ends
    // A step sets the Back-key block; without the step itself (which would take the touch) the
    // block alone holds the map.
    hub()->showGuide(nullptr, GT_MISSION);
    hub()->hideGuide(true);
    ASSERT_TRUE(hub()->isBackKeyBlocked());
    const Vec2 held = mapNode()->getPosition();
    drag(Vec2(600, 300), Vec2(500, 340), 4);
    settle();
    EXPECT_EQ(mapNode()->getPosition(), held);
}

TEST_F(WorldMapTest, TheMapStaysWhileTheMissionTutorialRuns) {
    setBool(SaveKeys::GUIDE_MISSION, false);
    ASSERT_NE(launch(), nullptr);
    hub()->finishBattleIntroGuide();  // no step, no block: only the tutorial itself
    ASSERT_FALSE(hub()->isBackKeyBlocked());
    const Vec2 held = mapNode()->getPosition();
    drag(Vec2(600, 300), Vec2(500, 340), 4);
    settle();
    EXPECT_EQ(mapNode()->getPosition(), held);
}

// A touch that begins on a marker and moves farther than 10 units drags the map and opens
// nothing; one that stays within 10 units is a tap.
TEST_F(WorldMapTest, ADragThatBeganOnAMarkerOpensNothing) {
    offerMissions({{MT_RESCUE, 1, 2}});
    ASSERT_NE(launch(), nullptr);
    engine::MenuItem* marker = hub()->getMissionMarkers()[0];
    const Vec2 at = centreOf(marker);
    press(at);
    move(at + Vec2(8, 0));
    move(at + Vec2(-30, 0));
    move(at + Vec2(0, 0));
    release(at);
    settle();
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
    EXPECT_EQ(hub()->getMissionLayer(), nullptr);

    const Vec2 again = centreOf(marker);
    press(again);
    move(again + Vec2(6, -6));
    release(again + Vec2(6, -6));
    settle();
    EXPECT_EQ(hub()->getPanel(), PANEL_MISSION);
}

// A fling glides on: each frame the map moves by the velocity, which loses a fiftieth of its
// first value, and stops as soon as one component reaches zero; a fling along one axis only does
// not glide.
TEST_F(WorldMapTest, AFlingGlidesOnlyWithBothComponents) {
    ASSERT_NE(launch(), nullptr);
    hub()->moveBackground(-800.f, 0.f);  // room on every side
    const Vec2 from(600, 300);
    press(from);
    move(from + Vec2(-8, -4));
    release(from + Vec2(-8, -4));
    EXPECT_EQ(hub()->getGlideVelocity(), Vec2(-4.f, -2.f));
    const Vec2 released = mapNode()->getPosition();
    frame();
    EXPECT_TRUE(near(mapNode()->getPosition(), released + Vec2(-4.f, -2.f), 1e-3f));
    frames(60);
    EXPECT_EQ(hub()->getGlideVelocity(), Vec2(0.f, 0.f));
    // 4 + 3.92 + ... + 0.08: fifty steps of 25.5 times the first.
    EXPECT_TRUE(near(mapNode()->getPosition(), released + Vec2(-102.f, -51.f), 0.5f));

    const Vec2 flat = mapNode()->getPosition();
    press(from);
    move(from + Vec2(-20, 0));
    release(from + Vec2(-20, 0));
    frames(10);
    EXPECT_TRUE(near(mapNode()->getPosition(), flat + Vec2(-20.f, 0.f), 1e-3f));
}

// The markers play their animation instances, advanced by the hub every frame; dropping the map
// deletes them with the document.
TEST_F(WorldMapTest, TheMapLivesUntilAFullPanelDropsIt) {
    offerMissions({{MT_RESCUE, 1, 2}, {MT_SURVIVE, 1, 3}});
    ASSERT_NE(launch(), nullptr);
    EXPECT_TRUE(hub()->isBackgroundOn());
    EXPECT_EQ(hub()->getMarkerInstanceCount(), 3u);
    EXPECT_NE(mapNode()->getParent(), nullptr);
    hub()->hideBackground();
    EXPECT_FALSE(hub()->isBackgroundOn());
    EXPECT_EQ(hub()->getMapNode(), nullptr);
    EXPECT_EQ(hub()->getMarkerInstanceCount(), 0u);
    EXPECT_TRUE(hub()->getGradientBands().empty());
    hub()->createBackground();
    EXPECT_EQ(hub()->getMarkerInstanceCount(), 3u);
    EXPECT_EQ(hub()->getGradientBands().size(), 2u);
}

}  // namespace
