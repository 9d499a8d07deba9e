#pragma once

#include <cstdint>

enum BinaryByteOrder {
    BBO_BIG_ENDIAN = 0,
    BBO_LITTLE_ENDIAN = 1,
};

// The host's byte order and byte swaps, for the big-endian battle-report format.
class EndianUtil {
public:
    static bool isLittleEndian();
    static BinaryByteOrder getEndianType() { return isLittleEndian() ? BBO_LITTLE_ENDIAN : BBO_BIG_ENDIAN; }
    // Tests the host order (done once; any of these calls does it on first use).
    static void checkEndian() { isLittleEndian(); }

    static uint16_t revertEndian16(uint16_t value) {
        return static_cast<uint16_t>((value >> 8) | (value << 8));
    }
    static uint32_t revertEndian32(uint32_t value) {
        return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
    }
    static uint64_t revertEndian64(uint64_t value) {
        return (static_cast<uint64_t>(revertEndian32(static_cast<uint32_t>(value))) << 32) |
               revertEndian32(static_cast<uint32_t>(value >> 32));
    }
};
