#pragma once

#include <string>

// VS level, best VS time and the folder of battle-report files. For now the start-up part.
class ReportManager {
public:
    // Reads the VS level ("battle_mission", default 1) and the best VS time ("battle_time",
    // default 0) and keeps the writable directory as the report folder.
    static void init();

    static int s_battleLevel;
    static int s_bestTime;
    static std::string s_reportDir;
};
