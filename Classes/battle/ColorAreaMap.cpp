/*
 * Loads a run-length coded material grid and looks up the material under a point of a picture,
 * whatever size it is drawn at. The constructor fills the rows through read, which sets the
 * dimensions last, so m_height above 0 means the parse went through. getPointData relies on that,
 * then scales the point to a row and a column.
 */
#include "battle/ColorAreaMap.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "frame/Utils.h"

namespace {
const char* TAG = "ColorAreaMap";
constexpr std::size_t HEADER = 12;
constexpr int32_t ROW_END = -1;
}  // namespace

ColorAreaMap::ColorAreaMap(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!engine::FileUtils::getInstance()->getFileData(path, bytes)) {
        engine::log(TAG, "no material map %s", path.c_str());
        return;
    }
    if (!read(bytes, path)) {
        // A refusal halfway leaves rows already filled; they are dropped here.
        m_width = 0;
        m_height = 0;
        m_rows.clear();
    }
}

bool ColorAreaMap::read(const std::vector<uint8_t>& bytes, const std::string& path) {
    if (bytes.size() < HEADER) {
        engine::log(TAG, "material map %s refused: no header", path.c_str());
        return false;
    }
    const int width = Utils::fbtoi(bytes.data());
    const int height = Utils::fbtoi(bytes.data() + 4);
    // One to three trailing bytes are ignored. With 4 words, 5 rows are the limit: four end marks
    // and an empty last row.
    const std::size_t words = (bytes.size() - HEADER) / 4;
    // Every row but the last needs at least its end mark: checked before anything is allocated.
    if (width < 1 || height < 1 || static_cast<std::size_t>(height) > words + 1) {
        engine::log(TAG, "material map %s refused: %d x %d for %zu words of data", path.c_str(), width,
                    height, words);
        return false;
    }
    m_rows.assign(static_cast<std::size_t>(height), {});
    std::size_t word = 0;
    const auto at = [&](std::size_t i) { return Utils::fbtoi(bytes.data() + HEADER + i * 4); };
    // Rows left over when the data runs out stay empty and read as material 0.
    for (int r = 0; r < height && word < words; ++r) {
        std::vector<int32_t>& row = m_rows[static_cast<std::size_t>(r)];
        while (word < words) {
            const int32_t start = at(word);
            if (start == ROW_END) {
                ++word;
                break;
            }
            if (word + 1 >= words) {  // a start without its material at the end of the data
                word = words;
                break;
            }
            if (row.size() / 2 >= static_cast<std::size_t>(width)) {
                engine::log(TAG, "material map %s refused: row %d has more than %d pairs", path.c_str(), r,
                            width);
                return false;
            }
            row.push_back(start);
            row.push_back(at(word + 1));
            word += 2;
        }
    }
    m_width = width;
    m_height = height;
    return true;
}

uint8_t ColorAreaMap::getPointData(const engine::Size& size, const engine::Vec2& point) const {
    if (m_height < 1) return 0;
    // Written as a negated test so that a NaN coordinate gives 0 too.
    if (!(point.x > 0.f && point.x < size.width && point.y > 0.f && point.y < size.height)) return 0;
    const double height = size.height;
    // y runs up while rows run down: at height 100 with 10 rows, y = 95 gives 5 * 10 / 100, row 0,
    // and y = 5 gives row 9.
    const int r = static_cast<int>(std::floor(height - point.y) * m_height / height);
    const int g = static_cast<int>(static_cast<double>(point.x) * m_width / size.width);
    if (r < 0 || r >= m_height) return 0;
    const std::vector<int32_t>& row = m_rows[static_cast<std::size_t>(r)];
    if (row.empty()) return 0;
    std::size_t chosen = 0;  // left of the first start: the first pair
    for (std::size_t i = 0; i < row.size(); i += 2) {
        // Starts ascend, so the last one not past g wins: in the row 0, 1, 40, 6 column 39 gives
        // material 1 and column 50 gives 6.
        if (row[i] <= g) chosen = i;
    }
    return static_cast<uint8_t>(row[chosen + 1]);
}
