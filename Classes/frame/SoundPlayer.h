#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "frame/SignalTerminal.h"
#include "frame/SoundID.h"

// The one way game code starts a sound: `play(id, count, delayMs)`.
//
// Each id has a minimum replay gap (SOUND_LEN, ms): a play inside the gap since the id last played
// is ignored, so bursts of shots, hits or clicks never stack one sample. A play may ask for a
// delay or for several plays; the pending ones are carried out by `update`, one per frame at the
// earliest, each at least the gap after the previous one. The count voices (SND_COUNT_1 to 10) and
// SND_BOMB_BIG share the count voices' last-play time, so no count voice follows within 300 ms.
// Music starts at once, looping when played with a count of 1.
//
// The instance is terminal 3 of the signal bus, made and owned by the bus, which schedules its
// per-frame update; the bus is made at launch, so pending plays are carried out from the menu on.
// On its own it plays the alert and the head-shot sounds and starts the battle music by the
// mission's difficulty.
//
// Everything else is static, for the process. Times come from a millisecond clock (the wall
// clock unless a test sets another).
class SoundPlayer : public SignalTerminal {
public:
    static constexpr int EFFECT_COUNT = 57;  // ids 0-56
    static constexpr int SOUND_COUNT = 63;   // ids 0-62
    static constexpr const char* GAP_DEVICE_MODEL = "GT-I9100";

    using GapTable = std::array<int64_t, SOUND_COUNT>;

    static const char* const SOUND_FILES[SOUND_COUNT];
    // The replay gaps in force, in ms; `preloadAll` raises five of them on the GT-I9100.
    static GapTable SOUND_LEN;

    using Clock = std::function<int64_t()>;

    SoundPlayer() = default;

    // True when the play was accepted (false for SND_NONE, an unknown id, and inside the gap).
    static bool play(SoundID id, int count = 1, int64_t delayMs = 0);
    // One attempt at a pending play of the id.
    static void doPlay(SoundID id);
    // Drops the pending plays of an effect (one already playing goes on); for a music id, only
    // when it is the music last started: stops it.
    static void cancel(SoundID id);
    // Starts the music last started again (nothing before the first).
    static void repalyBGMusic();
    static void pauseBGMusic();
    static void stopBGMusic();
    static void resumeBgm();
    static void stopAllSounds();
    // Plays a file at once, outside the id table.
    static void playSoundByName(const std::string& path);
    // Applies the device's gaps, then preloads every effect and music. Once, at launch.
    static void preloadAll();
    // Unloads every effect (teardown).
    static void unloadAll();

    // The pending plays of an id, and the music last started (SND_NONE before the first).
    static int getPendingCount(SoundID id);
    static SoundID getBgMusic() { return s_bg; }

    // Null goes back to the wall clock.
    static void setClock(Clock clock);
    // Every table back to its state at start (tests).
    static void reset();

    // Every effect id with pending plays, in ascending order.
    void update(float dt) override;
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;

private:
    static bool isKnown(int id) { return id >= 0 && id < SOUND_COUNT; }
    static bool isMusic(int id) { return id >= EFFECT_COUNT && id < SOUND_COUNT; }
    static bool isCountVoice(int id) { return id >= SND_COUNT_1 && id <= SND_COUNT_10; }
    static int64_t now();

    static int64_t LAST_PLAY[SOUND_COUNT];
    static int SOUND_LOOP[SOUND_COUNT];
    static SoundID s_bg;
    static Clock s_clock;
};
