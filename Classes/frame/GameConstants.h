#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// Build constants and the few process-wide values that several subsystems read.
class GameConstants {
public:
    // The frame rate that per-frame speeds of the menu animations are given for.
    static constexpr float FPS_COUNT = 60.f;
    // The vertical button list's fly-in: delay between buttons, speed, start offset.
    static constexpr float VERTICAL_BUTTON_FLY_IN_INTERVAL = 0.02f;
    static constexpr float VERTICAL_BUTTON_FLY_IN_SPEED = 4800.f;
    static constexpr float VERTICAL_BUTTON_INITIAL_OFFSET_X = 800.f;
    // Sender id of the mails sent by the game's administrators.
    static constexpr const char* ADMIN_SENDER_ID = "0";
    // The debug screens.
    static constexpr bool DEBUG_ON = false;

    // Download address of a newer application package, from the last reply that carried one.
    // Written by a reply parser before the batch is handed to the rendering thread, read after.
    static std::string s_newApkUrl;
    // Device time (seconds) of the last mail download; written by a network worker.
    static std::atomic<int64_t> lastGetMailsTime;
};
