#pragma once

#include <string>

// A battle id from the battle server is appended to the report download address, so only a
// plain one is taken: 1 to 64 letters, digits, '-' or '_' (this includes the server's "null",
// meaning no opponent). Anything else ends the match as failed.
class BattleId {
public:
    static constexpr std::size_t MAX_LENGTH = 64;
    static bool isValid(const std::string& id);
};
