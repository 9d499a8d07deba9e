/*
 * Writes and reads the fixed-size header of a battle report, and supplies the device id stored in
 * it. genBinary() and parseBinary() walk the same fields in the same order, so a change to one
 * needs the same change in the other. The two texts have variable lengths, so the fields after
 * them have no fixed offsets, and both methods check the lengths against the header size.
 * parseBinary() checks only that the data fits; isValid() then judges the values.
 */
#include "vs/SingleReport.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>

#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/base/Log.h"
#include "frame/BinaryUtils.h"
#include "frame/Preferences.h"
#include "frame/Utils.h"

namespace {
constexpr const char* TAG = "SingleReport";
constexpr std::size_t MAX_DEVICE_ID_LEN = 255;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The longest start of the text of at most `room` bytes that ends between two characters.
std::string cutAtCharacter(const std::string& text, std::size_t room) {
    if (text.size() <= room) return text;
    std::size_t end = room;
    // Steps back while the first dropped byte is inside a character. For "aé" (61 C3 A9) and a
    // room of 2, byte 2 is a continuation, so end becomes 1 and only "a" is kept.
    while (end > 0 && isContinuation(static_cast<unsigned char>(text[end])))
        --end;
    return text.substr(0, end);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int more = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // C0 and C1 are left out of this range because they could only start overlong forms.
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The last byte needed has index i + more, so it must lie below n; this refuses a
        // character cut off at the end of the text.
        if (i + static_cast<std::size_t>(more) >= n) return false;
        for (int k = 1; k <= more; ++k) {
            if (!isContinuation(p[i + k])) return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // Catches what the lead byte alone does not show: E0 80 AF decodes to 2F, which is below
        // 800 and so overlong, and F4 90 80 80 decodes to 110000, above the last code point.
        if ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF))) return false;
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// A version-4 UUID text, for a Java side that gives no unique id.
std::string localGuid() {
    std::random_device source;
    uint8_t bytes[16];
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(source());
    // These two lines set the version digit to 4 and the variant bits to 10, so the first digit of
    // the fourth group is 8, 9, a or b.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 dashes and the terminator.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}
}  // namespace

SingleReport::SingleReport()
    : version(1),
      level(1),
      battleTime(15),
      missionZombieSeed(1),
      bossSeed(1),
      sceneType(0),
      buffMask(0),
      gunSlot(0),
      maxArmor(0) {
    guns[1].id = 1;
}

// The id is made once and kept in the preferences, so later calls return the same text. A new one
// is the GUID, a dash and the current time, cut to 255 bytes if longer.
std::string SingleReport::getDeviceId() {
    Preferences* prefs = Preferences::getInstance();
    std::string id = prefs->getStringForKey(KEY_DEVICE_ID, "");
    if (!id.empty()) return id;
    // Not the platform's device id: this text reaches every opponent, so it names the install
    // and nothing else.
    std::string guid = Utils::getNewGUID();
    if (guid.empty()) guid = localGuid();
    char text[MAX_DEVICE_ID_LEN + 1];
    std::snprintf(text, sizeof text, "%s-%" PRId64, guid.c_str(), WallClock::now());
    id = text;
    prefs->setStringForKey(KEY_DEVICE_ID, id);
    return id;
}

int SingleReport::genBinary(uint8_t* buffer) {
    // Zeroing first gives the unused tail after the last field a fixed content.
    std::memset(buffer, 0, BASIC_INFO_BIN_LEN);
    deviceId = getDeviceId();
    // The id is written whole or not at all, and the name gets what is left. With no room for even
    // one byte of name the header is refused, and the caller must not use the buffer.
    const int room = BASIC_INFO_BIN_LEN - FIXED_FIELDS_LEN - static_cast<int>(deviceId.size());
    if (room <= 0) {
        engine::log(TAG, "the device id of %zu bytes leaves no room in the report header", deviceId.size());
        return -1;
    }
    name = cutAtCharacter(Player::getPlayerName(), static_cast<std::size_t>(room));

    int at = 0;
    at += writeInt16(buffer, at, version);
    at += writeInt16(buffer, at, level);
    at += writeInt16(buffer, at, battleTime);
    at += writeInt16(buffer, at, static_cast<int16_t>(deviceId.size()));
    at += writeString(buffer, at, deviceId.data(), static_cast<int>(deviceId.size()));
    at += writeInt32(buffer, at, static_cast<int32_t>(name.size()));
    at += writeString(buffer, at, name.data(), static_cast<int>(name.size()));
    at += writeInt64(buffer, at, missionZombieSeed);
    at += writeInt64(buffer, at, bossSeed);
    at += writeInt16(buffer, at, sceneType);
    at += writeInt16(buffer, at, buffMask);
    at += writeChar(buffer, at, static_cast<char>(gunSlot));
    for (const Gun& gun : guns) {
        at += writeChar(buffer, at, static_cast<char>(gun.id));
        at += writeChar(buffer, at, static_cast<char>(gun.level));
        at += writeInt16(buffer, at, gun.bullets);
        at += writeInt16(buffer, at, gun.totalBullets);
    }
    at += writeInt32(buffer, at, maxArmor);
    return at;
}

// The data must hold at least BASIC_INFO_BIN_LEN bytes, as no length is passed in. Returns the
// number of bytes used, or -1 for a length that does not fit; the fields read up to then stay
// changed.
int SingleReport::parseBinary(const uint8_t* data) {
    int at = 0;
    at += readInt16(data, at, version);
    at += readInt16(data, at, level);
    at += readInt16(data, at, battleTime);
    int16_t deviceIdLength = 0;
    at += readInt16(data, at, deviceIdLength);
    // Checked before the copy, and it also keeps the name length that follows inside the header.
    if (deviceIdLength < 0 || FIXED_FIELDS_LEN + deviceIdLength > BASIC_INFO_BIN_LEN) return -1;
    deviceId.assign(reinterpret_cast<const char*>(data + at), static_cast<std::size_t>(deviceIdLength));
    at += deviceIdLength;
    int32_t nameLength = 0;
    at += readInt32(data, at, nameLength);
    // The sum is made in 64 bits, because a name length near the int32 maximum would overflow an
    // int and could slip past the test. Once it passes, the remaining fixed fields fit as well.
    if (nameLength < 0 || FIXED_FIELDS_LEN + int64_t{deviceIdLength} + nameLength > BASIC_INFO_BIN_LEN)
        return -1;
    name.assign(reinterpret_cast<const char*>(data + at), static_cast<std::size_t>(nameLength));
    at += nameLength;
    at += readInt64(data, at, missionZombieSeed);
    at += readInt64(data, at, bossSeed);
    at += readInt16(data, at, sceneType);
    at += readInt16(data, at, buffMask);
    gunSlot = data[at++];
    for (Gun& gun : guns) {
        gun.id = data[at++];
        gun.level = data[at++];
        at += readInt16(data, at, gun.bullets);
        at += readInt16(data, at, gun.totalBullets);
    }
    at += readInt32(data, at, maxArmor);
    return at;
}

bool SingleReport::isValid() const {
    // The bullet counts and battle time are signed 16-bit fields, so damaged data can make them
    // negative. An empty name passes, and gunSlot can only be 0 or 1, matching the two guns.
    if (!isUtf8(name) || battleTime < 0 || gunSlot > 1) return false;
    for (const Gun& gun : guns)
        if (gun.id > MAX_GUN_ID || gun.level > MAX_GUN_LEVEL || gun.bullets < 0 || gun.totalBullets < 0)
            return false;
    return true;
}
