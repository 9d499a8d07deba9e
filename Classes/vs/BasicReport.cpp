#include "vs/BasicReport.h"

#include "frame/BinaryUtils.h"

bool BasicReport::genBinary(std::vector<uint8_t>& out) {
    const std::size_t headerLength = SingleReport::BASIC_INFO_BIN_LEN;
    out.assign(headerLength + 8 * m_stamps.size(), 0);
    if (m_header.genBinary(out.data()) < 0) {
        out.clear();
        return false;
    }
    for (std::size_t i = 0; i < m_stamps.size(); ++i)
        writeInt64(out.data(), static_cast<int>(headerLength + 8 * i), static_cast<int64_t>(m_stamps[i]));
    return true;
}

void BasicReport::addStamp(uint64_t stamp, int64_t time, bool action) {
    m_stamps.push_back(stamp);
    m_lastStampTime = time;
    if (action) m_lastActionTime = time;
}
