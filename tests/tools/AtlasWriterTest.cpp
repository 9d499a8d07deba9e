/*
 * Writes atlases into a scratch folder and reads the results back with an XML parser and a picture
 * decoder, so that the plist and the page are checked against each other. The helpers build frame
 * definitions and turn plist dictionaries into maps. The last test checks that a failing atlas
 * leaves no output behind.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <map>
#include <string>

#include "ToolTestSupport.h"
#include "tools/respack/AtlasWriter.h"
#include "tools/respack/PackBuilder.h"

using namespace respack;
using tools_test::TempDir;

namespace {

// All frames share one atlas name and one source position; the error test looks for that position
// in the message.
FrameDef frame(const std::string& name, int w, int h, Colour colour) {
    FrameDef def;
    def.name = name;
    def.atlas = "Images/ui/test_atlas";
    def.width = w;
    def.height = h;
    def.colour = colour;
    def.where = "frames.txt:7";
    return def;
}

// The <key>/<value> pairs of a plist <dict>.
std::map<std::string, const tinyxml2::XMLElement*> entries(const tinyxml2::XMLElement* dict) {
    std::map<std::string, const tinyxml2::XMLElement*> out;
    for (auto* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // A plist dict is a flat list in which each value follows its key, so the next sibling of
        // any kind is the value. It is null for a key at the end.
        out[key->GetText() ? key->GetText() : ""] = key->NextSiblingElement();
    }
    return out;
}

// Null and empty elements both give an empty string, so a missing key shows up as a failed
// comparison instead of a null access.
std::string text(const tinyxml2::XMLElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

class AtlasWriterTest : public ::testing::Test {
protected:
    PlaceholderPainter m_painter{tools_test::fontDir() / PackBuilder::PLACEHOLDER_FONT};
    TempDir m_dir;
    // Declared after m_dir because it is built from that folder's path; members are made in order
    // of declaration.
    PackOutput m_out{m_dir.path()};
};

}  // namespace

TEST_F(AtlasWriterTest, WritesAPlistThatDescribesThePage) {
    const Colour red{200, 30, 30, 255};
    const Colour blue{30, 30, 200, 255};
    // The ampersand in the second name is special in XML: the plist only parses, and the name is
    // only found again below, if the writer escapes it.
    AtlasWriter(m_painter).write("Images/ui/test_atlas",
                                 {frame("a.png", 60, 40, red), frame("b&c.png", 30, 64, blue)}, m_out);
    EXPECT_EQ(m_out.written(),
              (std::vector<std::string>{"Images/ui/test_atlas.png", "Images/ui/test_atlas.plist"}));

    auto page = tools_test::decodePicture(tools_test::readBytes(m_dir.path() / "Images/ui/test_atlas.png"));
    ASSERT_TRUE(page);
    // No frame may touch the page's corner, so its alpha must be 0.
    EXPECT_EQ(tools_test::pixelAt(page.get(), 0, 0).a, 0) << "padding stays transparent";

    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile((m_dir.path() / "Images/ui/test_atlas.plist").c_str()), tinyxml2::XML_SUCCESS);
    const auto* plist = doc.FirstChildElement("plist");
    ASSERT_TRUE(plist);
    EXPECT_STREQ(plist->Attribute("version"), "1.0");
    auto top = entries(plist->FirstChildElement("dict"));
    ASSERT_TRUE(top["frames"] && top["metadata"]);

    auto meta = entries(top["metadata"]);
    EXPECT_EQ(text(meta["format"]), "2");
    EXPECT_STREQ(meta["format"]->Name(), "integer");
    EXPECT_EQ(text(meta["textureFileName"]), "test_atlas.png");
    EXPECT_EQ(text(meta["realTextureFileName"]), "test_atlas.png");
    // Compared with the decoded picture rather than a fixed size, so the test does not depend on
    // the page the packer picks.
    EXPECT_EQ(text(meta["size"]), "{" + std::to_string(page->w) + "," + std::to_string(page->h) + "}");

    auto frames = entries(top["frames"]);
    ASSERT_EQ(frames.size(), 2u);
    const struct {
        const char* name;
        int w, h;
        Colour colour;
    } expected[] = {{"a.png", 60, 40, red}, {"b&c.png", 30, 64, blue}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(frames[e.name]);
        auto f = entries(frames[e.name]);
        int x = -1, y = -1, w = -1, h = -1;
        // sscanf returns the number of values it read; anything but 4 means the nested braces are
        // not as a reader expects them.
        ASSERT_EQ(std::sscanf(text(f["frame"]).c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4);
        EXPECT_EQ(w, e.w);
        EXPECT_EQ(h, e.h);
        EXPECT_EQ(text(f["offset"]), "{0,0}");
        ASSERT_TRUE(f["rotated"]);
        // A plist boolean is the element's own name, <false/>, and has no text to compare.
        EXPECT_STREQ(f["rotated"]->Name(), "false");
        EXPECT_EQ(text(f["sourceColorRect"]),
                  "{{0,0},{" + std::to_string(e.w) + "," + std::to_string(e.h) + "}}");
        EXPECT_EQ(text(f["sourceSize"]), "{" + std::to_string(e.w) + "," + std::to_string(e.h) + "}");
        // The frame's art sits where the plist says: border in the corner, fill away from the name.
        EXPECT_EQ(tools_test::pixelAt(page.get(), x, y), e.colour.scaled(0.55f));
        // Four pixels in from the far corner: (56, 36) within the 60 x 40 frame, which must show
        // the plain fill.
        EXPECT_EQ(tools_test::pixelAt(page.get(), x + w - 4, y + h - 4), e.colour);
        // The pixel diagonally outside the frame's corner belongs to the padding.
        EXPECT_EQ(tools_test::pixelAt(page.get(), x - 1, y - 1).a, 0);
    }
}

TEST_F(AtlasWriterTest, AFrameSetTooLargeForOnePageNamesTheAtlasAndItsLine) {
    // One frame of 1500 would fit a 2048 page, but two already need 3000 along an axis, so three
    // cannot share it.
    const std::vector<FrameDef> frames(3, frame("huge.png", 1500, 1500, Colour{}));
    try {
        AtlasWriter(m_painter).write("Images/big", frames, m_out);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("frames.txt:7"), std::string::npos) << message;
        EXPECT_NE(message.find("'Images/big'"), std::string::npos) << message;
    }
    // The error has to come before the first file is written, or a picture without its plist could
    // stay behind.
    EXPECT_TRUE(m_out.written().empty());
}
