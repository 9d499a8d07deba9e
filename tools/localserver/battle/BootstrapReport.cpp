/*
 * Simulates one minute of play at 60 frames a second and returns it as a report: a header, then
 * 64-bit stamps. Each frame may finish a reload, start a burst, fire a shot and take a wound, in
 * that order, and a frame with none of these gets a plain time stamp once the gap is long enough.
 * All variation comes from one seeded generator, so the order of its calls is part of the result.
 */
#include "tools/localserver/battle/BootstrapReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "tools/localserver/battle/ReportHeader.h"

namespace localserver {

namespace {
// The event types the recording uses.
constexpr int EVT_TIME = 0;
constexpr int EVT_SHOOT = 1;
constexpr int EVT_RELOAD = 9;
constexpr int EVT_RELOAD_DONE = 10;
constexpr int EVT_CHANGE_HP = 12;

constexpr int HANDGUN = 1;
constexpr int MAGAZINE = 12;
constexpr int RESERVE = 100;
constexpr int RELOAD_MS = 1500;
constexpr double FRAME_MS = 1000.0 / 60.0;
constexpr int64_t TIME_STAMP_GAP_MS = 50;  // the recorder's rule: a frame this long after the last stamp
constexpr double PI = 3.14159265358979323846;

// Hit points left after each zombie attack, and when.
struct Wound {
    int atMs;
    int hp;
};
// Must stay in ascending time, because the loop looks only at the next entry. The last one falls
// on the final frame, at 60000 ms.
constexpr Wound WOUNDS[] = {{15000, 85}, {24000, 70}, {33000, 58}, {41000, 44},
                            {48000, 30}, {53000, 18}, {57000, 8},  {60000, 0}};

// A stamp: time 24 bits, type 5, |x| 12, |y| 11, ext 12, from the lowest bit up.
uint64_t stamp(int64_t timeMs, int type, int x, int y, int ext) {
    // Masks a value to its width before shifting it, so an oversized value cannot spill into its
    // neighbour. The five widths add up to 64.
    const auto field = [](int64_t value, int width, int start) {
        return (static_cast<uint64_t>(value) & ((uint64_t{1} << width) - 1)) << start;
    };
    return field(timeMs, 24, 0) | field(type, 5, 24) | field(std::abs(x), 12, 29) |
           field(std::abs(y), 11, 41) | field(ext, 12, 52);
}

// A small generator, so the same level and scene give the same battle.
class Steps {
public:
    explicit Steps(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    // Both ends are included: between(1, 3) takes a remainder of 0 to 2 and adds 1. The low 8 bits
    // of the state are dropped because they vary least in such a generator. `high` must not be
    // below `low`.
    int between(int low, int high) {
        m_state = m_state * 1664525u + 1013904223u;
        return low + static_cast<int>((m_state >> 8) % static_cast<uint32_t>(high - low + 1));
    }

private:
    uint32_t m_state;
};

// Where the opponent looks: a slow sway across the scene.
int viewX(int64_t ms) {
    // Stays within 150 to 650 with a period of 9 s; at 2250 ms the sine is 1 and the result 650.
    return 400 + static_cast<int>(std::lround(250.0 * std::sin(2.0 * PI * static_cast<double>(ms) / 9000.0)));
}
int viewY(int64_t ms) {
    return 80 + static_cast<int>(std::lround(50.0 * std::sin(2.0 * PI * static_cast<double>(ms) / 6500.0)));
}
}  // namespace

std::string BootstrapReport::make(int level, int scene) {
    ReportHeader header;
    header.version = 4;
    header.level = level;
    header.battleTime = BATTLE_SECONDS;
    header.deviceId = DEVICE_ID;
    header.name = NAME;
    header.missionZombieSeed = 1000 + 10 * level + scene;
    header.bossSeed = header.missionZombieSeed + 1;
    header.sceneType = scene;
    header.gunSlot = 0;
    header.guns[0] = {HANDGUN, 0, MAGAZINE, RESERVE};
    header.guns[1] = {0, 0, 0, 0};
    std::string bytes = header.write();

    std::vector<uint64_t> stamps;
    int64_t last = 0;
    const auto note = [&](int64_t ms, int type, int ext) {
        stamps.push_back(stamp(ms, type, viewX(ms), viewY(ms), ext));
        last = ms;
    };
    // Scenes run from 0 to 5, below 8, so no two pairs of level and scene share a seed: level 2,
    // scene 3 gives 19.
    Steps steps(static_cast<uint32_t>(level * 8 + scene));
    note(0, EVT_CHANGE_HP, 100);
    int64_t nextBurst = steps.between(800, 2000);
    int burstLeft = 0;
    int64_t nextShot = 0;
    int loaded = MAGAZINE;
    // Negative means that no reload is under way.
    int64_t reloadDone = -1;
    std::size_t wound = 0;
    const int64_t end = BATTLE_SECONDS * 1000;
    for (int frame = 1;; ++frame) {
        // Worked out from the frame number, so rounding never adds up: frames 1, 2 and 3 fall at
        // 17, 33 and 50 ms, and frame 3600 at 60000.
        const int64_t ms = std::min(end, static_cast<int64_t>(std::lround(frame * FRAME_MS)));
        bool stamped = false;
        if (reloadDone >= 0 && ms >= reloadDone) {
            note(ms, EVT_RELOAD_DONE, 0);
            loaded = MAGAZINE;
            reloadDone = -1;
            stamped = true;
        }
        if (reloadDone < 0 && burstLeft == 0 && ms >= nextBurst) {
            burstLeft = steps.between(1, 3);
            nextShot = ms;
        }
        if (reloadDone < 0 && burstLeft > 0 && ms >= nextShot) {
            note(ms, EVT_SHOOT, 0);
            stamped = true;
            --loaded;
            nextShot = ms + 150;
            if (--burstLeft == 0) nextBurst = ms + steps.between(1200, 2800);
            // An empty magazine cuts the burst short. nextBurst is then already past, so a new
            // burst can start on the frame that ends the reload.
            if (loaded == 0) {
                note(ms, EVT_RELOAD, 0);
                reloadDone = ms + RELOAD_MS;
                burstLeft = 0;
            }
        }
        if (wound < std::size(WOUNDS) && ms >= WOUNDS[wound].atMs) {
            note(ms, EVT_CHANGE_HP, WOUNDS[wound].hp);
            ++wound;
            stamped = true;
        }
        // After the stamp at 0, the frame at 50 ms is not past the gap, so the first time stamp
        // falls at 67 ms.
        if (!stamped && ms - last > TIME_STAMP_GAP_MS) note(ms, EVT_TIME, 0);
        if (ms >= end) break;
    }
    // Highest byte first, as in the header.
    for (uint64_t value : stamps)
        for (int i = 7; i >= 0; --i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

}  // namespace localserver
