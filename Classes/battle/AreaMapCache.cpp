/*
 * Turns outline text files into named outlines and keeps them in one static map. A request first
 * consults the table of files already tried; otherwise the file is read, parsed into a temporary
 * list and, only if the whole text is accepted, moved into the map. Lookups hand out bare pointers
 * that the map goes on owning, so cleaning the cache ends their life.
 */
#include "battle/AreaMapCache.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

std::map<std::string, std::unique_ptr<AreaInfo>> AreaMapCache::s_areas;
std::map<std::string, bool> AreaMapCache::s_files;

namespace {

const char* TAG = "AreaMapCache";

bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// Reads one outline file into a list first, so that a refused file leaves the cache untouched.
class OutlineParser {
public:
    explicit OutlineParser(const std::string& text) : m_text(text) {}

    // False, with the reason, when the file breaks the limits.
    bool parse(std::vector<std::unique_ptr<AreaInfo>>& out, std::string& reason) {
        std::size_t pos = 0;
        for (bool first = true;; first = false) {
            // Later passes first step over the line break; a text without another one ends here as
            // a success.
            if (!first) {
                const std::size_t lineBreak = m_text.find('\n', pos);
                if (lineBreak == std::string::npos) return true;
                pos = lineBreak + 1;
            }
            ++m_line;
            std::size_t lineEnd = m_text.find('\n', pos);
            if (lineEnd == std::string::npos) lineEnd = m_text.size();
            const std::size_t colon = m_text.find(':', pos);
            // A colon beyond the line end belongs to a later line, so this line has none and
            // reading stops, keeping the outlines found so far.
            if (colon == std::string::npos || colon >= lineEnd) return true;
            if (colon - pos > AreaMapCache::MAX_TOKEN) {
                reason = "a name of 128 characters or more on line " + std::to_string(m_line);
                return false;
            }
            std::size_t cursor = colon + 1;
            double value = 0.0;
            // The data is the number right after the ':', before the size and the vertices.
            std::size_t dataEnd = m_text.find_first_of("{(", cursor);
            // Stopping at the first bracket keeps a missing data number from being filled by the
            // size: "a:{10,20}" gets data 0, not 10.
            if (dataEnd == std::string::npos || dataEnd > lineEnd) dataEnd = lineEnd;
            if (!number(cursor, dataEnd, value)) return fail(reason);
            // Going through a wide integer drops the fraction and keeps the low byte: 258 becomes
            // 2 and -1 becomes 255.
            const uint8_t data = m_found ? static_cast<uint8_t>(static_cast<long long>(value) & 0xFF) : 0;
            auto area = std::make_unique<AreaInfo>(m_text.substr(pos, colon - pos), data);

            const std::size_t brace = m_text.find('{', cursor);
            if (brace != std::string::npos && brace < lineEnd) {
                cursor = brace + 1;
                double width = 0.0, height = 0.0;
                if (!number(cursor, lineEnd, width)) return fail(reason);
                // The next call overwrites m_found, so the width's result is saved; the size is
                // set only when both numbers exist.
                const bool hasWidth = m_found;
                if (!number(cursor, lineEnd, height)) return fail(reason);
                if (hasWidth && m_found)
                    area->setReferenceSize(static_cast<float>(width), static_cast<float>(height));
            }
            for (;;) {
                const std::size_t paren = m_text.find('(', cursor);
                if (paren == std::string::npos || paren >= lineEnd) break;
                cursor = paren + 1;
                double x = 0.0, y = 0.0;
                if (!number(cursor, lineEnd, x)) return fail(reason);
                // A vertex with a missing number ends the list, but the outline keeps the vertices
                // read before it.
                if (!m_found) break;
                if (!number(cursor, lineEnd, y)) return fail(reason);
                if (!m_found) break;
                area->addVertex(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
            }
            out.push_back(std::move(area));
        }
    }

private:
    bool fail(std::string& reason) const {
        reason = "a number of 128 characters or more on line " + std::to_string(m_line);
        return false;
    }

    // The next number in [cursor, end): sets m_found and moves the cursor past it. False for a
    // number that is too long.
    bool number(std::size_t& cursor, std::size_t end, double& value) {
        // Finding no number is not a failure: the call returns true with m_found false and leaves
        // the value alone, so callers must check both.
        m_found = false;
        while (cursor < end && !isNumberChar(m_text[cursor]))
            ++cursor;
        const std::size_t start = cursor;
        while (cursor < end && isNumberChar(m_text[cursor]))
            ++cursor;
        if (cursor == start) return true;
        if (cursor - start > AreaMapCache::MAX_TOKEN) return false;
        // The run is taken as one token, and strtod converts only its valid start: "1-2" gives 1.
        value = std::strtod(m_text.substr(start, cursor - start).c_str(), nullptr);
        m_found = true;
        return true;
    }

    // Only a reference, so the text must outlive the parser.
    const std::string& m_text;
    int m_line = 0;
    bool m_found = false;
};

}  // namespace

bool AreaMapCache::loadFile(const std::string& path) {
    // A missing or refused file is remembered too, so asking again returns false without another
    // read or log line.
    auto known = s_files.find(path);
    if (known != s_files.end()) return known->second;
    return parseFile(path);
}

// Reads the file even when it is already known; loadFile() is the entry that avoids this.
bool AreaMapCache::parseFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!engine::FileUtils::getInstance()->getFileData(path, bytes)) {
        engine::log(TAG, "no outline file %s", path.c_str());
        s_files[path] = false;
        return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::unique_ptr<AreaInfo>> areas;
    std::string reason;
    if (!OutlineParser(text).parse(areas, reason)) {
        engine::log(TAG, "outline file %s refused: %s", path.c_str(), reason.c_str());
        s_files[path] = false;
        return false;
    }
    for (auto& area : areas) {
        const std::string name = area->getName();
        // When the name is taken nothing is replaced, so pointers handed out earlier stay valid
        // and the new outline is freed by the end of this function. The same holds for a name
        // repeated within one file.
        s_areas.emplace(name, std::move(area));  // a name already cached keeps its outline
    }
    // Also true for a file that held no outlines, since it was not refused.
    s_files[path] = true;
    return true;
}

const AreaInfo* AreaMapCache::getByName(const std::string& name) {
    auto it = s_areas.find(name);
    return it == s_areas.end() ? nullptr : it->second.get();
}

void AreaMapCache::clean() {
    s_areas.clear();
    s_files.clear();
}
