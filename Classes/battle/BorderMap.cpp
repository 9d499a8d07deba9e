/*
 * Loads a walk border and answers which x range a foot row allows. create hands out a map only
 * after init has accepted the whole file; the queries then go through row, which turns a y counted
 * from the bottom into a pair stored from the top.
 */
#include "battle/BorderMap.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "frame/Utils.h"

namespace {
const char* TAG = "BorderMap";
constexpr std::size_t HEADER = 8;
constexpr std::size_t PAIR = 8;
}  // namespace

std::unique_ptr<BorderMap> BorderMap::create(const std::string& path) {
    auto map = std::make_unique<BorderMap>();
    if (!map->init(path)) return nullptr;
    return map;
}

bool BorderMap::init(const std::string& path) {
    // Cleared first, so a refused file leaves an empty map instead of the previous border.
    m_width = 0;
    m_rowCount = 0;
    m_rows.clear();
    std::vector<uint8_t> bytes;
    if (!engine::FileUtils::getInstance()->getFileData(path, bytes)) {
        engine::log(TAG, "no border file %s", path.c_str());
        return false;
    }
    if (bytes.size() < HEADER) {
        engine::log(TAG, "border file %s refused: no header", path.c_str());
        return false;
    }
    const int width = Utils::fbtoi(bytes.data());
    const int rows = Utils::fbtoi(bytes.data() + 4);
    // The row count is checked against the data before anything is allocated.
    const std::size_t pairs = (bytes.size() - HEADER) / PAIR;
    // Testing for less than 1 first matters: a negative count would turn into a huge number in the
    // cast.
    if (rows < 1 || static_cast<std::size_t>(rows) != pairs || (bytes.size() - HEADER) % PAIR != 0) {
        engine::log(TAG, "border file %s refused: %d rows for %zu bytes of data", path.c_str(), rows,
                    bytes.size() - HEADER);
        return false;
    }
    m_rows.resize(static_cast<std::size_t>(rows) * 2);
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = Utils::fbtoi(bytes.data() + HEADER + i * 4);
    m_width = width;
    m_rowCount = rows;
    return true;
}

const int* BorderMap::row(int y) const {
    if (m_rowCount < 1) return nullptr;
    // With 100 rows, y 1 gives index 99, the last pair, and y 100 or 250 gives index 0. The clamp
    // needs at least one row, hence the test above.
    const int index = m_rowCount - std::clamp(y, 1, m_rowCount);
    return &m_rows[static_cast<std::size_t>(index) * 2];
}

int BorderMap::getMinX(int y) const {
    const int* r = row(y);
    return r ? r[0] : 0;
}

int BorderMap::getMaxX(int y) const {
    const int* r = row(y);
    return r ? r[1] : -1;
}

bool BorderMap::contains(const engine::Vec2& point) const {
    const int y = static_cast<int>(point.y);
    return getMinX(y) <= point.x && point.x <= getMaxX(y);
}
