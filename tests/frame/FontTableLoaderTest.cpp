/*
 * Checks how a JSON list of font names and paths reaches the shared FontTable, both from a file on
 * the search path and from text. The log is silenced while a test runs, and the singletons are
 * reset afterwards.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/FontTable.h"
#include "frame/engine/FontTableLoader.h"

namespace {

class FontTableLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([](const char*, const std::string&) {});
    }
    void TearDown() override {
        // Without this, an "Arial" registered by one test would break the check that a malformed
        // list registers nothing.
        engine::FontTable::getInstance()->reset();
        engine::FileUtils::getInstance()->reset();
        engine::setLogSink(nullptr);
    }
    engine::FontTable& fonts() { return *engine::FontTable::getInstance(); }
};

TEST_F(FontTableLoaderTest, ThePacksListMapsArialToDejaVu) {
    engine::FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    EXPECT_TRUE(FontTableLoader::load());
    EXPECT_EQ(fonts().pathForName("Arial"), "Font/DejaVuSans.ttf");
}

TEST_F(FontTableLoaderTest, EveryNameWithAPathIsRegistered) {
    // Two unusable entries make the result false, yet "Mono" after them is still registered: a bad
    // entry is skipped and does not end the reading.
    EXPECT_FALSE(
        FontTableLoader::loadText(R"({"Arial": "Font/a.ttf", "Bad": 3, "Empty": "", "Mono": "Font/m.ttf"})"));
    EXPECT_EQ(fonts().pathForName("Arial"), "Font/a.ttf");
    EXPECT_EQ(fonts().pathForName("Mono"), "Font/m.ttf");
    EXPECT_FALSE(fonts().isRegistered("Bad"));
    EXPECT_FALSE(fonts().isRegistered("Empty"));
}

TEST_F(FontTableLoaderTest, AMalformedOrMissingListRegistersNothing) {
    for (const char* text : {"", "[\"Arial\"]", "{\"Arial\": "}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(FontTableLoader::loadText(text));
        EXPECT_FALSE(fonts().isRegistered("Arial"));
    }
    engine::FileUtils::getInstance()->setSearchPaths({BC_SOURCE_DIR "/tests/fixtures/frame"});
    EXPECT_FALSE(FontTableLoader::load());
}

}  // namespace
