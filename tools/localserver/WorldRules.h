#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace localserver {

// The limits the game's screens hold texts to, which the server holds them to as well.
class WorldRules {
public:
    static constexpr std::size_t NAME_LENGTH = 5;        // characters of a player name
    static constexpr std::size_t GIFT_CODE_LENGTH = 10;  // characters of a gift code
    static constexpr std::size_t MAIL_LENGTH = 115;      // characters of a mail

    // Valid UTF-8 of 1 to NAME_LENGTH characters, and none of the forbidden names (exact match,
    // byte for byte); a null list forbids nothing.
    static bool isNameAcceptable(const std::string& name, const std::vector<std::string>* forbidden);
};

}  // namespace localserver
