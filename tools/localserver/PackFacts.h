#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/localserver/Json.h"

namespace localserver {

// What the server takes from the game's resource pack: the forbidden names
// ("Resources.zh/ForbiddenNames.xml") and the tuning data with its data version ("game.dat").
struct PackFacts {
    std::vector<std::string> forbiddenNames;
    int64_t dataVersion = 0;       // 0 when the pack has no readable tuning data
    Json tuning = Json::object();  // the tuning data's JSON object

    // A missing or unreadable file leaves its part empty and is reported to `log`.
    static PackFacts load(const std::string& resourceDir, const std::function<void(const std::string&)>& log);
    // The forbidden names of a ForbiddenNames.xml text: the comma-separated list, split as is.
    static std::vector<std::string> parseForbiddenNames(const std::string& xml);
    // The JSON object of a game.dat (the text before the separator and the 32-digit digest).
    static Json parseTuningData(const std::string& gameDat);
};

}  // namespace localserver
