/*
 * Checks how the sprite frame cache loads, replaces and removes the frames of property-list
 * atlases, and what it logs when a list is bad. The tests load either a fixture atlas, found
 * through an extra search path, or small lists put together as strings and saved under m_dir.
 * Frames point at pictures that come from the texture cache, so some tests compare the two
 * singletons by pointer. Log checks count lines since the last clearLog, so a test clears the log
 * before the step it measures if an earlier load may have written to it.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "support/MediaTest.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

using namespace engine;
using testing_support::near;

namespace {

// An atlas list with the given frames dict body and metadata dict body.
const std::string PIC_PNG = "<key>textureFileName</key><string>pic.png</string>";

// Both bodies are pasted in unescaped, so a caller passes whole key and value pairs. An empty
// metadata body still gives a metadata dictionary, but one that names no picture.
std::string atlasText(const std::string& frames, const std::string& metadata = PIC_PNG) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

// The rectangle goes in exactly as written, which lets the malformed cases put text such as
// "{{0,0},{4}}" in front of the parser. The extra text lands inside the same frame dictionary,
// beside the rectangle, for keys such as offset or sourceSize.
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& extra = "") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string>" + extra + "</dict>";
}

class SpriteFrameCacheTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        FileUtils::getInstance()->addSearchPath(media_test::fixturePath(""));
        // The 8 x 8 size bounds every rectangle in a list that uses pic.png.
        ASSERT_TRUE(media_test::writePng(m_dir.file("pic.png"), 8, 8, media_test::solid(8, 8, 1, 2, 3)));
    }
    SpriteFrameCache& cache() { return *SpriteFrameCache::getInstance(); }
    bool writeAtlas(const std::string& name, const std::string& frames,
                    const std::string& metadata = PIC_PNG) {
        return media_test::writeText(m_dir.file(name), atlasText(frames, metadata));
    }
};

TEST_F(SpriteFrameCacheTest, AtlasFramesCarryTheirRectanglesOffsetsAndOriginalSizes) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist"));
    // The load succeeds although one frame is rotated: that frame is left out of the count, while
    // a bad rectangle makes the whole list fail.
    EXPECT_EQ(cache().size(), 3u);
    // The picture comes from the list's own folder, through the texture cache.
    Texture2D* picture = TextureCache::getInstance()->textureForKey("atlas/atlas.png");
    ASSERT_NE(picture, nullptr);

    // In the first two rows the original size equals the rectangle's size and the offset is zero.
    // Only the trimmed frame differs: its rectangle is 6 x 4, cut from a 10 x 8 original, with an
    // offset of (1, -1).
    struct Expected {
        const char* name;
        Rect rect;
        Vec2 offset;
        Size original;
    };
    for (const Expected& e : {Expected{"red.png", Rect(0, 0, 4, 4), Vec2(0, 0), Size(4, 4)},
                              Expected{"green.png", Rect(4, 0, 8, 4), Vec2(0, 0), Size(8, 4)},
                              Expected{"trimmed.png", Rect(0, 4, 6, 4), Vec2(1, -1), Size(10, 8)}}) {
        SpriteFrame* frame = cache().spriteFrameByName(e.name);
        ASSERT_NE(frame, nullptr) << e.name;
        EXPECT_EQ(frame->getTexture(), picture) << e.name;
        EXPECT_TRUE(near(frame->getRect(), e.rect)) << e.name;
        EXPECT_TRUE(near(frame->getOffset(), e.offset)) << e.name;
        EXPECT_EQ(frame->getOriginalSize(), e.original) << e.name;
    }
    // The rotated frame is skipped, with one line that names it.
    EXPECT_EQ(cache().spriteFrameByName("turned.png"), nullptr);
    // The count is asserted rather than expected because the next lines index the first entry,
    // which would be out of range in an empty log.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("1 rotated frame"), std::string::npos) << logLines()[0];
    EXPECT_NE(logLines()[0].find("turned.png"), std::string::npos);
    EXPECT_EQ(cache().spriteFrameByName("absent.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, LoadingAnAtlasAgainKeepsItsFrames) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist"));
    // Holding a reference keeps this frame's address from being reused, so the pointer comparison
    // below proves that it is the same object and not a new one.
    RefPtr<SpriteFrame> red(cache().spriteFrameByName("red.png"));
    clearLog();
    EXPECT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist"));
    // The detour through ".." leads to the same file, so it must count as the same atlas.
    EXPECT_TRUE(cache().addSpriteFramesWithFile("atlas/../atlas/atlas.plist"));
    EXPECT_EQ(cache().size(), 3u);
    EXPECT_EQ(cache().spriteFrameByName("red.png"), red.get());
    // An empty log shows that the repeated loads do not report the rotated frame a second time.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpriteFrameCacheTest, RemovingOneFrameByNameLeavesTheOthersAndReloadingBringsItBack) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist"));
    RefPtr<SpriteFrame> green(cache().spriteFrameByName("green.png"));

    cache().removeSpriteFrameByName("red.png");
    // Removing an unknown name is harmless: the size goes from 3 to 2 for red.png alone.
    cache().removeSpriteFrameByName("no-such-frame.png");
    EXPECT_EQ(cache().spriteFrameByName("red.png"), nullptr);
    EXPECT_EQ(cache().spriteFrameByName("green.png"), green.get());
    EXPECT_EQ(cache().size(), 2u);

    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist"));
    ASSERT_NE(cache().spriteFrameByName("red.png"), nullptr);
    EXPECT_TRUE(near(cache().spriteFrameByName("red.png")->getRect(), Rect(0, 0, 4, 4)));
    // The reload fills in only the missing frame. The green one is still the object held since the
    // first load, so nodes that point at it would not be left with a stale frame.
    EXPECT_EQ(cache().spriteFrameByName("green.png"), green.get());
}

TEST_F(SpriteFrameCacheTest, RemovingAnAtlasRemovesOnlyTheFramesItStillOwns) {
    ASSERT_TRUE(writeAtlas(
        "other.plist", frameEntry("green.png", "{{0,0},{2,2}}") + frameEntry("blue.png", "{{2,2},{2,2}}")));
    // This frame is added directly, so it belongs to no list and has to outlive the removal of
    // both atlases.
    cache().addSpriteFrame(
        SpriteFrame::create(TextureCache::getInstance()->addImage("pic.png"), Rect(0, 0, 1, 1)),
        "single.png");
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/atlas.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("other.plist"));  // takes "green.png" over
    EXPECT_TRUE(near(cache().spriteFrameByName("green.png")->getRect(), Rect(0, 0, 2, 2)));

    // The cache now holds five names: red, green, trimmed, blue and single. Removing the first
    // atlas takes red and trimmed but leaves green, whose owner is now other.plist, so three
    // remain. Removing other.plist then takes green and blue and leaves single.png.
    cache().removeSpriteFramesFromFile("atlas/./atlas.plist");
    EXPECT_FALSE(cache().isAtlasLoaded("atlas/atlas.plist"));
    EXPECT_EQ(cache().spriteFrameByName("red.png"), nullptr);
    EXPECT_EQ(cache().spriteFrameByName("trimmed.png"), nullptr);
    EXPECT_NE(cache().spriteFrameByName("green.png"), nullptr);
    EXPECT_NE(cache().spriteFrameByName("blue.png"), nullptr);
    EXPECT_NE(cache().spriteFrameByName("single.png"), nullptr);

    cache().removeSpriteFramesFromFile("never-loaded.plist");
    EXPECT_EQ(cache().size(), 3u);
    cache().removeSpriteFramesFromFile("other.plist");
    EXPECT_EQ(cache().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, AnExplicitPictureReplacesTheOneTheListNames) {
    ASSERT_TRUE(writeAtlas("nometa.plist", frameEntry("a.png", "{{1,1},{2,3}}"), ""));
    // The list has empty metadata and would fail by itself for naming no picture; the path given
    // here supplies it.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("nometa.plist", std::string("pic.png")));
    SpriteFrame* frame = cache().spriteFrameByName("a.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->textureForKey("pic.png"));

    Texture2D* texture = Texture2D::create(media_test::solid(4, 4, 0, 0, 0), 4, 4, true);
    ASSERT_TRUE(writeAtlas("given.plist", frameEntry("b.png", "{{0,0},{4,4}}"), ""));
    // This overload takes a finished texture, and the frame must point at that very object.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("given.plist", texture));
    EXPECT_EQ(cache().spriteFrameByName("b.png")->getTexture(), texture);
}

TEST_F(SpriteFrameCacheTest, AMalformedAtlasLogsOneLineAndAddsNoFrame) {
    // Most cases put this valid frame before the faulty one. The size of 0 checked below then
    // proves that a list is taken whole or not at all: frames read before the error are not kept.
    const std::string good = frameEntry("good.png", "{{0,0},{2,2}}");
    ASSERT_TRUE(media_test::writeText(m_dir.file("broken.png"), "not a picture"));
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    // Each row pairs a faulty list with a fragment of the line it must log. For example,
    // "{{6,6},{4,1}}" is well formed but ends at x = 6 + 4 = 10, past the 8-pixel width of
    // pic.png.
    const std::vector<Case> cases = {
        {"not XML", "{ frames = () }", "not XML"},
        {"root is an array", "<plist><array/></plist>", "no frames dictionary"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "no frames dictionary"},
        {"frame is not a dict", atlasText(good + "<key>x.png</key><string>{{0,0},{1,1}}</string>"),
         "\"x.png\" is not a dictionary"},
        {"no rectangle", atlasText(good + "<key>x.png</key><dict/>"), "\"x.png\" has a bad rectangle"},
        {"short rectangle", atlasText(good + frameEntry("x.png", "{{0,0},{4}}")),
         "bad rectangle \"{{0,0},{4}}\""},
        {"negative size", atlasText(good + frameEntry("x.png", "{{0,0},{-1,2}}")), "bad rectangle"},
        {"trailing text", atlasText(good + frameEntry("x.png", "{{0,0},{1,2}}x")), "bad rectangle"},
        {"bad offset",
         atlasText(good + frameEntry("x.png", "{{0,0},{1,1}}", "<key>offset</key><string>{1}</string>")),
         "bad offset"},
        {"bad source size",
         atlasText(good +
                   frameEntry("x.png", "{{0,0},{1,1}}", "<key>sourceSize</key><string>{a,b}</string>")),
         "bad source size"},
        {"outside the picture", atlasText(good + frameEntry("x.png", "{{6,6},{4,1}}")),
         "outside the 8 x 8 picture"},
        {"no picture named", atlasText(good, ""), "names no picture"},
        {"missing picture", atlasText(good, "<key>textureFileName</key><string>gone.png</string>"),
         "cannot load its picture"},
        {"undecodable picture", atlasText(good, "<key>textureFileName</key><string>broken.png</string>"),
         "cannot load its picture"},
    };
    for (const auto& c : cases) {
        clearLog();
        // Every case writes to the same path, so a failed load that left bad.plist marked as
        // loaded would spoil the cases after it.
        ASSERT_TRUE(media_test::writeText(m_dir.file("bad.plist"), c.text));
        EXPECT_FALSE(cache().addSpriteFramesWithFile("bad.plist")) << c.what;
        EXPECT_EQ(cache().size(), 0u) << c.what;
        EXPECT_FALSE(cache().isAtlasLoaded("bad.plist")) << c.what;
        // One line in total also means that a picture that cannot be loaded is reported once, by
        // the atlas, with no second line from the texture side.
        ASSERT_EQ(logLines().size(), 1u) << c.what;
        EXPECT_NE(logLines()[0].find(c.logged), std::string::npos) << c.what << ": " << logLines()[0];
        EXPECT_NE(logLines()[0].find("bad.plist"), std::string::npos) << c.what;
    }
    clearLog();
    EXPECT_FALSE(cache().addSpriteFramesWithFile("absent.plist"));
    EXPECT_EQ(logLines().size(), 1u);
}

}  // namespace
