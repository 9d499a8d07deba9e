// The VS loop on the real battle scene: a battle against the local server's generated opponent is
// recorded and uploaded; a second battle against that upload, on the same seeds, lrand48 stream
// and script, replays it in the window beside the player's own, frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "BattleSceneTest.h"
#include "battle/AreaDataBits.h"
#include "battle/AreaInfo.h"
#include "battle/AreaMap.h"
#include "battle/BaseMission.h"
#include "battle/Shooter.h"
#include "battle/animation/ViewModule.h"
#include "battle/scene/GameLoadingLayer.h"
#include "battle/scene/GameScene.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "engine/base/TimeOfDay.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/Image.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "frame/Utils.h"
#include "frame/widgets/AnimatedSprite.h"
#include "net/BaseNet.h"
#include "peers/BattleServerPeer.h"
#include "tools/localserver/battle/BootstrapReport.h"
#include "vs/BasicReport.h"
#include "vs/ReportDriver.h"
#include "vs/ReportManager.h"
#include "vs/ReportStamp.h"

namespace {

using testing_support::BattleServerPeer;

constexpr int64_t START_US = 1718452800LL * 1000000;
constexpr long LRAND_SEED = 4242;
constexpr int FPS = 60;
// The script: hold the trigger from the start; aim at the nearest zombie for 35 s, then into the
// sky above the road until the zombies have killed the player.
constexpr int AIM_FRAMES = 35 * FPS;
constexpr int MAX_FRAMES = 200 * FPS;
// The window on the 1024 x 614 battle, in pixels from the top left.
constexpr int WINDOW_LEFT = 1024 - 300;
constexpr int WINDOW_TOP = 0;

bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The screen point of the middle of the body outline of the view's current frame.
bool bodyPoint(ZombieView* view, engine::Vec2& point) {
    ViewModule* module = view->getCurrentAnimationModule();
    AnimatedSprite* sprite = view->getCurrentSprite();
    if (!module || !sprite) return false;
    const AreaMap* map = module->getHitMap(static_cast<std::size_t>(sprite->getCurrentFrame()));
    if (!map) return false;
    for (std::size_t i = 0; i < map->getAreaCount(); ++i) {
        const AreaInfo* area = map->getArea(i);
        if (area->getData() != AREA_DATA_BODY || area->getVertices().empty()) continue;
        engine::Vec2 centre;
        for (const engine::Vec2& v : area->getVertices())
            centre += v / static_cast<float>(area->getVertices().size());
        const engine::Size size = sprite->getContentSize();
        point =
            sprite->convertToWorldSpace(engine::Vec2(centre.x * size.width / area->getReferenceWidth(),
                                                     centre.y * size.height / area->getReferenceHeight()));
        return true;
    }
    return false;
}

// Mean channels of a rectangle of a frame (pixels from the top left).
struct Mean {
    double r = 0, g = 0, b = 0;
};
Mean meanOf(const engine::Image& shot, int left, int top, int width, int height) {
    Mean mean;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const uint8_t* p =
                shot.getData().data() + (static_cast<std::size_t>(y) * shot.getWidth() + x) * 4;
            mean.r += p[0];
            mean.g += p[1];
            mean.b += p[2];
        }
    const double n = static_cast<double>(width) * height;
    return {mean.r / n, mean.g / n, mean.b / n};
}

using Kill = std::pair<int, int>;  // frame since the game start, order index

std::vector<uint64_t> withoutTimeAndHealth(const std::vector<uint64_t>& stamps) {
    std::vector<uint64_t> kept;
    for (uint64_t stamp : stamps) {
        const int type = ReportStamp::getType(stamp);
        if (type != EVT_TIME && type != EVT_CHANGE_HP) kept.push_back(stamp);
    }
    return kept;
}

class VsLoopTest : public BattleSceneTest {
protected:
    // What one battle did.
    struct Battle {
        std::vector<Kill> ownKills;     // the player's, from the recording
        std::vector<Kill> windowKills;  // the window's zombies the replay killed
        int deathFrame = -1;
        int windowOverFrame = -1;  // the replay ended
        std::string opponent;      // the replayed report's player name
        std::string matched;       // the battle id the match offered
        BattleServerPeer::Upload upload;
        std::unique_ptr<engine::Image> early;    // a frame 10 s in
        std::unique_ptr<engine::Image> skyward;  // a frame aiming into the sky, alive
        std::unique_ptr<engine::Image> dead;     // the frame after the death
    };

    void SetUp() override {
        BattleSceneTest::SetUp();
        // The wall clock moves 1/60 s a frame.
        engine::setTimeOfDaySource([this] { return m_baseUs + (m_frames - m_baseFrame) * 1000000 / FPS; });
        Utils::setRandomSource(nullptr);
        m_peer.start();
        std::ofstream(m_writable.file(Settings::FILE_NAME))
            << "{\"battle_server_host\": \"" << m_peer.host() << "\", \"battle_server_fallback_host\": \""
            << m_peer.host() << "\"}";
        Settings::getInstance()->load();
        ReportManager::init();
    }
    void TearDown() override {
        BaseNet::cancelAll();
        BattleSceneTest::TearDown();
        engine::setTimeOfDaySource(nullptr);
    }

    void step() {
        ++m_frames;
        frame(DT);
    }
    // The next frame comes at a whole second of the wall clock, and the frames after it on the
    // same microseconds as after any other restart.
    void restartClock() {
        const int64_t next = engine::getTimeOfDayMicros() + 1000000 / FPS;
        m_baseUs = (next / 1000000 + 1) * 1000000;
        m_baseFrame = m_frames + 1;
    }
    // A frame drawn offscreen.
    std::unique_ptr<engine::Image> shot() {
        auto renderer = engine::SdlOffscreenRenderer::create(1024, 614);
        if (!renderer) return nullptr;
        engine::SdlOffscreenRenderer* offscreen = renderer.get();
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        step();
        auto image = std::make_unique<engine::Image>();
        if (!offscreen->readPixels(*image)) image.reset();
        engine::Director::getInstance()->setRenderer(nullptr);
        return image;
    }

    // The crosshair onto the body of the nearest zombie, or into the sky above the road.
    void aim(bool atZombies) {
        engine::Node* world = m_scene->getWorldNode();
        engine::Vec2 target(1220.f, 1100.f);
        if (atZombies) {
            target = engine::Vec2(1220.f, 609.f);
            float nearest = 1e9f;
            for (engine::Node* child : world->getChildren()) {
                auto* view = dynamic_cast<ZombieView*>(child);
                engine::Vec2 body;
                if (!view || view->isObject() || view->isDead() || view->getZDistance() >= nearest ||
                    !bodyPoint(view, body))
                    continue;
                nearest = view->getZDistance();
                target = world->convertToNodeSpace(body);
            }
        }
        world->setPosition(512.f - target.x * world->getScaleX(), 307.f - target.y * world->getScaleY());
    }

    // One VS battle from the match to its upload, on the same lrand48 stream, loadout and
    // wall-clock phase as every other; the match offers `battleId` when given, else what the
    // server finds for the level and scene.
    Battle fight(const std::string& battleId) {
        Battle battle;
        Utils::seedRandom(LRAND_SEED);
        GameData::deleteBattleMission();
        GameData::initBattleMission();
        GunData* gun = GunData::create(GUN_M249);
        gun->setBulletCount(999, false);
        gun->setBulletInMagazineCount(0);
        gun->save();
        GameData::setSelectedGun(gun, 0);
        const std::size_t uploads = m_peer.uploads().size();
        if (!battleId.empty()) m_peer.scriptMatch(BattleServerPeer::matchReply(battleId));
        ReportManager::downloadReport();
        EXPECT_TRUE(
            waitFor([] { return ReportManager::getReportDownloadResult() == REPORT_DOWNLOAD_READY; }));
        battle.matched = ReportManager::s_sBattleId.get();

        engine::Scene* scene = GameScene::scene();
        EXPECT_NE(scene, nullptr);
        if (!scene) return battle;
        engine::Director::getInstance()->replaceScene(scene);
        m_scene = dynamic_cast<GameScene*>(scene->getChildren().front());
        GameLoadingLayer* loading = nullptr;
        for (engine::Node* child : m_scene->getChildren())
            if (auto* found = dynamic_cast<GameLoadingLayer*>(child)) loading = found;
        EXPECT_NE(loading, nullptr);
        // What the loading screen shows depends on the profile, and so does its length: every
        // battle starts on a whole second of the wall clock.
        for (int i = 0; loading && i < 30 * FPS && GameData::getGameState() != GAME_STATE_RUNNING; ++i) {
            if (!loading->isDone() &&
                static_cast<std::size_t>(loading->getLoadedCount()) >= loading->getResourceList().size())
                restartClock();
            step();
        }
        EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
        auto* recorder = dynamic_cast<BasicReport*>(SignalDispatcher::getTerminal(TERM_REPORT));
        ReportDriver* replayer = GameScene::getReportDriver();
        EXPECT_TRUE(recorder && replayer);
        if (!recorder || !replayer) return battle;
        battle.opponent = replayer->getBasicInfo().getName();

        touchBegin(1, engine::Vec2(1024.f - 60.f, 60.f));
        std::size_t stampsSeen = recorder->getStamps().size();
        for (int f = 0; f < MAX_FRAMES && battle.deathFrame < 0; ++f) {
            aim(f < AIM_FRAMES);
            std::set<int> inWindow;
            for (ZombieView* view : replayer->getReplayZombies())
                if (!view->isObject()) inWindow.insert(view->getZombie()->getOrderIndex());
            if (f == 10 * FPS)
                battle.early = shot();
            else if (f == AIM_FRAMES + 2 * FPS)
                battle.skyward = shot();
            else
                step();
            std::set<int> stillThere;
            for (ZombieView* view : replayer->getReplayZombies())
                if (!view->isObject()) stillThere.insert(view->getZombie()->getOrderIndex());
            for (int index : inWindow)
                if (!stillThere.count(index)) battle.windowKills.emplace_back(f, index);
            const std::vector<uint64_t>& stamps = recorder->getStamps();
            for (; stampsSeen < stamps.size(); ++stampsSeen)
                if (ReportStamp::getType(stamps[stampsSeen]) == EVT_KILL)
                    battle.ownKills.emplace_back(f, ReportStamp::getExt(stamps[stampsSeen]));
            if (replayer->isPaused() && battle.windowOverFrame < 0) battle.windowOverFrame = f;
            if (recorder->hasEnded()) battle.deathFrame = f;
        }
        battle.dead = shot();
        touchEnd(1);
        EXPECT_TRUE(waitFor([&] { return m_peer.uploads().size() == uploads + 1; }));
        if (m_peer.uploads().size() > uploads) battle.upload = m_peer.uploads().back();
        leaveBattle();
        // A reload the battle left running ends in the empty scene, not in the next battle.
        for (int i = 0; i < 10 * FPS; ++i)
            step();
        return battle;
    }

    int64_t m_frames = 0;
    int64_t m_baseFrame = 0;
    int64_t m_baseUs = START_US;
    BattleServerPeer m_peer;
};

TEST_F(VsLoopTest, ABattleAgainstAnUploadReplaysItFrameForFrameBesideThePlayersOwn) {
    // Battle A against the generated opponent of the first level and the mission's scene.
    Utils::seedRandom(LRAND_SEED);
    GameData::initBattleMission();
    const int scene = GameData::getCurrentMission()->getSceneType();
    const int level = ReportManager::getReportLevel();
    const std::string generated =
        m_peer.store(BattleServerPeer::gzip(localserver::BootstrapReport::make(level, scene)));
    const Battle a = fight("");
    EXPECT_EQ(a.matched, generated);
    EXPECT_EQ(a.opponent, localserver::BootstrapReport::NAME);
    ASSERT_GE(a.deathFrame, 0) << "A dies";
    const BattleServerPeer::Report& ra = a.upload.report;
    EXPECT_GT(ra.battleTime, 30) << "and lasts long enough to be uploaded";
    EXPECT_LT(ra.battleTime, 60);
    EXPECT_EQ(ra.level, level);
    EXPECT_EQ(ra.sceneType, scene);
    EXPECT_EQ(ra.missionZombieSeed, 1000 + 10 * level + scene) << "A fought on the opponent's seeds";
    EXPECT_GE(a.ownKills.size(), 10u);
    EXPECT_EQ(ReportStamp::getExt(ra.stamps.back()), 0) << "the last health stamp: dead";

    // Battle B: the server offers A's upload, the newest report of the level and scene.
    const Battle b = fight("");
    EXPECT_EQ(b.matched, a.upload.id);
    EXPECT_EQ(b.opponent, ra.name);
    EXPECT_EQ(b.ownKills, a.ownKills) << "the same zombies die in the same frames";
    EXPECT_EQ(b.windowKills, b.ownKills) << "the window kills each zombie in the frame B does";
    EXPECT_EQ(b.deathFrame, a.deathFrame);
    EXPECT_EQ(b.windowOverFrame, b.deathFrame) << "A's replay ends where A died";

    const BattleServerPeer::Report& rb = b.upload.report;
    EXPECT_EQ(rb.version, ra.version);
    EXPECT_EQ(rb.level, ra.level);
    EXPECT_EQ(rb.battleTime, ra.battleTime);
    EXPECT_EQ(rb.deviceId, ra.deviceId);
    EXPECT_EQ(rb.name, ra.name);
    EXPECT_EQ(rb.missionZombieSeed, ra.missionZombieSeed);
    EXPECT_EQ(rb.bossSeed, ra.bossSeed);
    EXPECT_EQ(rb.sceneType, ra.sceneType);
    EXPECT_EQ(rb.buffMask, ra.buffMask);
    EXPECT_EQ(rb.gunSlot, ra.gunSlot);
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(rb.guns[slot].id, ra.guns[slot].id) << slot;
        EXPECT_EQ(rb.guns[slot].level, ra.guns[slot].level) << slot;
        EXPECT_EQ(rb.guns[slot].bullets, ra.guns[slot].bullets) << slot;
        EXPECT_EQ(rb.guns[slot].totalBullets, ra.guns[slot].totalBullets) << slot;
    }
    EXPECT_EQ(rb.maxArmor, ra.maxArmor);
    EXPECT_TRUE(withoutTimeAndHealth(rb.stamps) == withoutTimeAndHealth(ra.stamps));
    EXPECT_GT(rb.stamps.size(), ra.stamps.size()) << "the opponent's health changes reach B's recording";

    // The frames: the window in its frame over the top-right corner, then under its red tint.
    ASSERT_TRUE(b.early && b.skyward && b.dead);
    const Mean edge = meanOf(*b.early, WINDOW_LEFT, WINDOW_TOP + 40, 3, 60);
    EXPECT_NEAR(edge.r, 0xc8, 8) << "the cover's frame";
    EXPECT_NEAR(edge.g, 0xc8, 8);
    // A's view was fixed on the sky from then on: the same part of the scene before and after.
    const Mean before = meanOf(*b.skyward, WINDOW_LEFT + 10, WINDOW_TOP + 30, 50, 40);
    const Mean after = meanOf(*b.dead, WINDOW_LEFT + 10, WINDOW_TOP + 30, 50, 40);
    EXPECT_GT(before.g, 20.0) << "the replayed scene";
    // The window's tint and the lost battle's cover over it: two layers of red at 75.
    EXPECT_LT(after.g, before.g * 0.6);
    EXPECT_GT(after.r - after.g, before.r - before.g + 60.0);

    // B again: now B's upload is the newest, so the match is told to offer A's.
    const Battle again = fight(a.upload.id);
    EXPECT_EQ(again.matched, a.upload.id);
    EXPECT_EQ(again.ownKills, b.ownKills);
    EXPECT_EQ(again.windowKills, b.windowKills);
    EXPECT_EQ(again.deathFrame, b.deathFrame);
    EXPECT_TRUE(again.upload.report.inflated == b.upload.report.inflated) << "byte for byte";
    ASSERT_TRUE(again.dead);
    EXPECT_TRUE(again.dead->getData() == b.dead->getData()) << "pixel for pixel";
}

}  // namespace
