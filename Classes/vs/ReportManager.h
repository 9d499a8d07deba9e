#pragma once

// The VS battles' level, best time and report files. Nothing is kept yet.
class ReportManager {
public:
    // Run last by the game data's start-up.
    static void init() {}
};
