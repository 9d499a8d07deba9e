/*
 * Readies the engine for one map-file test at a time and turns number lists or text into files in
 * the scratch folder. The outline cache and the search paths are held outside the test object, so
 * TearDown clears them for whichever test runs next.
 */
#include "MapFileTest.h"

#include <fstream>

#include "battle/AreaMapCache.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

void MapFileTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_FALSE(m_dir.path().empty());
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
    AreaMapCache::clean();
    engine::setLogSink([this](const char* tag, const std::string& line) {
        m_log.push_back(std::string(tag) + ": " + line);
    });
}

void MapFileTest::TearDown() {
    AreaMapCache::clean();
    engine::FileUtils::getInstance()->reset();
    EngineTest::TearDown();
}

std::vector<uint8_t> MapFileTest::words(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> bytes;
    for (int32_t value : values) {
        // Shifting an unsigned copy keeps the bytes well defined for negative values: -2 becomes
        // FF FF FF FE.
        const auto u = static_cast<uint32_t>(value);
        bytes.insert(bytes.end(), {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16),
                                   static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u)});
    }
    return bytes;
}

void MapFileTest::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(m_dir.file(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void MapFileTest::writeFile(const std::string& name, const std::string& text) const {
    writeFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

int MapFileTest::loggedCount(const std::string& text) const {
    int count = 0;
    // A line counts once however often it holds the text. The tag is part of the stored line, so
    // it can be searched for too.
    for (const std::string& line : m_log)
        if (line.find(text) != std::string::npos) ++count;
    return count;
}
