// The VS replayer and its window, beside a battle without its scene: zombie records arrive as the
// zombie driver sends them, and the clock moves only when the test says.
#include "vs/ReportDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "battle/SceneTables.h"
#include "battle/ZombieDriver.h"
#include "battle/gun/SampleGun.h"
#include "battle/scene/GameBackground.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "engine/base/TimeOfDay.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/GZipStream.h"
#include "frame/RandomManager.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "frame/widgets/ScissorNode.h"
#include "support/TempDir.h"
#include "vs/BasicReport.h"
#include "vs/ReplayLayer.h"
#include "vs/ReportManager.h"
#include "vs/ReportStamp.h"

namespace {

// Microseconds since the clock's zero. The tests measure from here through m_startUs, so only
// differences matter to them.
constexpr int64_t START_US = 1718452800LL * 1000000;

// Builds one packed stamp. The default view offset of 1000, 300 serves the tests that do not look
// at where the window is panned.
uint64_t at(int ms, EventType type, int ext = 0, int x = 1000, int y = 300) {
    return ReportStamp::make(ms, type, x, y, ext);
}

class ReplayTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::FileUtils::getInstance()->setWritablePath(m_writable.path());
        engine::setTimeOfDaySource([this] { return m_clockUs; });
        // The guns' tables of the pack.
        Settings::getInstance()->load();
        // Comes after Settings has loaded, since the guns the replayer builds from the header take
        // their data from those tables.
        GameData::init();
        for (const char* sheet : {"Images/game_gun/05.plist", "Images/game_gun/12.plist"})
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        m_header.version = SingleReport::REPORT_VERSION;
        m_header.battleTime = 60;
        m_header.missionZombieSeed = 77;
        m_header.bossSeed = 78;
        m_header.gunSlot = 0;
        // The fields are id, level, bullets in the magazine and bullets in reserve, so this gun
        // shows as "12" and "/ 040".
        m_header.guns[0] = {GUN_M4, 1, 12, 40};
        m_header.guns[1] = {GUN_SCAR_LIGHT, 0, 8, 30};
        m_header.maxArmor = 50;
    }
    void TearDown() override {
        // The replayer is null when a test has already released it. Otherwise its terminal is
        // unregistered first, so that no signal can be sent to a replayer that is gone.
        if (m_replayer) {
            SignalDispatcher::unregisterTerminal(TERM_REPORT_DRIVER);
            m_replayer.reset();
        }
        BattleTest::TearDown();
        engine::setTimeOfDaySource(nullptr);
    }

    std::string reportPath() const { return m_writable.file(ReportManager::DOWNLOAD_FILE); }
    // Uses a recorder without a world node purely as a serialiser: it takes the fixture's header
    // and the given stamps, and its binary form goes gzipped to the path the replayer reads. A
    // failed ASSERT leaves only this helper, not the calling test.
    void writeReport(const std::vector<uint64_t>& stamps) {
        auto report = engine::RefPtr<BasicReport>::adopt(new BasicReport());
        report->getHeader() = m_header;
        for (uint64_t stamp : stamps)
            report->addStamp(stamp, 0, false);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(report->genBinary(bytes));
        auto stream = GZipStream::open(reportPath(), GZM_WRITE, BBO_BIG_ENDIAN);
        ASSERT_TRUE(stream);
        ASSERT_TRUE(stream->writeBytes(bytes.data(), static_cast<unsigned>(bytes.size())));
        ASSERT_TRUE(stream->close());
    }
    // The window at the battle's right top and its replayer, as a VS battle makes them, from
    // whatever the download left; then the battle's streams are seeded and the game starts.
    void makeReplay() {
        // The layer comes first because the driver is built on it, and the driver is registered
        // before start() sends to all terminals.
        m_layer = ReplayLayer::create();
        m_scene->addChild(m_layer);
        m_replayer = engine::RefPtr<ReportDriver>::adopt(new ReportDriver(m_layer));
        SignalDispatcher::registerTerminal(TERM_REPORT_DRIVER, m_replayer.get());
        RandomManager::initRandom(true);
        m_layer->createBattleUI();
    }
    void startReplay(const std::vector<uint64_t>& stamps) {
        writeReport(stamps);
        makeReplay();
        start();
    }
    void start() {
        // Remembers the moment of the start, because frameAt() takes times from here and not from
        // the previous frame.
        m_startUs = m_clockUs;
        SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_NOTIFY_GAME_START);
    }
    // A frame at `ms` after the start.
    void frameAt(int ms) {
        // Sets the clock rather than advancing it. Two calls with the same value run two frames at
        // the same moment, which the brick test uses.
        m_clockUs = m_startUs + static_cast<int64_t>(ms) * 1000;
        frame();
    }
    // A mission zombie as the zombie driver announces it to the replayer.
    BaseZombie* spawn(ZombieRace race, int orderIndex) {
        BaseZombie* z = zombie(race);
        z->setOrderIndex(orderIndex);
        // Only the replayer is told. The zombie made here belongs to the player's battle, and the
        // replayer makes its own copy for the window.
        SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_REPORT_DRIVER, SIG_NEW_ZOMBIE, z);
        return z;
    }
    // The object flag is part of the key, since a thrown brick carries its thrower's order index:
    // index 5 can mean the zombie or its brick.
    ZombieView* windowZombie(int orderIndex, bool object = false) const {
        return m_replayer->getMatchZombie(orderIndex, object);
    }
    // Counts the tint and the picture by identity among the window's children: 0 while the replay
    // runs, 2 once the game over shows. A game over added twice would not stay at 2.
    int gameOverChildren() const {
        int count = 0;
        for (engine::Node* child : m_layer->getWindow()->getChildren())
            if (child == m_layer->getGameOverTint() || child == m_layer->getGameOverPicture()) ++count;
        return count;
    }

    testing_support::TempDir m_writable;
    int64_t m_clockUs = START_US;
    int64_t m_startUs = START_US;
    SingleReport m_header;
    ReplayLayer* m_layer = nullptr;
    engine::RefPtr<ReportDriver> m_replayer;
};

TEST_F(ReplayTest, EventsAreDoneWhenDueAndTheOpponentsHealthFollowsThem) {
    // Seven stamps, of which the sixth brings the health to 0. The shot after it has the same
    // time, so only the death can hold it back.
    startReplay({at(0, EVT_CHANGE_HP, 130), at(100, EVT_SHOOT, 0, 2000, 900), at(200, EVT_SHOOT),
                 at(250, EVT_CHANGE_HP, 100), at(260, EVT_MEDKIT), at(300, EVT_CHANGE_HP, 0),
                 at(300, EVT_SHOOT)});
    EXPECT_FALSE(std::filesystem::exists(reportPath())) << "the report is read once";
    EXPECT_EQ(RandomManager::s_missionZombieSeedInReport, 77);
    EXPECT_EQ(RandomManager::s_bossSeedInReport, 78);
    EXPECT_EQ(m_replayer->getHp(), 100);
    EXPECT_EQ(m_replayer->getArmor(), 0);

    frameAt(0);
    EXPECT_EQ(m_replayer->getNextEvent(), 1u);
    EXPECT_EQ(m_replayer->getHp(), 100) << "130 is 100 hit points";
    EXPECT_EQ(m_replayer->getArmor(), 30) << "and 30 armour";
    // The window shows what the opponent's screen showed: 1000, 300 design units off.
    EXPECT_TRUE(testing_support::near(m_layer->getSceneNode()->getPosition(), engine::Vec2(-292.f, -87.f)));
    frameAt(99);
    EXPECT_EQ(m_replayer->getNextEvent(), 1u);
    EXPECT_EQ(m_layer->getMagazineLabel()->getString(), "12");
    // A stamp is due at its own millisecond and not one later: nothing happened at 99, and the
    // shot takes the magazine from 12 to 11.
    frameAt(100);
    EXPECT_EQ(m_replayer->getNextEvent(), 2u);
    EXPECT_EQ(m_layer->getMagazineLabel()->getString(), "11");
    // The shot's stamp also moves the view. The window shows the scene at about 0.29 of its size,
    // so 2000 and 900 design units become 585 and 263.
    EXPECT_TRUE(testing_support::near(m_layer->getSceneNode()->getPosition(), engine::Vec2(-585.f, -263.f)));
    // One frame does every stamp that has come due, here those at 200 and 250, so the next event
    // goes from 2 to 4.
    frameAt(250);
    EXPECT_EQ(m_replayer->getNextEvent(), 4u);
    EXPECT_EQ(m_replayer->getHp(), 100);
    EXPECT_EQ(m_replayer->getArmor(), 0) << "100 is no armour";
    EXPECT_FALSE(m_replayer->isReportOver());
    EXPECT_EQ(gameOverChildren(), 0);

    // Hit points 0 end the replay at once, with stamps still to come.
    frameAt(300);
    EXPECT_EQ(m_replayer->getHp(), 0);
    EXPECT_TRUE(m_replayer->isPaused());
    EXPECT_TRUE(m_replayer->isReportOver());
    EXPECT_EQ(m_replayer->getNextEvent(), 6u);
    EXPECT_EQ(m_layer->getMagazineLabel()->getString(), "10") << "the shot after the death is not replayed";
    EXPECT_EQ(gameOverChildren(), 2);
    EXPECT_EQ(m_layer->getGameOverTint()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(m_layer->getGameOverTint()->getOpacity(), 75);
    frameAt(400);
    frameAt(2000);
    EXPECT_EQ(gameOverChildren(), 2) << "the game over shows once";
    EXPECT_EQ(m_replayer->getNextEvent(), 6u);
    // Each health stamp reached the battle's other terminals.
    EXPECT_EQ(m_game->count(SIG_HP_CHANGED), 3);
}

TEST_F(ReplayTest, AnEventWaitsForAZombieThePlayersBattleHasNotSpawnedYet) {
    // The stamps are done strictly in order, so the shot at 160 is held up behind the hit on
    // zombie 3 although it needs no zombie.
    startReplay({at(100, EVT_HIT, 3), at(120, EVT_HEADSHOT, 3), at(130, EVT_FATAL, 3), at(150, EVT_KILL, 3),
                 at(160, EVT_SHOOT)});
    // The player's battle places its own zombies with the same calls on its own stream.
    GameBackground* own = GameBackground::createGameBackground(ST_COUNTRY_NIGHT);
    m_scene->addChild(own);
    const auto spawnBoth = [&](int index) {
        BaseZombie* z = spawn(ZR_NURSE, index);
        ZombieView* view = ZombieView::createZombieView(z->copy(), false, false);
        view->showup();
        view->updateZDistance();
        own->addChild(view);
        // The draws must be x first and then the path, once per zombie. Another order or an extra
        // draw would shift the player's stream against the window's, and the positions compared
        // below would part.
        const float x = RandomManager::getPositionNextFloat(false);
        const float path = RandomManager::getPositionNextFloat(false);
        own->put(view, x, path);
        ZombieView* copy = windowZombie(index);
        ASSERT_NE(copy, nullptr) << index;
        EXPECT_EQ(copy->getParent(), m_layer->getSceneNode());
        // The copy must stay silent, or its hits and its death would be taken for those of a
        // zombie in the player's own battle.
        EXPECT_FALSE(copy->willSendSignal());
        EXPECT_TRUE(testing_support::near(copy->getPosition(), view->getPosition()))
            << "the copy of zombie " << index << " stands where the player's does";
    };
    spawnBoth(1);
    frameAt(200);
    frameAt(500);
    EXPECT_EQ(m_replayer->getNextEvent(), 0u) << "zombie 3 is not there yet";
    EXPECT_EQ(m_layer->getMagazineLabel()->getString(), "12");

    spawnBoth(2);
    spawnBoth(3);
    ASSERT_EQ(m_replayer->getReplayZombies().size(), 3u);
    // Holds the view beyond its removal from the replayer, so that its state can still be read
    // after the kill.
    engine::RefPtr<ZombieView> third(windowZombie(3));
    // All five stamps are overdue by now and are made up in this one frame, in their order: three
    // hits, the kill and the shot.
    frameAt(516);
    EXPECT_EQ(m_replayer->getNextEvent(), 5u);
    EXPECT_EQ(windowZombie(3), nullptr);
    EXPECT_EQ(third->getState(), ZBS_DEAD);
    EXPECT_NE(windowZombie(1), nullptr);
    EXPECT_NE(windowZombie(2), nullptr);
    EXPECT_EQ(m_layer->getMagazineLabel()->getString(), "11");
}

TEST_F(ReplayTest, ABrickWaitsForItsThrowerAndAGrenadeIsNeverMatched) {
    startReplay({at(50, EVT_GRENADE), at(60, EVT_BRICK_BREAK, 4095), at(100, EVT_BRICK, 5),
                 at(200, EVT_BRICK_BREAK, 5)});
    frameAt(150);
    // The grenade is thrown, and the break of 4095, which matches nothing, is passed over at once.
    // Only the brick holds up the queue, as it cannot be placed without its thrower.
    EXPECT_EQ(m_replayer->getNextEvent(), 2u) << "the brick waits for zombie 5";
    ASSERT_EQ(m_replayer->getReplayZombies().size(), 1u);
    ZombieView* grenade = m_replayer->getReplayZombies()[0];
    EXPECT_EQ(grenade->getZombie()->getRace(), ZR_OBJECT_GRENADE);
    EXPECT_EQ(grenade->getZombie()->getOrderIndex(), -1);
    EXPECT_NE(grenade->getState(), ZBS_DEAD) << "no stamp names the grenade";

    spawn(ZR_COOL_BOY_BRICK, 5);
    ZombieView* thrower = windowZombie(5);
    ASSERT_NE(thrower, nullptr);
    // The brick leaves the thrower as it stood when the stamp came due, before the frame's step.
    const engine::Vec2 from = thrower->getPosition();
    const float depth = thrower->getZDistance();
    // The same moment as before: no time has passed, and the brick now goes because its thrower
    // exists.
    frameAt(150);
    EXPECT_EQ(m_replayer->getNextEvent(), 3u);
    ZombieView* brick = windowZombie(5, true);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->getZombie()->getRace(), ZR_OBJECT_BRICK);
    EXPECT_EQ(brick->getZombie()->getAttack(), thrower->getZombie()->getAttack());
    EXPECT_FALSE(brick->willSendSignal());
    EXPECT_FLOAT_EQ(brick->getPositionX(), from.x + 30.f);
    EXPECT_FLOAT_EQ(brick->getPositionY(), static_cast<float>(SCENE_SPAWN_Y[ST_COUNTRY_NIGHT]));
    // The brick starts at the thrower's depth minus 1 and has already flown for one frame. From a
    // depth of 10 it would start at 9 and stand between 8 and 9.
    EXPECT_LE(brick->getZDistance(), depth - 1.f) << "thrown from one step in front, then flying";
    EXPECT_GT(brick->getZDistance(), depth - 2.f);
    EXPECT_EQ(brick->getParent(), m_layer->getSceneNode());

    // The break removes the brick from the replayer's list, so a reference is kept to look at its
    // state afterwards.
    engine::RefPtr<ZombieView> held(brick);
    frameAt(200);
    EXPECT_EQ(m_replayer->getNextEvent(), 4u);
    EXPECT_EQ(held->getState(), ZBS_DEAD) << "its break";
    EXPECT_EQ(windowZombie(5, true), nullptr);
}

TEST_F(ReplayTest, TheOpponentsGunsAmmunitionAndBuffsAreShownAndReplayed) {
    // Three bits set, so three icons are expected. They stand side by side 36 units apart,
    // whichever bits are missing in between.
    m_header.buffMask = static_cast<int16_t>((1 << 1) | (1 << 4) | (1 << 7));
    startReplay({at(10, EVT_SHOOT), at(20, EVT_BUY_AMMO), at(30, EVT_RELOAD), at(31, EVT_RELOAD_DONE),
                 at(40, EVT_SWITCH_GUN), at(50, EVT_SHOOT)});
    std::vector<std::string> sheets;
    m_replayer->preloadResourceList(sheets);
    EXPECT_EQ(sheets, (std::vector<std::string>{"Images/game_gun/05.plist", "Images/game_gun/12.plist"}));

    SampleGun* first = m_layer->getCurrentGun();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getGunData()->getGunID(), GUN_M4);
    EXPECT_EQ(first->getGunData()->getLevel(), 1);
    EXPECT_EQ(first->getParent(), m_layer->getWindow());
    EXPECT_EQ(first->getZOrder(), ReplayLayer::Z_GUN);
    EXPECT_EQ(first->getDot()->getZOrder(), ReplayLayer::Z_DOT);
    EXPECT_TRUE(testing_support::near(first->getDot()->getPosition(), engine::Vec2(150.f, 78.f)));
    EXPECT_TRUE(testing_support::near(first->getPosition(), engine::Vec2(300.f, -5.f)));
    EXPECT_EQ(m_layer->getMagazineLabel()->getString(), "12");
    EXPECT_EQ(m_layer->getReserveLabel()->getString(), "/ 040");
    const auto& icons = m_layer->getBuffIcons();
    ASSERT_EQ(icons.size(), 3u);
    const float wanted[] = {10.f, 46.f, 82.f};
    for (std::size_t k = 0; k < icons.size(); ++k) {
        EXPECT_NEAR(icons[k]->boundingBox().getMinX(), wanted[k], 1e-3f) << k;
        EXPECT_NEAR(icons[k]->boundingBox().getMaxY(), ReplayLayer::WINDOW_HEIGHT - 6.f, 1e-3f) << k;
    }

    const int magazine = first->getGunData()->getMagazineSize();
    frameAt(10);
    EXPECT_EQ(m_layer->getMagazineLabel()->getString(), "11");
    // Buying ammunition adds one full magazine to the reserve and leaves the loaded one alone.
    frameAt(20);
    EXPECT_EQ(first->getGunData()->getBulletCount(), 40 + magazine);
    frameAt(31);
    EXPECT_EQ(first->getGunData()->getBulletInMagazineCount(), magazine);
    // The reload moves magazine - 11 bullets out of the reserve: 40 + magazine - (magazine - 11) =
    // 40 + 11, whatever the size of the magazine.
    EXPECT_EQ(first->getGunData()->getBulletCount(), 40 + 11);
    frameAt(40);
    SampleGun* second = m_layer->getCurrentGun();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getGunData()->getGunID(), GUN_SCAR_LIGHT);
    // The switch takes the first gun and its dot out of the window, but the gun's data outlives
    // that and can be shown again.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getDot()->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), m_layer->getWindow());
    EXPECT_EQ(m_layer->getReserveLabel()->getString(), "/ 030");
    frameAt(50);
    EXPECT_EQ(m_layer->getMagazineLabel()->getString(), "07");
}

TEST_F(ReplayTest, WithNoGunInTheCurrentSlotShotsAmmunitionAndSwitchesDoNothing) {
    // A gun id of 0 marks an empty slot. Slot 1 still holds its gun, so a switch that merely
    // looked for the other slot would show it.
    m_header.guns[0] = {0, 0, 0, 0};
    startReplay({at(10, EVT_SHOOT), at(20, EVT_BUY_AMMO), at(30, EVT_RELOAD_DONE), at(40, EVT_SWITCH_GUN),
                 at(50, EVT_SHOOT)});
    EXPECT_EQ(m_layer->getCurrentGun(), nullptr);
    ASSERT_NE(m_layer->getGun(1), nullptr);
    frameAt(60);
    // All five stamps are used up though none has an effect. A stamp that waited for a gun would
    // stop the replay for good.
    EXPECT_EQ(m_replayer->getNextEvent(), 5u);
    EXPECT_EQ(m_layer->getCurrentGun(), nullptr);
    EXPECT_EQ(m_layer->getGun(1)->getParent(), nullptr);
    EXPECT_EQ(m_layer->getGun(1)->getGunData()->getBulletInMagazineCount(), 8);
    EXPECT_EQ(m_layer->getMagazineLabel()->getString(), "0");
    EXPECT_EQ(m_layer->getReserveLabel()->getString(), "/ 000");
}

TEST_F(ReplayTest, WithoutAUsableReportTheBattleHasFreshSeedsAndTheWindowItsGameOver) {
    struct Case {
        const char* name;
        const char* fixture;  // none: no file
    } cases[] = {
        {"no file", nullptr}, {"plain", "plain.gz"}, {"gun 17", "gun_17.gz"}, {"truncated", "truncated.gz"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case has no fixture and leaves the path empty; the others put a file where the
        // download would be.
        if (c.fixture)
            std::filesystem::copy_file(std::string(BC_VS_FIXTURE_DIR) + "/" + c.fixture, reportPath(),
                                       std::filesystem::copy_options::overwrite_existing);
        makeReplay();
        EXPECT_EQ(m_replayer->getEventCount(), 0u);
        EXPECT_TRUE(m_replayer->isReportOver());
        // Without seeds from a report, each one is drawn from 1 to 1000, so the player's battle
        // can still run.
        EXPECT_GE(RandomManager::s_missionZombieSeedInReport, 1);
        EXPECT_LE(RandomManager::s_missionZombieSeedInReport, 1000);
        EXPECT_GE(RandomManager::s_bossSeedInReport, 1);
        EXPECT_LE(RandomManager::s_bossSeedInReport, 1000);
        EXPECT_EQ(m_replayer->getGunId(0), 0);
        EXPECT_EQ(m_replayer->getGunId(1), 0);
        std::vector<std::string> sheets;
        m_replayer->preloadResourceList(sheets);
        EXPECT_TRUE(sheets.empty());
        start();
        EXPECT_EQ(m_layer->getCurrentGun(), nullptr);
        frameAt(0);
        EXPECT_TRUE(m_replayer->isPaused());
        // The report is over from the beginning, but the game over needs a started game and a
        // frame to appear.
        EXPECT_EQ(gameOverChildren(), 2) << "at the first frame after the start";

        // Undoes makeReplay() so that the next case begins without a window or a replayer. After
        // the last case the null pointer makes TearDown() skip its own release.
        SignalDispatcher::unregisterTerminal(TERM_REPORT_DRIVER);
        m_replayer.reset();
        m_layer->removeFromParentAndCleanup(true);
        // Does nothing when the file is already gone, so it serves all the cases, including the
        // one that never had a file.
        std::filesystem::remove(reportPath());
    }
}

}  // namespace
