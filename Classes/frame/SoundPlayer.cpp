/*
 * Plays sounds by id through AudioUtil, using three tables indexed by that id: replay gap,
 * last-play time and pending count. play() checks the gap, records the request and makes a first
 * attempt through doPlay; attempts that come too early stay pending and are repeated by update()
 * each frame. Music ids bypass the pending mechanism and start at once. Signals from the bus end
 * up in the same play() call.
 */
#include "frame/SoundPlayer.h"

#include "battle/BaseMission.h"
#include "battle/ShotBullet.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/TimeOfDay.h"
#include "frame/AudioUtil.h"
#include "net/platform/DeviceJni.h"

namespace {
constexpr const char* TAG = "SoundPlayer";

// The replay gaps of the table, in ms.
constexpr SoundPlayer::GapTable DEFAULT_GAPS = {
    200,  100,  1,    0,    0,   0,   0,   1,   1,   800, 550, 1,   1,   1,    1,   1,     // 0-15
    1,    1,    1,    1,    1,   300, 300, 300, 300, 300, 300, 600, 600, 600,  600, 4000,  // 16-31
    4000, 4000, 4000, 4000, 1,   1,   50,  1,   1,   1,   300, 300, 300, 3500, 900, 300,   // 32-47
    300,  300,  300,  300,  300, 300, 300, 300, 300, 1,   1,   1,   1,   1,    1,          // 48-62
};

// What the GT-I9100 needs instead: its effects take longer to start.
struct DeviceGap {
    SoundID id;
    int64_t gap;
};
constexpr DeviceGap GT_I9100_GAPS[] = {
    {SND_PRINTER, 1000}, {SND_RIFLE, 2000}, {SND_HANDGUN, 1000}, {SND_MACHINEGUN, 2000}, {SND_SHOTGUN, 2000},
};

int64_t wallClockMs() {
    return engine::getTimeOfDayMillis();
}
}  // namespace

// The position in this list is the sound id, and the gap table follows the same order. The first
// EFFECT_COUNT entries are effects and the rest music, so a new effect must go before the music
// and the counts, ids and gaps must move with it.
const char* const SoundPlayer::SOUND_FILES[SOUND_COUNT] = {
    "Audio/click.ogg",
    "Audio/printer.ogg",
    "Audio/add_money.ogg",
    "Audio/rifle.ogg",
    "Audio/handgun.ogg",
    "Audio/machinegun.ogg",
    "Audio/shotgun.ogg",
    "Audio/bomb_big.ogg",
    "Audio/bomb_small.ogg",
    "Audio/head_shot.ogg",
    "Audio/reloading.ogg",
    "Audio/reload_handgun.ogg",
    "Audio/reload_rifle.ogg",
    "Audio/ammo_out.ogg",
    "Audio/buy_ammo.ogg",
    "Audio/alert.ogg",
    "Audio/throw.ogg",
    "Audio/hit_ground.ogg",
    "Audio/hit_metal.ogg",
    "Audio/hit_wood.ogg",
    "Audio/hit_zombie.ogg",
    "Audio/zombie_attack_normal.ogg",
    "Audio/zombie_attack_shiled.ogg",
    "Audio/zombie_attack_serious.ogg",
    "Audio/zombie_attack_pit_dog.ogg",
    "Audio/zombie_attack_male_gun.ogg",
    "Audio/zombie_attack_nurse.ogg",
    "Audio/zombie_hammer_man_down.ogg",
    "Audio/zombie_normal_dead.ogg",
    "Audio/zombie_pit_dog_dead.ogg",
    "Audio/zombie_woman_dead.ogg",
    "Audio/zombie_crow_move.ogg",
    "Audio/zombie_boss_move.ogg",
    "Audio/zombie_pit_dog_move.ogg",
    "Audio/zombie_slim_move.ogg",
    "Audio/zombie_woman_move.ogg",
    "Audio/brick_break.ogg",
    "Audio/recover_hp.ogg",
    "Audio/exp_progress.ogg",
    "Audio/gun_cooldown.ogg",
    "Audio/gun_upgrade.ogg",
    "Audio/lottery.ogg",
    "Audio/hit_box.ogg",
    "Audio/box_drop.ogg",
    "Audio/buf_equip.ogg",
    "Audio/heart_beat.ogg",
    "Audio/tick.ogg",
    "Audio/1.ogg",
    "Audio/2.ogg",
    "Audio/3.ogg",
    "Audio/4.ogg",
    "Audio/5.ogg",
    "Audio/6.ogg",
    "Audio/7.ogg",
    "Audio/8.ogg",
    "Audio/9.ogg",
    "Audio/10.ogg",
    "Audio/bg_easy.ogg",
    "Audio/bg_normal.ogg",
    "Audio/bg_boss.ogg",
    "Audio/ui_bg.ogg",
    "Audio/win.ogg",
    "Audio/lose.ogg",
};

SoundPlayer::GapTable SoundPlayer::SOUND_LEN = DEFAULT_GAPS;
// Zero lies far in the past for the wall clock, so the first play of an id passes the gap test. A
// clock set by a test should start at or above the largest gap: at 100 ms, a sound with a gap of
// 200 would still be refused.
int64_t SoundPlayer::LAST_PLAY[SOUND_COUNT] = {};
int SoundPlayer::SOUND_LOOP[SOUND_COUNT] = {};
SoundID SoundPlayer::s_bg = SND_NONE;
SoundPlayer::Clock SoundPlayer::s_clock;

// The clock set by setClock stays in force.
void SoundPlayer::reset() {
    SOUND_LEN = DEFAULT_GAPS;
    for (int id = 0; id < SOUND_COUNT; ++id) {
        LAST_PLAY[id] = 0;
        SOUND_LOOP[id] = 0;
    }
    s_bg = SND_NONE;
}

void SoundPlayer::setClock(Clock clock) {
    s_clock = std::move(clock);
}

int64_t SoundPlayer::now() {
    return s_clock ? s_clock() : wallClockMs();
}

// An accepted play overwrites the id's pending count instead of adding to it. While a delayed play
// waits, further plays of that id are refused, because its last-play time has been moved forward.
bool SoundPlayer::play(SoundID id, int count, int64_t delayMs) {
    if (!isKnown(id)) return false;
    const int64_t time = now();
    if (time - LAST_PLAY[id] < SOUND_LEN[id]) return false;
    // Measured from here, the gap test of doPlay passes exactly when the delay has elapsed.
    LAST_PLAY[id] = time + delayMs - SOUND_LEN[id];
    SOUND_LOOP[id] = count;
    doPlay(id);
    return true;
}

void SoundPlayer::doPlay(SoundID id) {
    if (!isKnown(id) || SOUND_LOOP[id] < 1) return;
    // No gap or delay is checked here, so music given a delay still starts now. The count is
    // lowered before the call, yet the loop flag needs the count as it was asked for.
    if (isMusic(id)) {
        const int count = SOUND_LOOP[id];
        SOUND_LOOP[id] = count - 1;
        s_bg = id;
        AudioUtil::playMusic(SOUND_FILES[id], count == 1);
        return;
    }
    // Too early: the pending count is left alone, so update() tries again on the next frame.
    if (now() - LAST_PLAY[id] < SOUND_LEN[id]) {
        engine::log(TAG, "skip playing sound :%s", SOUND_FILES[id]);
        return;
    }
    SOUND_LOOP[id] -= 1;
    const int64_t played = now();
    // The gap runs from the actual start, not from the time the play was due, so a late frame
    // pushes the following repeats back as well.
    LAST_PLAY[id] = played;
    if (isCountVoice(id) || id == SND_BOMB_BIG)
        for (int voice = SND_COUNT_1; voice <= SND_COUNT_10; ++voice)
            LAST_PLAY[voice] = played;
    engine::log(TAG, "playing sound :%s", SOUND_FILES[id]);
    AudioUtil::playSound(SOUND_FILES[id]);
}

void SoundPlayer::update(float) {
    for (int id = 0; id < EFFECT_COUNT; ++id)
        if (SOUND_LOOP[id] > 0) doPlay(static_cast<SoundID>(id));
}

void SoundPlayer::cancel(SoundID id) {
    if (!isKnown(id)) return;
    if (!isMusic(id)) {
        SOUND_LOOP[id] = 0;
        return;
    }
    // Asking to cancel a track that is no longer the current one must not stop the one that
    // replaced it. s_bg keeps its value after the stop, so repalyBGMusic can start the track
    // again.
    if (id != s_bg) return;
    SOUND_LOOP[s_bg] = 0;
    stopBGMusic();
}

void SoundPlayer::repalyBGMusic() {
    // Before any music has started s_bg is SND_NONE, which play() refuses as unknown. The count of
    // 1 makes the track loop.
    play(s_bg, 1, 0);
}

void SoundPlayer::pauseBGMusic() {
    AudioUtil::pauseBgm();
}

void SoundPlayer::stopBGMusic() {
    AudioUtil::stopBgm();
}

void SoundPlayer::resumeBgm() {
    AudioUtil::resumeBgm();
}

void SoundPlayer::stopAllSounds() {
    AudioUtil::stopAll();
}

void SoundPlayer::playSoundByName(const std::string& path) {
    AudioUtil::playSound(path);
}

void SoundPlayer::preloadAll() {
    // The gaps are changed in SOUND_LEN, the writable copy of the defaults, so reset() undoes
    // them.
    if (getDeviceModelJNI() == GAP_DEVICE_MODEL)
        for (const DeviceGap& device : GT_I9100_GAPS)
            SOUND_LEN[device.id] = device.gap;
    for (int id = 0; id < EFFECT_COUNT; ++id)
        AudioUtil::preLoadSound(SOUND_FILES[id]);
    for (int id = EFFECT_COUNT; id < SOUND_COUNT; ++id)
        AudioUtil::preLoadMusic(SOUND_FILES[id]);
}

void SoundPlayer::unloadAll() {
    for (int id = 0; id < EFFECT_COUNT; ++id)
        AudioUtil::unloadSound(SOUND_FILES[id]);
}

int SoundPlayer::getPendingCount(SoundID id) {
    return isKnown(id) ? SOUND_LOOP[id] : 0;
}

void SoundPlayer::onSignal(TERMINAL, SIGNAL signal, engine::Ref* payload) {
    switch (signal) {
        case SIG_ALERT:
            if (GameData::getGameState() == GAME_STATE_RUNNING) play(SND_ALERT, 1, 0);
            break;
        case SIG_BULLET_HIT:
            // dynamic_cast gives null for a null payload as well as for another type, so both are
            // ignored. The 10 ms delay leaves the sound to a later update() instead of this call.
            if (auto* shot = dynamic_cast<ShotBullet*>(payload); shot && shot->getHitArea() == HA_HEAD)
                play(SND_HEAD_SHOT, 1, 10);
            break;
        case SIG_NOTIFY_GAME_START: {
            const BaseMission* mission = GameData::getCurrentMission();
            if (!mission) break;
            // Difficulties outside 0 to 4 start no music, and whatever was playing goes on.
            switch (mission->getMissionDifficulty()) {
                case 0:
                case 1:
                    play(SND_BG_EASY, 1, 0);
                    break;
                case 2:
                case 3:
                    play(SND_BG_NORMAL, 1, 0);
                    break;
                case 4:
                    play(SND_BG_BOSS, 1, 0);
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}
