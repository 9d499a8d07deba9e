/*
 * Plays tutorial steps and story dialogues over a live battle scene and checks what they do to the
 * game state, the zombies and the saved progress. Tests start a battle through the shared fixture,
 * drive it with touches, signals or direct scene calls, and read the outcome from the scene's
 * guide host, GameData and Player. Much of that state is global, so order matters: saved values
 * are written before Player::init() loads them, and a mission is made current before the scene
 * picks its dialogue.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BattleSceneTest.h"
#include "battle/BaseZombie.h"
#include "battle/RescueMission.h"
#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "battle/gun/GameGun.h"
#include "battle/overlay/GameRevivalLayer.h"
#include "battle/scene/GameGuideLayer.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/nodes/Sprite.h"
#include "frame/SignalDispatcher.h"
#include "menu/guide/DialogPlayer.h"
#include "menu/guide/GuideGameBaseLayer.h"
#include "menu/guide/GuideGameBlockLayer.h"

namespace {

class GuideTest : public BattleSceneTest {
protected:
    // Answers GGT_NONE both without a host and with a host that has no step open, so waitForStep
    // can poll across the gap between two steps.
    GuideGameType stepShown() const {
        GameGuideLayer* host = m_scene->getGuideHost();
        GuideGameBaseLayer* step = host ? host->getCurrentGuideLayer() : nullptr;
        return step ? step->getGuideType() : GGT_NONE;
    }
    bool waitForStep(GuideGameType type, float seconds = 1.f) {
        return runUntil([&] { return stepShown() == type; }, seconds);
    }
    // Converting from the button's own space yields a point that holds for the window size in use.
    // The tag must name an existing button, because the pointer is used unchecked.
    engine::Vec2 centreOf(int tag) const {
        engine::Sprite* button = m_scene->getHudButton(tag);
        const engine::Size& size = button->getContentSize();
        return button->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }
    // Looks at the scene's direct children and returns the first player found, or null when no
    // dialogue is showing.
    DialogPlayer* dialogue() const {
        for (engine::Node* child : m_scene->getChildren())
            if (auto* player = dynamic_cast<DialogPlayer*>(child)) return player;
        return nullptr;
    }
    // The count is the number of statistics texts to wait for, taken before the filter by command,
    // so other events would use it up too.
    std::vector<int> guideEvents(std::size_t count) {
        std::vector<int> indexes;
        for (const std::string& text : statistics().waitFor(count)) {
            // Parsing with exceptions off turns bad text into a discarded value, which is_object()
            // rejects. An event without an index is kept as -1 so that the comparison in the test
            // fails visibly.
            const auto event = nlohmann::json::parse(text, nullptr, false);
            if (event.is_object() && event.value("cmd", "") == "game_guide")
                indexes.push_back(event.value("index", -1));
        }
        return indexes;
    }
    static void send(TERMINAL from, SIGNAL signal, engine::Ref* payload = nullptr) {
        SignalDispatcher::send(from, TERM_ALL, signal, payload);
    }
};

// A mission of the kinds the story dialogues are chosen by.
class DialogMission : public RescueMission {
public:
    DialogMission(bool boss, std::vector<ZombieRace> races, bool jumper) : RescueMission(1, 1, 0, 0, 1, 1) {
        if (boss) m_missionType = MT_BOSS;
        m_zombieRaces = std::move(races);
        // The base class's zombies are dropped so that the jumper flag alone decides whether the
        // mission holds a jumping one.
        m_prototypes.clear();
        m_prototypes.emplace_back(
            BaseZombie::create(ZR_COOL_BOY, ZA_NONE, jumper ? ZT_JUMP : ZT_NORMAL, ZAT_MELEE));
    }
};

TEST_F(GuideTest, TheFirstBattlesLessonFromTheFirstZombieToTheReload) {
    learnAgain({SaveKeys::GUIDE_MISSION});
    ASSERT_NE(startFirstBattle(), nullptr);
    // Kept to look at after the scene has let it go.
    const engine::RefPtr<GameGuideLayer> host(m_scene->getGuideHost());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->getZOrder(), GameScene::Z_GUIDE);
    ASSERT_NE(host->getBlockLayer(), nullptr);
    EXPECT_TRUE(m_scene->isWaitingForFirstZombie());

    // Blocked until the first zombie: no shot, no pause.
    GameGun* gun = m_scene->getCurrentGun();
    // In this lesson a touch at (900, 100) works the trigger and one at (300, 300) aims, so the
    // same two points serve the blocked and the open phases.
    touchBegin(1, engine::Vec2(900.f, 100.f));
    EXPECT_FALSE(gun->isFiring());
    touchEnd(1);
    back();
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);

    // The long limit covers the time until the first zombie turns up; the later steps follow
    // within the default second.
    ASSERT_TRUE(waitForStep(GGT_AIM, 30.f));
    EXPECT_EQ(host->getBlockLayer(), nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_GUIDE);
    waitSeconds(1.1f);
    EXPECT_TRUE(m_scene->isGuideMode());
    EXPECT_TRUE(GameData::getZombieDriver()->isGuideMode()) << "the zombies stand still";

    // Aim: 19 right and 19 left are not enough, one more to the right is.
    touchBegin(2, engine::Vec2(300.f, 300.f));
    // The finger travels 19 right, 19 back and 1 right again. It ends 1 away from its start, so it
    // is the travel to the right, 19 + 1 = 20, that completes the step and not the final offset.
    touchMove(2, engine::Vec2(319.f, 300.f));
    touchMove(2, engine::Vec2(300.f, 300.f));
    EXPECT_FALSE(m_scene->isAimDone());
    touchMove(2, engine::Vec2(301.f, 300.f));
    EXPECT_TRUE(m_scene->isAimDone());
    touchEnd(2);
    ASSERT_TRUE(waitForStep(GGT_FIRE));

    // Fire: the first change of the ammunition stops the gun.
    touchBegin(3, engine::Vec2(900.f, 100.f));
    ASSERT_TRUE(waitForStep(GGT_BULLET));
    // Finger 3 is still down here, so the gun was stopped by the lesson and not by a release.
    EXPECT_FALSE(gun->isFiring());
    touchEnd(3);

    // Bullets, then the reload ends the lesson.
    tapAt(4, centreOf(GameScene::BTN_BUY_CLIP));
    ASSERT_TRUE(waitForStep(GGT_RELOAD));
    tapAt(5, centreOf(GameScene::BTN_RELOAD));
    EXPECT_TRUE(Player::isGuideMissionFinished());
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    EXPECT_FALSE(m_scene->isGuideMode());
    // The game runs again at once, but the host takes a moment to leave the scene, hence the wait
    // before looking for it.
    waitSeconds(0.6f);
    EXPECT_EQ(m_scene->getGuideHost(), nullptr);
    EXPECT_EQ(host->getParent(), nullptr) << "the host removed itself";
    EXPECT_FALSE(GameData::getZombieDriver()->isGuideMode());

    EXPECT_EQ(guideEvents(4), (std::vector<int>{GGT_AIM, GGT_FIRE, GGT_BULLET, GGT_RELOAD}));
}

TEST_F(GuideTest, ADeathSoonAfterAnAlertOpensNoGrenadeStepOverTheRevivalOffer) {
    ASSERT_NE(startFirstBattle(), nullptr);
    // These two conditions, grenades in hand and the lesson not yet learnt, must hold or the
    // missing step at the end would prove nothing.
    ASSERT_GT(Player::getGrenadeCount(), 0);
    ASSERT_FALSE(Player::isGuideGrenadeFinished());
    SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_ALERT);
    waitSeconds(2.f);
    Shooter* shooter = GameData::getShooter();
    shooter->changeHp(-shooter->getTotalHp());
    send(TERM_SHOOTER, SIG_NOTIFY_MISSION_FAIL, shooter);
    ASSERT_NE(m_scene->getRevivalLayer(), nullptr);
    // With the 2 seconds before the death this makes 6 since the alert, time for a delayed step to
    // show itself.
    waitSeconds(4.f);
    EXPECT_EQ(m_scene->getGuideHost(), nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_OVER);
}

TEST_F(GuideTest, AHeadShotStepTappedTwiceGoesOnce) {
    ASSERT_NE(startFirstBattle(), nullptr);
    m_scene->showGuideShotHead();
    const engine::RefPtr<GameGuideLayer> host(m_scene->getGuideHost());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(stepShown(), GGT_SHOT_HEAD);
    EXPECT_TRUE(GameData::getZombieDriver()->isGuideMode());
    tapAt(1, engine::Vec2(500.f, 300.f));
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    EXPECT_TRUE(host->isRemoving());
    // The second tap lands while the host is still being removed. Had it counted, the event list
    // at the end would hold two entries.
    tapAt(2, engine::Vec2(500.f, 300.f));
    waitSeconds(0.6f);
    EXPECT_EQ(m_scene->getGuideHost(), nullptr);
    EXPECT_EQ(host->getParent(), nullptr);
    EXPECT_FALSE(GameData::getZombieDriver()->isGuideMode());
    // Without a host the tutorial's calls do nothing.
    m_scene->pauseGuide();
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    EXPECT_EQ(guideEvents(1), std::vector<int>{GGT_SHOT_HEAD});
}

TEST_F(GuideTest, AStepOnlyOpensOverARunningBattle) {
    ASSERT_NE(startFirstBattle(), nullptr);
    back();
    ASSERT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
    m_scene->showGuideBox();
    m_scene->showGuideOverheat();
    // Both calls are refused outright: no host appears and the state stays paused instead of
    // turning to the guide state.
    EXPECT_EQ(m_scene->getGuideHost(), nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
}

TEST_F(GuideTest, TheStoryDialogueOfABattle) {
    // The counts and the two seen values are saved progress, kept apart for common and boss
    // missions. In first and second, 0 means no dialogue.
    struct Case {
        bool boss;
        int bosses;
        int missions;
        std::vector<ZombieRace> races;
        bool jumper;
        int commonSeen;
        int bossSeen;
        int first;
        int second;
    };
    // With 25 bosses beaten and nothing seen, a boss mission tells 20 and keeps 21 for afterwards;
    // with 20 already seen the same mission tells nothing. Likewise common dialogue 3 after one
    // mission is skipped once the common progress stands at 3.
    const Case cases[] = {
        {true, 0, 0, {}, false, 2, 0, 5, 0},
        {true, 25, 0, {}, false, 2, 0, 20, 21},
        {true, 25, 0, {}, false, 2, 20, 0, 0},  // told before
        {true, 7, 0, {}, false, 2, 0, 0, 0},
        {false, 0, 1, {}, false, 2, 0, 3, 0},
        {false, 0, 25, {}, false, 2, 0, 11, 0},
        {false, 0, 1, {}, true, 2, 0, 6, 0},
        {false, 0, 1, {ZR_COOL_BOY_BRICK}, true, 2, 0, 7, 0},
        {false, 0, 4, {ZR_BOMB_BODY}, false, 2, 0, 15, 16},
        {false, 0, 233, {ZR_BOMB_BODY}, false, 2, 0, 25, 16},
        {false, 0, 0, {}, false, 2, 20, 22, 0},
        {false, 0, 1, {}, false, 3, 0, 0, 0},  // told before
    };
    ASSERT_NE(startFirstBattle(), nullptr);
    for (const Case& c : cases) {
        m_java->values[SaveKeys::BOSS_COUNT] = platform::JavaValue(c.bosses);
        m_java->values[SaveKeys::MISSION_COUNT] = platform::JavaValue(c.missions);
        m_java->values[SaveKeys::COMMON_MISSION_DIALOG_INDEX] = platform::JavaValue(c.commonSeen);
        m_java->values[SaveKeys::BOSS_MISSION_DIALOG_INDEX] = platform::JavaValue(c.bossSeen);
        // Player takes its counts from the saved values here, so the four writes above must come
        // first.
        Player::init();
        auto mission = engine::RefPtr<BaseMission>::adopt(new DialogMission(c.boss, c.races, c.jumper));
        GameData::setCurrentMission(mission.get());
        // The same scene chooses anew for each row. A dialogue left open would be found by the
        // next row, which is why it is tapped away below.
        m_scene->initDialog();
        EXPECT_EQ(m_scene->getFirstDialog(), c.first) << c.boss << " " << c.bosses << " " << c.missions;
        EXPECT_EQ(m_scene->getSecondDialog(), c.second) << c.boss << " " << c.bosses << " " << c.missions;
        DialogPlayer* player = dialogue();
        EXPECT_EQ(player != nullptr, c.first != 0);
        if (player) {
            EXPECT_EQ(player->getIndex(), c.first);
            EXPECT_EQ(player->getOpacity(), DialogPlayer::COVER_OPACITY);
            EXPECT_TRUE(GameData::getZombieDriver()->isGuideMode());
            frame();
            tapAt(1, engine::Vec2(500.f, 300.f));
            EXPECT_EQ(dialogue(), nullptr);
            EXPECT_FALSE(GameData::getZombieDriver()->isGuideMode());
            // Told: stored as the progress of its series.
            EXPECT_EQ(c.boss ? Player::getBossMissionDialogIndex() : Player::getCommonMissionDialogIndex(),
                      c.first);
        }
        // Cleared before the RefPtr gives up its reference at the end of the pass.
        GameData::setCurrentMission(nullptr);
    }
}

TEST_F(GuideTest, TheSecondDialogueIsToldAfterAWinAndTheFirstTakenBackAfterALoss) {
    for (bool won : {true, false}) {
        // Four missions and a bomb zombie give dialogue 15 before the battle and 16 after it, as
        // in the table of the test above.
        m_java->values[SaveKeys::MISSION_COUNT] = platform::JavaValue(4);
        m_java->values[SaveKeys::COMMON_MISSION_DIALOG_INDEX] = platform::JavaValue(2);
        Player::init();
        auto mission = engine::RefPtr<BaseMission>::adopt(new DialogMission(false, {ZR_BOMB_BODY}, false));
        GameData::setCurrentMission(mission.get());
        ASSERT_NE(startBattle(), nullptr);
        ASSERT_NE(dialogue(), nullptr);
        frame();
        tapAt(1, engine::Vec2(500.f, 300.f));
        ASSERT_EQ(Player::getCommonMissionDialogIndex(), 15);
        // Uses up the revivals, so that the loss goes straight to the result instead of to a
        // revival offer.
        for (int i = 0; i < Player::REVIVE_MAX_COUNT; ++i)
            m_scene->addReviveCount();
        if (won)
            send(TERM_MISSION, SIG_NOTIFY_MISSION_COMPLETE);
        else
            send(TERM_SHOOTER, SIG_NOTIFY_MISSION_FAIL, GameData::getShooter());
        if (won) {
            ASSERT_NE(dialogue(), nullptr);
            EXPECT_EQ(dialogue()->getIndex(), 16);
            EXPECT_EQ(m_scene->getResultCover(), nullptr) << "the banner waits for the dialogue";
            frame();
            tapAt(2, engine::Vec2(500.f, 300.f));
            // The second dialogue leaves the progress at the first one's number, 15 and not 16.
            EXPECT_EQ(Player::getCommonMissionDialogIndex(), 15);
        } else {
            EXPECT_EQ(dialogue(), nullptr);
            // A loss steps the progress back by one, 15 - 1 = 14, which makes 15 untold again.
            EXPECT_EQ(Player::getCommonMissionDialogIndex(), 14) << "told again next time";
        }
        EXPECT_NE(m_scene->getResultCover(), nullptr);
        // The battle is left while the mission is still held, and before the next pass starts
        // another.
        leaveBattle();
    }
}

}  // namespace
