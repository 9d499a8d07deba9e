#pragma once

#include <string>

namespace platform {

// Stand-ins for the hardware identifiers of a phone: random per install, made on the first run
// and kept in a private file so that every later run reports the same ones.
struct DeviceIdentity {
    std::string imei;       // 15 decimal digits
    std::string androidId;  // 16 lowercase hexadecimal digits
    std::string deviceId;   // 32 lowercase hexadecimal digits

    // Reads the file, or makes new identifiers and writes them when it is missing or unusable.
    static DeviceIdentity loadOrCreate(const std::string& path);
};

// A fresh random (version 4) UUID in its usual text form.
std::string newUuid();

}  // namespace platform
