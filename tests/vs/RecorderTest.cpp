// The VS recorder on the battle's signal bus, against a clock that moves only when the test says.
#include "vs/BasicReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BattleTest.h"
#include "battle/Shooter.h"
#include "battle/ShotBullet.h"
#include "battle/view/ZombieView.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/base/TimeOfDay.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Node.h"
#include "frame/Preferences.h"
#include "frame/RandomManager.h"
#include "frame/SignalDispatcher.h"
#include "support/TempDir.h"
#include "vs/BattleMission.h"
#include "vs/ReportManager.h"
#include "vs/ReportStamp.h"

namespace {

// Microseconds, the unit of m_clockUs. The LL suffix makes the product 64-bit, as it is far beyond
// the range of a 32-bit int.
constexpr int64_t START_US = 1718452800LL * 1000000;

// A packed stamp taken apart, so that a mismatch is compared and printed field by field. The time
// is in milliseconds. What ext holds depends on the type: the health for EVT_CHANGE_HP, the
// zombie's order index for a hit or a kill.
struct Stamp {
    int time, type, x, y, ext;
    bool operator==(const Stamp& o) const {
        return time == o.time && type == o.type && x == o.x && y == o.y && ext == o.ext;
    }
};

// GoogleTest uses this operator to print a Stamp when an expectation fails. The modulo keeps a
// type of EVT_COUNT or more from indexing past the end of EVT_NAMES.
std::ostream& operator<<(std::ostream& out, const Stamp& s) {
    return out << "{" << s.time << " ms, " << EVT_NAMES[s.type % EVT_COUNT] << ", " << s.x << ", " << s.y
               << ", " << s.ext << "}";
}

std::vector<Stamp> decoded(const std::vector<uint64_t>& stamps) {
    std::vector<Stamp> out;
    for (uint64_t s : stamps)
        out.push_back({static_cast<int>(ReportStamp::getTime(s)), ReportStamp::getType(s),
                       ReportStamp::getX(s), ReportStamp::getY(s), ReportStamp::getExt(s)});
    return out;
}

std::vector<int> typesOf(const std::vector<uint64_t>& stamps) {
    std::vector<int> types;
    for (uint64_t s : stamps)
        types.push_back(ReportStamp::getType(s));
    return types;
}

class RecorderTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::FileUtils::getInstance()->setWritablePath(m_writable.path());
        engine::setTimeOfDaySource([this] { return m_clockUs; });
        ReportManager::init();
        // The world node as the battle pans it: 1000.4 and 300.6 design units off, at scale 1.5.
        m_worldNode = engine::Node::create();
        // The view offset is the negated position over the scale: 1500.6 / 1.5 = 1000.4 and 450.9
        // / 1.5 = 300.6. Stamps hold whole units, so the tests expect 1000 and 301, which tells
        // rounding from truncation.
        m_worldNode->setScale(1.5f);
        m_worldNode->setPosition(-1500.6f, -450.9f);
        m_recorder = engine::RefPtr<BasicReport>::adopt(new BasicReport(m_worldNode));
        SignalDispatcher::registerTerminal(TERM_REPORT, m_recorder.get());
    }
    void TearDown() override {
        m_recorder.reset();
        BattleTest::TearDown();
        // The clock lambda captures this fixture, so the source must be cleared before the fixture
        // is destroyed. It goes last, after the recorder and the battle.
        engine::setTimeOfDaySource(nullptr);
    }

    void advanceMs(int64_t ms) { m_clockUs += ms * 1000; }
    void toRecorder(SIGNAL signal, engine::Ref* payload = nullptr) {
        SignalDispatcher::send(TERM_SYSTEM, TERM_REPORT, signal, payload);
    }
    void start() { toRecorder(SIG_NOTIFY_GAME_START); }
    // One frame of the recorder's own update, `ms` after the last one.
    void recorderFrame(int64_t ms) {
        // The clock moves before update(), so a stamp made in this frame carries the new time. The
        // argument is the same step in seconds.
        advanceMs(ms);
        m_recorder->update(static_cast<float>(ms) / 1000.f);
    }
    // Returns an owning pointer. As a temporary it lives until the end of the toRecorder() call it
    // is passed to, so the raw payload stays valid while the signal is handled.
    static engine::RefPtr<ShotBullet> shot(int zombie, HIT_AREA area, bool fatal) {
        engine::RefPtr<ShotBullet> s(ShotBullet::create());
        s->setHitZombieId(zombie);
        s->setHitArea(area);
        s->setFatal(fatal);
        return s;
    }
    std::vector<int> types() const { return typesOf(m_recorder->getStamps()); }
    // The single number a health stamp carries: hit points and armour are added first and the sum
    // is rounded once.
    unsigned health() const {
        return static_cast<unsigned>(
            std::lround(m_shooter->getHp() + static_cast<float>(Player::getArmor())));
    }

    testing_support::TempDir m_writable;
    int64_t m_clockUs = START_US;
    engine::Node* m_worldNode = nullptr;
    engine::RefPtr<BasicReport> m_recorder;
};

TEST_F(RecorderTest, TheGameStartNotesTheSetUpAndTheHealth) {
    GameData::setSelectedGun(GunData::create(GUN_M4), 0);
    GameData::setSelectedGun(nullptr, 1);
    GameData::getSelectedGun(0)->setBulletInMagazineCount(17);
    GameData::getSelectedGun(0)->setBulletCount(120, false);
    // Bit n stands for buff n, and the header's buffMask has to carry the same bits.
    GameData::s_iBuffer = (1u << BUF_PIERCING) | (1u << BUF_FATAL);
    Player::setPlayerName("Zed");

    start();
    const SingleReport& header = m_recorder->getHeader();
    EXPECT_EQ(header.version, SingleReport::REPORT_VERSION);
    EXPECT_EQ(header.guns[0].id, GUN_M4);
    EXPECT_EQ(header.guns[0].level, GameData::getSelectedGun(0)->getLevel());
    EXPECT_EQ(header.guns[0].bullets, 17);
    EXPECT_EQ(header.guns[0].totalBullets, 120);
    EXPECT_EQ(header.guns[1].id, 0) << "an empty slot is all zeros";
    EXPECT_EQ(header.guns[1].totalBullets, 0);
    EXPECT_EQ(header.gunSlot, GameData::getLastGunIndex());
    EXPECT_EQ(header.missionZombieSeed, RandomManager::getMissionZombieSeed());
    EXPECT_EQ(header.bossSeed, RandomManager::getBossSeed());
    EXPECT_EQ(header.buffMask, (1 << BUF_PIERCING) | (1 << BUF_FATAL));
    EXPECT_EQ(header.maxArmor, Player::getMaxArmor());
    EXPECT_EQ(header.name, "Zed");
    EXPECT_EQ(header.level, 0);
    EXPECT_EQ(header.battleTime, 0);
    // Every report starts with the player's health, stamped with the view offset.
    ASSERT_EQ(m_recorder->getStamps().size(), 1u);
    EXPECT_EQ(decoded(m_recorder->getStamps())[0],
              (Stamp{0, EVT_CHANGE_HP, 1000, 301, static_cast<int>(health())}));
    // s_iBuffer is static and outlives the test, so the buffs are cleared for whatever test runs
    // next.
    GameData::s_iBuffer = 0;
}

TEST_F(RecorderTest, AFrameMoreThanFiftyMillisecondsAfterAnyStampAddsATimeStamp) {
    start();
    recorderFrame(50);
    EXPECT_EQ(types(), (std::vector<int>{EVT_CHANGE_HP})) << "50 ms: not yet";
    recorderFrame(1);
    EXPECT_EQ(types(), (std::vector<int>{EVT_CHANGE_HP, EVT_TIME})) << "51 ms";

    // A shot restarts the window as a time stamp does.
    advanceMs(30);
    // The shot is stamped at 51 + 30 = 81 ms. The next frame, at 131 ms, is exactly 50 ms later
    // and adds nothing, although the last time stamp is then 80 ms old.
    toRecorder(SIG_BULLET);
    recorderFrame(50);
    EXPECT_EQ(types().size(), 3u);
    recorderFrame(1);
    EXPECT_EQ(types(), (std::vector<int>{EVT_CHANGE_HP, EVT_TIME, EVT_SHOOT, EVT_TIME}));
    EXPECT_EQ(decoded(m_recorder->getStamps()).back().time, 132);
}

TEST_F(RecorderTest, ShotsHitsAndKillsAreStampedWithTheZombiesOrderIndex) {
    start();
    advanceMs(10);
    // A fatal body hit: the shot, then the fatal hit, then the hit.
    toRecorder(SIG_BULLET, shot(-1, HA_NULL, false).get());
    // One signal gives two stamps because this bullet is fatal as well as a body hit. Both carry
    // the zombie id 7 in ext.
    toRecorder(SIG_BULLET_HIT, shot(7, HA_BODY, true).get());
    toRecorder(SIG_BULLET_HIT, shot(8, HA_HEAD, false).get());
    // A miss, a hit without a mission zombie, an object hit: nothing more.
    toRecorder(SIG_BULLET_HIT, shot(-1, HA_GROUND, false).get());
    // Id 0 counts as no mission zombie, so even a fatal body hit leaves no stamp.
    toRecorder(SIG_BULLET_HIT, shot(0, HA_BODY, true).get());
    toRecorder(SIG_BULLET_HIT, shot(9, HA_OBJECT, false).get());
    // Without a payload there is no bullet to look at, and the recorder must get by without one.
    toRecorder(SIG_BULLET_HIT);

    BaseZombie* killed = zombie(ZR_NURSE);
    // The kill stamp takes its number from the order index. Set to 7, it names the same zombie as
    // the fatal hit above.
    killed->setOrderIndex(7);
    engine::RefPtr<ZombieView> dead(ZombieView::createZombieView(killed, false, false));
    toRecorder(SIG_ZOMBIE_GONE, dead.get());
    BaseZombie* brick = zombie(ZR_OBJECT_BRICK);
    brick->setOrderIndex(12);
    engine::RefPtr<ZombieView> thrown(ZombieView::createZombieView(brick, false, false));
    toRecorder(SIG_NEW_ZOMBIE, thrown.get());
    toRecorder(SIG_ZOMBIE_GONE, thrown.get());
    // The box sends the same two signals as the brick and leaves no stamp, so the race decides and
    // not the signal alone.
    engine::RefPtr<ZombieView> box(ZombieView::createZombieView(zombie(ZR_OBJECT_BOX), false, false));
    toRecorder(SIG_NEW_ZOMBIE, box.get());
    toRecorder(SIG_ZOMBIE_GONE, box.get());

    const std::vector<Stamp> stamps = decoded(m_recorder->getStamps());
    const std::vector<Stamp> wanted = {
        {0, EVT_CHANGE_HP, 1000, 301, static_cast<int>(health())},
        {10, EVT_SHOOT, 1000, 301, 0},
        {10, EVT_FATAL, 1000, 301, 7},
        {10, EVT_HIT, 1000, 301, 7},
        {10, EVT_HEADSHOT, 1000, 301, 8},
        {10, EVT_KILL, 1000, 301, 7},
        {10, EVT_BRICK, 1000, 301, 12},
        {10, EVT_BRICK_BREAK, 1000, 301, 12},
    };
    EXPECT_EQ(stamps, wanted);
}

TEST_F(RecorderTest, AFirstAidKitIsAMedkitStampThenTheHealthItGave) {
    start();
    // The test sends no signal for this; the loss reaches the recorder by itself and is stamped at
    // 0 ms, before the clock moves. From 100 hit points it leaves 60, plus the armour.
    m_shooter->changeHp(-40.f);
    advanceMs(5);
    toRecorder(SIG_USE_AID);
    // SIG_USE_AID alone gives only the medkit stamp. The healing is a separate health change and
    // so a separate stamp, which must come second.
    m_shooter->changeHp(m_shooter->getTotalHp() - m_shooter->getHp());
    toRecorder(SIG_BUY_AMMO);
    toRecorder(SIG_RELOAD);
    toRecorder(SIG_RELOAD_DONE);
    toRecorder(SIG_SWITCH_GUN);
    toRecorder(SIG_GRENADE);
    const std::vector<Stamp> stamps = decoded(m_recorder->getStamps());
    // Nine stamps: the health at the start, the loss, the medkit, the healing and the five signals
    // sent after it.
    ASSERT_EQ(stamps.size(), 9u);
    EXPECT_EQ(stamps[1].type, EVT_CHANGE_HP);
    EXPECT_EQ(stamps[1].ext, static_cast<int>(std::lround(60.f + Player::getArmor())));
    EXPECT_EQ(stamps[2], (Stamp{5, EVT_MEDKIT, 1000, 301, 0}));
    EXPECT_EQ(stamps[3], (Stamp{5, EVT_CHANGE_HP, 1000, 301, static_cast<int>(health())}));
    // The two iterators must belong to one vector, so this relies on getStamps() returning a
    // reference and not a copy.
    EXPECT_EQ(typesOf({m_recorder->getStamps().begin() + 4, m_recorder->getStamps().end()}),
              (std::vector<int>{EVT_BUY_AMMO, EVT_RELOAD, EVT_RELOAD_DONE, EVT_SWITCH_GUN, EVT_GRENADE}));
}

TEST_F(RecorderTest, OnlyActionsCountAgainstTheIdleTimeAndTheFramesGiveTheRate) {
    start();
    for (int i = 0; i < 30; ++i)
        recorderFrame(40);  // 25 frames a second
    EXPECT_FLOAT_EQ(m_recorder->getNoteRate(), 25.f);
    toRecorder(SIG_RELOAD);
    // The reload comes after 30 frames of 40 ms, at 1200 ms, and is the last action until the gun
    // switch at the end.
    const int64_t action = 1200;
    // Hurt, bricks thrown at him and the time passing are no actions.
    BaseZombie* brick = zombie(ZR_OBJECT_BRICK);
    brick->setOrderIndex(3);
    engine::RefPtr<ZombieView> thrown(ZombieView::createZombieView(brick, false, false));
    // Frames of 16 and 17 ms in turn add 300 * 33 = 9900 ms. Over the whole run that is 630 frames
    // in 11.1 s, about 56.8 a second, while these 600 frames alone would give 60.6 and break the
    // upper bound below.
    for (int i = 0; i < 600; ++i) {
        recorderFrame(i % 2 ? 17 : 16);
        if (i % 100 == 0) m_shooter->changeHp(-1.f);
        if (i % 150 == 0) toRecorder(SIG_NEW_ZOMBIE, thrown.get());
    }
    // The idle time runs to the last stamp of any type and not to the clock, so the expected value
    // is taken from the stamps.
    const int64_t last = ReportStamp::getTime(m_recorder->getStamps().back());
    EXPECT_EQ(m_recorder->getNoActionTime(), last - action);
    EXPECT_GT(m_recorder->getNoActionTime(), 9000);
    EXPECT_GT(m_recorder->getNoteRate(), 30.f);
    EXPECT_LT(m_recorder->getNoteRate(), 60.f);
    toRecorder(SIG_SWITCH_GUN);
    EXPECT_EQ(m_recorder->getNoActionTime(), 0);
}

TEST_F(RecorderTest, SignalsBeforeTheStartAndAfterTheEndAreIgnoredAndTheEndComesOnce) {
    GameData::setBattleGame(true);
    engine::RefPtr<BattleMission> mission = engine::RefPtr<BattleMission>::adopt(new BattleMission());
    GameData::setCurrentMission(mission.get());
    toRecorder(SIG_BULLET);
    toRecorder(SIG_HP_CHANGED);
    // An end signal before the start must not mark the recorder as ended, or the real end further
    // down would be ignored.
    toRecorder(SIG_NOTIFY_MISSION_FAIL);
    m_recorder->update(0.5f);
    EXPECT_TRUE(m_recorder->getStamps().empty());
    EXPECT_FALSE(m_recorder->hasEnded());

    advanceMs(5000);
    // The mission keeps its own start time. Reset at the same moment as the recorder starts, it
    // gives the same 42 s at the end and leaves out the 5 s before.
    mission->resetStartTime();
    start();
    advanceMs(42000);
    toRecorder(SIG_BULLET);
    toRecorder(SIG_NOTIFY_MISSION_FAIL);
    EXPECT_TRUE(m_recorder->hasEnded());
    EXPECT_EQ(m_recorder->getBattleTime(), 42);
    EXPECT_EQ(mission->getBattleTime(), 42);
    EXPECT_EQ(Preferences::getInstance()->getIntForKey(ReportManager::KEY_TIME, 0), 42);
    const std::size_t stamps = m_recorder->getStamps().size();

    // The battle layer keeps sending until it goes; a second start or end changes nothing.
    advanceMs(20000);
    // With 20 s more on the clock, a second end that was taken up would give 62 instead of 42 in
    // the recorder, the mission and the preferences.
    toRecorder(SIG_BULLET);
    toRecorder(SIG_NOTIFY_GAME_START);
    toRecorder(SIG_NOTIFY_MISSION_COMPLETE);
    m_recorder->update(0.5f);
    EXPECT_EQ(m_recorder->getStamps().size(), stamps);
    EXPECT_EQ(m_recorder->getBattleTime(), 42);
    EXPECT_EQ(mission->getBattleTime(), 42);
    EXPECT_EQ(Preferences::getInstance()->getIntForKey(ReportManager::KEY_TIME, 0), 42);
    // The local mission is released when the test returns, so the fixture's own mission is made
    // current again first.
    GameData::setCurrentMission(m_mission.get());
}

}  // namespace
