/*
 * Reads and writes the fixed-size header field by field, in one order that parse() and write()
 * must share. The two texts have variable length, so the fields after them have no fixed offset
 * and are found only by reading from the start. parse() checks just that the fields fit;
 * isPlayable() then judges their values.
 */
#include "tools/localserver/battle/ReportHeader.h"

#include "tools/localserver/Utf8.h"

namespace localserver {

namespace {
// Big-endian reads that never pass the header's end.
class HeaderIn {
public:
    // Keeps a reference, so the string must outlive the reader, and it must hold at least SIZE
    // bytes because read() checks against SIZE and not the string's length.
    explicit HeaderIn(const std::string& bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    uint64_t read(std::size_t width) {
        // A failed read returns 0 and leaves the position alone, but m_ok stays false for good, so
        // parse() needs to ask only once, at the end.
        if (m_at + width > ReportHeader::SIZE) {
            m_ok = false;
            return 0;
        }
        uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[m_at++]);
        return value;
    }
    std::string text(int64_t length) {
        // The sign is tested first, since a negative length would turn into a huge unsigned one in
        // the sum.
        if (length < 0 || m_at + static_cast<uint64_t>(length) > ReportHeader::SIZE) {
            m_ok = false;
            return {};
        }
        std::string out = m_bytes.substr(m_at, static_cast<std::size_t>(length));
        m_at += static_cast<std::size_t>(length);
        return out;
    }

private:
    const std::string& m_bytes;
    std::size_t m_at = 0;
    bool m_ok = true;
};

void put(std::string& out, uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
}  // namespace

std::optional<ReportHeader> ReportHeader::parse(const std::string& inflated) {
    // Exactly 256 bytes are refused too: a report needs at least one byte after its header.
    if (inflated.size() <= SIZE) return std::nullopt;
    HeaderIn in(inflated);
    ReportHeader header;
    // The cast brings back the sign: bytes FF FF read as 65535 and become -1.
    header.version = static_cast<int16_t>(in.read(2));
    header.level = static_cast<int16_t>(in.read(2));
    header.battleTime = static_cast<int16_t>(in.read(2));
    header.deviceId = in.text(static_cast<int16_t>(in.read(2)));
    header.name = in.text(static_cast<int32_t>(in.read(4)));
    header.missionZombieSeed = static_cast<int64_t>(in.read(8));
    header.bossSeed = static_cast<int64_t>(in.read(8));
    header.sceneType = static_cast<int16_t>(in.read(2));
    header.buffMask = static_cast<int16_t>(in.read(2));
    header.gunSlot = static_cast<int>(in.read(1));
    for (Gun& gun : header.guns) {
        gun.id = static_cast<int>(in.read(1));
        gun.level = static_cast<int>(in.read(1));
        gun.bullets = static_cast<int16_t>(in.read(2));
        gun.totalBullets = static_cast<int16_t>(in.read(2));
    }
    header.maxArmor = static_cast<int32_t>(in.read(4));
    if (!in.ok()) return std::nullopt;
    return header;
}

std::string ReportHeader::write() const {
    // With 49 bytes of fixed fields, the two texts may take 207 bytes together, counted in bytes
    // and not characters.
    if (FIXED_FIELDS + deviceId.size() + name.size() > SIZE) return {};
    std::string out;
    out.reserve(SIZE);
    // The unsigned cast keeps just the field's own bits, so -1 goes out as FF FF and parse() reads
    // it as -1 again.
    put(out, static_cast<uint16_t>(version), 2);
    put(out, static_cast<uint16_t>(level), 2);
    put(out, static_cast<uint16_t>(battleTime), 2);
    put(out, deviceId.size(), 2);
    out += deviceId;
    put(out, name.size(), 4);
    out += name;
    put(out, static_cast<uint64_t>(missionZombieSeed), 8);
    put(out, static_cast<uint64_t>(bossSeed), 8);
    put(out, static_cast<uint16_t>(sceneType), 2);
    put(out, static_cast<uint16_t>(buffMask), 2);
    put(out, static_cast<uint8_t>(gunSlot), 1);
    for (const Gun& gun : guns) {
        put(out, static_cast<uint8_t>(gun.id), 1);
        put(out, static_cast<uint8_t>(gun.level), 1);
        put(out, static_cast<uint16_t>(gun.bullets), 2);
        put(out, static_cast<uint16_t>(gun.totalBullets), 2);
    }
    put(out, static_cast<uint32_t>(maxArmor), 4);
    // Fills the rest with zeros, so the stamps start at byte 256 whatever the texts' lengths.
    out.resize(SIZE, '\0');
    return out;
}

// gunSlot and the guns' ids and levels need only an upper bound here, because parse() reads each
// from one unsigned byte. Bullet counts and battleTime are signed 16-bit fields and can come out
// negative.
bool ReportHeader::isPlayable() const {
    if (level < 1 || level > MAX_LEVEL || sceneType < 0 || sceneType >= SCENE_COUNT) return false;
    if (!Utf8::isValid(name) || battleTime < 0 || gunSlot > 1) return false;
    for (const Gun& gun : guns)
        if (gun.id > MAX_GUN_ID || gun.level > MAX_GUN_LEVEL || gun.bullets < 0 || gun.totalBullets < 0)
            return false;
    return true;
}

}  // namespace localserver
