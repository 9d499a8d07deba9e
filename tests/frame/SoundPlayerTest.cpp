/*
 * Drives the static SoundPlayer with a controlled clock and frames, and compares the calls that
 * reach the recording audio object. SoundPlayerTest uses the player directly: a table gives file,
 * gap and kind, and further tests follow delays, repeats, cancelling, the on/off switches, device
 * gaps and preloading. SoundSignalTest goes through SignalDispatcher to the sound slot instead,
 * with game state and current mission taken from GameData. Last-play times, pending counts and
 * gaps are shared static state, so loops that replay a sound reset the player or let its gap run
 * out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SoundTest.h"
#include "battle/BaseMission.h"
#include "battle/ShotBullet.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/RefPtr.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "vs/BattleMission.h"

namespace {

using engine::AudioCall;

struct SoundRow {
    SoundID id;
    const char* file;
    // Milliseconds that must pass since the last accepted play; with 0 the sound may repeat at the
    // same instant.
    int64_t gap;
    bool music;
};

// The sound table of the game: every id, its file, its replay gap and its kind.
const SoundRow SOUND_TABLE[] = {
    {SND_CLICK, "Audio/click.ogg", 200, false},
    {SND_PRINTER, "Audio/printer.ogg", 100, false},
    {SND_ADD_MONEY, "Audio/add_money.ogg", 1, false},
    {SND_RIFLE, "Audio/rifle.ogg", 0, false},
    {SND_HANDGUN, "Audio/handgun.ogg", 0, false},
    {SND_MACHINEGUN, "Audio/machinegun.ogg", 0, false},
    {SND_SHOTGUN, "Audio/shotgun.ogg", 0, false},
    {SND_BOMB_BIG, "Audio/bomb_big.ogg", 1, false},
    {SND_BOMB_SMALL, "Audio/bomb_small.ogg", 1, false},
    {SND_HEAD_SHOT, "Audio/head_shot.ogg", 800, false},
    {SND_RELOADING, "Audio/reloading.ogg", 550, false},
    {SND_RELOAD_HANDGUN, "Audio/reload_handgun.ogg", 1, false},
    {SND_RELOAD_RIFLE, "Audio/reload_rifle.ogg", 1, false},
    {SND_AMMO_OUT, "Audio/ammo_out.ogg", 1, false},
    {SND_BUY_AMMO, "Audio/buy_ammo.ogg", 1, false},
    {SND_ALERT, "Audio/alert.ogg", 1, false},
    {SND_THROW, "Audio/throw.ogg", 1, false},
    {SND_HIT_GROUND, "Audio/hit_ground.ogg", 1, false},
    {SND_HIT_METAL, "Audio/hit_metal.ogg", 1, false},
    {SND_HIT_WOOD, "Audio/hit_wood.ogg", 1, false},
    {SND_HIT_ZOMBIE, "Audio/hit_zombie.ogg", 1, false},
    {SND_ZOMBIE_ATTACK_NORMAL, "Audio/zombie_attack_normal.ogg", 300, false},
    {SND_ZOMBIE_ATTACK_SHIELD, "Audio/zombie_attack_shiled.ogg", 300, false},
    {SND_ZOMBIE_ATTACK_SERIOUS, "Audio/zombie_attack_serious.ogg", 300, false},
    {SND_ZOMBIE_ATTACK_PIT_DOG, "Audio/zombie_attack_pit_dog.ogg", 300, false},
    {SND_ZOMBIE_ATTACK_MALE_GUN, "Audio/zombie_attack_male_gun.ogg", 300, false},
    {SND_ZOMBIE_ATTACK_NURSE, "Audio/zombie_attack_nurse.ogg", 300, false},
    {SND_ZOMBIE_HAMMER_MAN_DOWN, "Audio/zombie_hammer_man_down.ogg", 600, false},
    {SND_ZOMBIE_NORMAL_DEAD, "Audio/zombie_normal_dead.ogg", 600, false},
    {SND_ZOMBIE_PIT_DOG_DEAD, "Audio/zombie_pit_dog_dead.ogg", 600, false},
    {SND_ZOMBIE_WOMAN_DEAD, "Audio/zombie_woman_dead.ogg", 600, false},
    {SND_ZOMBIE_CROW_MOVE, "Audio/zombie_crow_move.ogg", 4000, false},
    {SND_ZOMBIE_BOSS_MOVE, "Audio/zombie_boss_move.ogg", 4000, false},
    {SND_ZOMBIE_PIT_DOG_MOVE, "Audio/zombie_pit_dog_move.ogg", 4000, false},
    {SND_ZOMBIE_SLIM_MOVE, "Audio/zombie_slim_move.ogg", 4000, false},
    {SND_ZOMBIE_WOMAN_MOVE, "Audio/zombie_woman_move.ogg", 4000, false},
    {SND_BRICK_BREAK, "Audio/brick_break.ogg", 1, false},
    {SND_RECOVER_HP, "Audio/recover_hp.ogg", 1, false},
    {SND_EXP_PROGRESS, "Audio/exp_progress.ogg", 50, false},
    {SND_GUN_COOLDOWN, "Audio/gun_cooldown.ogg", 1, false},
    {SND_GUN_UPGRADE, "Audio/gun_upgrade.ogg", 1, false},
    {SND_LOTTERY, "Audio/lottery.ogg", 1, false},
    {SND_HIT_BOX, "Audio/hit_box.ogg", 300, false},
    {SND_BOX_DROP, "Audio/box_drop.ogg", 300, false},
    {SND_BUF_EQUIP, "Audio/buf_equip.ogg", 300, false},
    {SND_HEART_BEAT, "Audio/heart_beat.ogg", 3500, false},
    {SND_TICK, "Audio/tick.ogg", 900, false},
    {SND_COUNT_1, "Audio/1.ogg", 300, false},
    {SND_COUNT_2, "Audio/2.ogg", 300, false},
    {SND_COUNT_3, "Audio/3.ogg", 300, false},
    {SND_COUNT_4, "Audio/4.ogg", 300, false},
    {SND_COUNT_5, "Audio/5.ogg", 300, false},
    {SND_COUNT_6, "Audio/6.ogg", 300, false},
    {SND_COUNT_7, "Audio/7.ogg", 300, false},
    {SND_COUNT_8, "Audio/8.ogg", 300, false},
    {SND_COUNT_9, "Audio/9.ogg", 300, false},
    {SND_COUNT_10, "Audio/10.ogg", 300, false},
    {SND_BG_EASY, "Audio/bg_easy.ogg", 1, true},
    {SND_BG_NORMAL, "Audio/bg_normal.ogg", 1, true},
    {SND_BG_BOSS, "Audio/bg_boss.ogg", 1, true},
    {SND_UI_BG, "Audio/ui_bg.ogg", 1, true},
    {SND_WIN, "Audio/win.ogg", 1, true},
    {SND_LOSE, "Audio/lose.ogg", 1, true},
};

class SoundPlayerTest : public SoundTest {};

// Each id plays its own file. An effect played again inside its gap is ignored, at the gap it
// plays; music has no gap test of its own and starts again at once.
TEST_F(SoundPlayerTest, EverySoundKeepsItsReplayGap) {
    // Ties the table to the player's own count, so a sound added there without a row fails here.
    ASSERT_EQ(std::size(SOUND_TABLE), static_cast<std::size_t>(SoundPlayer::SOUND_COUNT));
    for (const SoundRow& row : SOUND_TABLE) {
        SCOPED_TRACE(row.file);
        // Clears the times and counts left by the row before, so the first play is accepted.
        SoundPlayer::reset();
        m_audio->clearCalls();
        const char* method = row.music ? "playMusic" : "playEffect";

        ASSERT_TRUE(SoundPlayer::play(row.id, 1, 0));
        ASSERT_EQ(m_audio->callsOf(method).size(), 1u);
        EXPECT_EQ(m_audio->callsOf(method).back().path, row.file);
        // Refused at gap - 1 and accepted at gap, for the click at 199 and 200 ms. The refused try
        // must not restart the gap, or the play 1 ms later would fail too. Music and rows with gap
        // 0 go straight to the second play with no time passed.
        if (row.gap > 0 && !row.music) {
            advanceMs(row.gap - 1);
            EXPECT_FALSE(SoundPlayer::play(row.id, 1, 0));
            advanceMs(1);
        }
        EXPECT_TRUE(SoundPlayer::play(row.id, 1, 0));
        EXPECT_EQ(m_audio->callsOf(method).size(), 2u);
        advanceMs(10000);
    }
}

TEST_F(SoundPlayerTest, ClicksCloserThanTheirGapPlayOnce) {
    EXPECT_TRUE(SoundPlayer::play(SND_CLICK, 1, 0));
    advanceMs(150);
    // The refusal at 150 ms leaves the last-play time at 0. Had it moved that time, the play at
    // 250 ms would come only 100 ms later and be refused as well.
    EXPECT_FALSE(SoundPlayer::play(SND_CLICK, 1, 0));
    advanceMs(100);  // 250 ms after the first
    EXPECT_TRUE(SoundPlayer::play(SND_CLICK, 1, 0));
    EXPECT_EQ(playsOf("Audio/click.ogg"), 2);
}

TEST_F(SoundPlayerTest, NoneAndUnknownIdsPlayNothing) {
    EXPECT_FALSE(SoundPlayer::play(SND_NONE, 1, 0));
    // The table holds 63 sounds, 57 effects and 6 pieces of music, so 63 is one past its highest
    // index.
    EXPECT_FALSE(SoundPlayer::play(static_cast<SoundID>(63), 1, 0));
    EXPECT_FALSE(SoundPlayer::play(static_cast<SoundID>(-1), 1, 0));
    EXPECT_TRUE(m_audio->getCalls().empty());
}

// A delayed play is refused at once and carried out by the first update the delay has passed.
TEST_F(SoundPlayerTest, DelayedPlayWaitsForItsDelay) {
    // The result is true although no sound has started yet: the play is now pending.
    EXPECT_TRUE(SoundPlayer::play(SND_HEAD_SHOT, 1, 10));
    EXPECT_TRUE(logged("skip playing sound :Audio/head_shot.ogg"));
    EXPECT_EQ(playsOf("Audio/head_shot.ogg"), 0);
    frameAfterMs(5);
    EXPECT_EQ(playsOf("Audio/head_shot.ogg"), 0);
    // The clock stands at exactly 10 ms, which already counts as passed.
    frameAfterMs(5);
    EXPECT_EQ(playsOf("Audio/head_shot.ogg"), 1);
    // The count of 1 is used up by that play, so later frames add nothing.
    frames(3);
    EXPECT_EQ(playsOf("Audio/head_shot.ogg"), 1);
    EXPECT_EQ(SoundPlayer::getPendingCount(SND_HEAD_SHOT), 0);
}

// A repeated play plays once at once, then once per gap, each on the first frame it is due.
TEST_F(SoundPlayerTest, RepeatedPlaysFollowTheGap) {
    SoundPlayer::play(SND_RELOADING, 3, 0);  // gap 550
    EXPECT_EQ(playsOf("Audio/reloading.ogg"), 1);
    frameAfterMs(500);
    EXPECT_EQ(playsOf("Audio/reloading.ogg"), 1);
    // At 560 ms the second play is overdue by 10. The next gap runs from this actual play, so 1109
    // ms is still too early and 1110 ms brings the third.
    frameAfterMs(60);
    EXPECT_EQ(playsOf("Audio/reloading.ogg"), 2);
    frameAfterMs(549);
    EXPECT_EQ(playsOf("Audio/reloading.ogg"), 2);
    frameAfterMs(1);
    EXPECT_EQ(playsOf("Audio/reloading.ogg"), 3);
    frameAfterMs(5000);
    EXPECT_EQ(playsOf("Audio/reloading.ogg"), 3);
}

// A new play outside the gap replaces the pending count.
TEST_F(SoundPlayerTest, NewPlayReplacesThePendingCount) {
    SoundPlayer::play(SND_HEART_BEAT, 9999, 0);
    frameAfterMs(3500);
    // 9999 less the play at 0 and the one at 3500 ms.
    EXPECT_EQ(SoundPlayer::getPendingCount(SND_HEART_BEAT), 9997);
    // This moves the clock without running a frame, so the pending beat due at 7000 ms has not
    // played when the new play takes its place.
    advanceMs(3500);
    SoundPlayer::play(SND_HEART_BEAT, 1, 0);
    EXPECT_EQ(SoundPlayer::getPendingCount(SND_HEART_BEAT), 0);
    frameAfterMs(3500);
    // The plays fell at 0, 3500 and 7000 ms; the frame at 10500 ms found nothing pending.
    EXPECT_EQ(playsOf("Audio/heart_beat.ogg"), 3);
}

TEST_F(SoundPlayerTest, CancelStopsTheHeartBeat) {
    SoundPlayer::play(SND_HEART_BEAT, 9999, 0);
    frameAfterMs(3500);
    frameAfterMs(3500);
    EXPECT_EQ(playsOf("Audio/heart_beat.ogg"), 3);
    // Beats have sounded at 0, 3500 and 7000 ms. Cancelling drops the 9996 still pending, so the
    // next two gaps pass in silence.
    SoundPlayer::cancel(SND_HEART_BEAT);
    frameAfterMs(3500);
    frameAfterMs(3500);
    EXPECT_EQ(playsOf("Audio/heart_beat.ogg"), 3);
    // The beat that plays goes on: no effect is stopped.
    EXPECT_TRUE(m_audio->callsOf("stopEffect").empty());
    EXPECT_TRUE(m_audio->callsOf("stopAllEffects").empty());
}

// The count voices and the big bomb share the count voices' last-play time.
TEST_F(SoundPlayerTest, CountVoicesShareTheirGap) {
    struct Case {
        SoundID first;
        int64_t after;
        bool plays;
    };
    // The sound tried second is SND_COUNT_3 with its gap of 300: refused at 299, accepted at 300.
    // SND_BOMB_BIG has a gap of only 1 of its own but still holds the voice back at 100 ms, while
    // SND_BOMB_SMALL does not.
    const Case cases[] = {
        {SND_COUNT_2, 100, false}, {SND_BOMB_BIG, 100, false}, {SND_COUNT_10, 299, false},
        {SND_COUNT_2, 400, true},  {SND_BOMB_BIG, 400, true},  {SND_BOMB_SMALL, 100, true},
        {SND_COUNT_3, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "after " << SoundPlayer::SOUND_FILES[c.first] << " by " << c.after);
        SoundPlayer::reset();
        m_audio->clearCalls();
        ASSERT_TRUE(SoundPlayer::play(c.first, 1, 0));
        advanceMs(c.after);
        // The last row plays this same file first, so only the difference shows whether the second
        // play went through.
        const int before = playsOf("Audio/3.ogg");
        EXPECT_EQ(SoundPlayer::play(SND_COUNT_3, 1, 0), c.plays);
        EXPECT_EQ(playsOf("Audio/3.ogg") - before, c.plays ? 1 : 0);
        advanceMs(10000);
    }
}

TEST_F(SoundPlayerTest, MusicLoopsWithACountOfOneAndPlaysOnceOtherwise) {
    SoundPlayer::play(SND_UI_BG, 1, 0);
    SoundPlayer::play(SND_WIN, 2, 0);
    const auto music = m_audio->callsOf("playMusic");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0], AudioCall("playMusic", "Audio/ui_bg.ogg", true));
    EXPECT_EQ(music[1], AudioCall("playMusic", "Audio/win.ogg", false));
    EXPECT_EQ(SoundPlayer::getBgMusic(), SND_WIN);
    // The rest of the count is never used.
    frameAfterMs(10000);
    EXPECT_EQ(m_audio->callsOf("playMusic").size(), 2u);
}

TEST_F(SoundPlayerTest, CancelOfMusicStopsOnlyTheMusicLastStarted) {
    SoundPlayer::play(SND_UI_BG, 1, 0);
    // This is not the music last started, so the call must leave the running one alone.
    SoundPlayer::cancel(SND_BG_EASY);
    EXPECT_TRUE(m_audio->callsOf("stopMusic").empty());
    SoundPlayer::cancel(SND_UI_BG);
    EXPECT_EQ(m_audio->callsOf("stopMusic").size(), 1u);
}

TEST_F(SoundPlayerTest, ReplayStartsTheMusicLastStarted) {
    // No music has been started yet, so there is nothing to replay and no audio call is made.
    SoundPlayer::repalyBGMusic();
    EXPECT_TRUE(m_audio->getCalls().empty());
    SoundPlayer::play(SND_BG_BOSS, 1, 0);
    advanceMs(5);
    SoundPlayer::repalyBGMusic();
    const auto music = m_audio->callsOf("playMusic");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[1], AudioCall("playMusic", "Audio/bg_boss.ogg", true));
}

// Switched off, nothing plays, while the times advance as if it had.
TEST_F(SoundPlayerTest, SwitchedOffSoundsKeepTheirTimes) {
    Player::setSoundEnabled(false);
    Player::setMusicEnabled(false);
    // True means that the gap let the play through, not that a sound was heard.
    EXPECT_TRUE(SoundPlayer::play(SND_CLICK, 1, 0));
    EXPECT_TRUE(SoundPlayer::play(SND_UI_BG, 1, 0));
    advanceMs(100);
    // Only 100 of the 200 ms have passed since the silent click, which blocks this one just as an
    // audible click would.
    EXPECT_FALSE(SoundPlayer::play(SND_CLICK, 1, 0));
    SoundPlayer::resumeBgm();
    EXPECT_TRUE(m_audio->callsOf("playEffect").empty());
    EXPECT_TRUE(m_audio->callsOf("playMusic").empty());
    EXPECT_TRUE(m_audio->callsOf("resumeMusic").empty());

    Player::setSoundEnabled(true);
    advanceMs(100);
    EXPECT_TRUE(SoundPlayer::play(SND_CLICK, 1, 0));
    // Two clicks were accepted in all but only one was heard, with a single volume call at full
    // level.
    EXPECT_EQ(m_audio->callsOf("setEffectsVolume"),
              std::vector<AudioCall>{AudioCall("setEffectsVolume", "", false, 0, 1.f)});
    EXPECT_EQ(playsOf("Audio/click.ogg"), 1);
}

TEST_F(SoundPlayerTest, MusicIsPlayedAtEightTenths) {
    SoundPlayer::play(SND_UI_BG, 1, 0);
    // The whole call list is compared in order, so the volume has to be set before the music
    // starts.
    const std::vector<AudioCall> expected = {AudioCall("setMusicVolume", "", false, 0, 0.8f),
                                             AudioCall("playMusic", "Audio/ui_bg.ogg", true)};
    EXPECT_EQ(m_audio->getCalls(), expected);
}

TEST_F(SoundPlayerTest, PauseStopAndResumeReachTheMusic) {
    SoundPlayer::pauseBGMusic();
    SoundPlayer::resumeBgm();
    SoundPlayer::stopBGMusic();
    SoundPlayer::stopAllSounds();
    // The second stopMusic comes from stopAllSounds, which stops the music before the effects.
    const std::vector<AudioCall> expected = {AudioCall("pauseMusic"), AudioCall("resumeMusic"),
                                             AudioCall("stopMusic"), AudioCall("stopMusic"),
                                             AudioCall("stopAllEffects")};
    EXPECT_EQ(m_audio->getCalls(), expected);
}

// The device gaps apply on the GT-I9100 exactly; a longer model of that family keeps the table.
TEST_F(SoundPlayerTest, PreloadRaisesTheGapsOfTheGtI9100Only) {
    struct Case {
        const char* model;
        bool raised;
    };
    // One model is longer than the raised name and one is just its beginning, so a prefix match in
    // either direction would fail.
    const Case cases[] = {{"GT-I9100", true}, {"GT-I9100G", false}, {"GT-I910", false}, {"Desktop", false}};
    // The three arrays run in step. SND_CLICK is the control: its gap is 200 in both lists.
    const SoundID ids[] = {SND_PRINTER, SND_RIFLE, SND_HANDGUN, SND_MACHINEGUN, SND_SHOTGUN, SND_CLICK};
    const int64_t raisedGaps[] = {1000, 2000, 1000, 2000, 2000, 200};
    const int64_t tableGaps[] = {100, 0, 0, 0, 0, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto java = std::make_shared<platform::RecordingJavaBackend>();
        java->answer("com/varnholde/brindlecaskorn/GameActivity", "getDeviceModel", "()Ljava/lang/String;",
                     platform::JavaValue(c.model));
        // The model name has to be answerable before preloadAll runs, since the raised gaps are
        // expected right after it.
        platform::ScopedJavaBackend scoped(java);
        // The raised row comes first, so the rows after it also show that its gaps do not stick.
        SoundPlayer::reset();
        SoundPlayer::preloadAll();
        for (std::size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(SoundPlayer::SOUND_LEN[ids[i]], c.raised ? raisedGaps[i] : tableGaps[i]) << ids[i];
    }
}

TEST_F(SoundPlayerTest, PreloadsEveryEffectAndMusicAndUnloadsTheEffects) {
    SoundPlayer::preloadAll();
    const auto effects = m_audio->callsOf("preloadEffect");
    const auto music = m_audio->callsOf("preloadMusic");
    // These counts also guard the indexing in the loop below.
    ASSERT_EQ(effects.size(), 57u);
    ASSERT_EQ(music.size(), 6u);
    for (const SoundRow& row : SOUND_TABLE) {
        const auto& calls = row.music ? music : effects;
        // Calls are expected in id order. Effects and music are recorded in separate lists, so
        // music ids are counted from SND_BG_EASY, whose own index is 0.
        const int index = row.music ? row.id - SND_BG_EASY : row.id;
        EXPECT_EQ(calls[index].path, row.file);
    }
    SoundPlayer::unloadAll();
    const auto unloaded = m_audio->callsOf("unloadEffect");
    ASSERT_EQ(unloaded.size(), 57u);
    EXPECT_EQ(unloaded.front().path, "Audio/click.ogg");
    EXPECT_EQ(unloaded.back().path, "Audio/10.ogg");
}

// Sends signals to the sound slot, relying on the bus to bring its own sound player on first use.
// The current mission and the game state are static in GameData, so TearDown puts them back before
// the base fixture is taken down.
class SoundSignalTest : public SoundTest {
protected:
    void send(SIGNAL signal, engine::Ref* payload = nullptr) {
        SignalDispatcher::send(TERM_SYSTEM, TERM_SOUND, signal, payload);
    }
    void TearDown() override {
        GameData::setCurrentMission(nullptr);
        GameData::setGameState(GAME_STATE_RUNNING);
        SoundTest::TearDown();
    }
};

TEST_F(SoundSignalTest, AlertSoundsOnlyWhileTheBattleRuns) {
    const GameState states[] = {GAME_STATE_READY,  GAME_STATE_GUIDE, GAME_STATE_RUNNING,
                                GAME_STATE_PAUSED, GAME_STATE_WON,   GAME_STATE_OVER};
    for (GameState state : states) {
        SCOPED_TRACE(state);
        m_audio->clearCalls();
        GameData::setGameState(state);
        send(SIG_ALERT);
        EXPECT_EQ(playsOf("Audio/alert.ogg"), state == GAME_STATE_RUNNING ? 1 : 0);
        // Lets the alert's gap of 1 ms run out, so silence in the next round can only come from
        // the game state.
        advanceMs(1000);
    }
}

TEST_F(SoundSignalTest, HeadShotSoundsTenMillisecondsAfterTheHit) {
    engine::RefPtr<ShotBullet> head(ShotBullet::create());
    head->setHitArea(HA_HEAD);
    engine::RefPtr<ShotBullet> body(ShotBullet::create());
    body->setHitArea(HA_BODY);
    // A payload of another type: the handler must tell it from a ShotBullet and not assume one.
    engine::RefPtr<BaseMission> notAShot = engine::RefPtr<BaseMission>::adopt(new BattleMission());

    send(SIG_BULLET_HIT, body.get());
    send(SIG_BULLET_HIT, notAShot.get());
    send(SIG_BULLET_HIT, nullptr);
    // 20 ms is past the 10 ms delay, so a play left pending by the three signals above would show
    // here.
    frameAfterMs(20);
    EXPECT_EQ(playsOf("Audio/head_shot.ogg"), 0);

    // The hit only starts the delay; the sound comes with the frame 10 ms later.
    send(SIG_BULLET_HIT, head.get());
    EXPECT_EQ(playsOf("Audio/head_shot.ogg"), 0);
    frameAfterMs(10);
    EXPECT_EQ(playsOf("Audio/head_shot.ogg"), 1);
}

TEST_F(SoundSignalTest, GameStartPlaysTheMusicOfTheMissionsDifficulty) {
    struct Case {
        int difficulty;
        const char* music;  // null: none
    };
    // Difficulties 0 and 1 share the easy music, 2 and 3 the normal one, and 4 has the boss music.
    // Values outside 0 to 4 start nothing instead of falling back to a default.
    const Case cases[] = {{0, "Audio/bg_easy.ogg"},
                          {1, "Audio/bg_easy.ogg"},
                          {2, "Audio/bg_normal.ogg"},
                          {3, "Audio/bg_normal.ogg"},
                          {4, "Audio/bg_boss.ogg"},
                          {5, nullptr},
                          {-1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        m_audio->clearCalls();
        auto mission = engine::RefPtr<BaseMission>::adopt(new BattleMission());
        mission->setMissionDifficulty(c.difficulty);
        GameData::setCurrentMission(mission.get());
        send(SIG_NOTIFY_GAME_START);
        const auto music = m_audio->callsOf("playMusic");
        if (c.music) {
            ASSERT_EQ(music.size(), 1u);
            EXPECT_EQ(music[0], AudioCall("playMusic", c.music, true));
        } else {
            EXPECT_TRUE(music.empty());
        }
        advanceMs(10);
    }
    GameData::setCurrentMission(nullptr);
    m_audio->clearCalls();
    // Without a mission there is no difficulty to go by, and not even the volume is set.
    send(SIG_NOTIFY_GAME_START);
    EXPECT_TRUE(m_audio->getCalls().empty());
}

TEST_F(SoundSignalTest, OtherSignalsPlayNothing) {
    for (SIGNAL signal : {SIG_BULLET, SIG_TICK, SIG_ENTER_BACKGROUND, SIG_ENTER_FOREGROUND, SIG_FIRE})
        send(signal);
    // The wait would bring out a delayed play, so the silence covers more than the moment of
    // sending.
    frameAfterMs(100);
    EXPECT_TRUE(m_audio->getCalls().empty());
}

}  // namespace
