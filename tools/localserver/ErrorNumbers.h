#pragma once

namespace localserver {

// The "errno" values of the results, all of them numbers the game tells apart.
enum ErrorNumber : int {
    OK = 0,
    SESSION_INVALID = 406,   // no player, a wrong key, or a session that is not the last login's
    DATA_UPDATE = 408,       // the tuning data is newer than the device's
    PLAYER_NOT_FOUND = 806,  // no player has that id
    CANNOT_ADD_SELF = 807,   // the command names the player's own id
    ALREADY_FRIEND = 808,
    BAD_PARAMS = 827,  // a member missing or of the wrong type, or a value the command refuses
};

}  // namespace localserver
