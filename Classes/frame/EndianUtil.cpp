#include "frame/EndianUtil.h"

#include <cstring>

bool EndianUtil::isLittleEndian() {
    static const bool s_little = [] {
        const uint16_t probe = 1;
        uint8_t first = 0;
        std::memcpy(&first, &probe, 1);
        return first == 1;
    }();
    return s_little;
}
