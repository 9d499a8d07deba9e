#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Request identifiers made on this side: a unique key of the device id, the clock and a random
// number, and the envelope of a register-only request (its member names differ from the command
// sender's). The tuning-data check uses them; the command sender takes its keys from Java.
class Protocal {
public:
    static constexpr std::size_t MAX_KEY_LENGTH = 255;

    virtual ~Protocal() = default;

    // "<device id>-<milliseconds since 1970>-<1000..9999>", cut at MAX_KEY_LENGTH.
    std::string getGUID();
    // The same key for given parts (the clock as seconds and microseconds).
    static std::string makeGUID(const std::string& deviceID, int64_t seconds, int64_t microseconds,
                                int random);
    // {"AppVersion": version code, "userid": "0", "sessionid": "0", "key": a new key,
    //  "cmds": [{"cmd": "register"}]}, written compactly.
    std::string getJson();
};
