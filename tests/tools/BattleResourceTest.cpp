// The tool's zombie figures and scene maps, piece by piece; the generated pack as a whole is
// checked against the game's readers in the battle tests.
#include <gtest/gtest.h>

#include <string>

#include "ToolTestSupport.h"
#include "battle/SceneTables.h"
#include "battle/ZombieAssembly.h"
#include "tools/respack/MapFileWriter.h"
#include "tools/respack/PackBuilder.h"
#include "tools/respack/SceneCatalogue.h"
#include "tools/respack/SceneWriter.h"
#include "tools/respack/SourceReader.h"
#include "tools/respack/ZombieCatalogue.h"
#include "tools/respack/ZombieFigurePainter.h"
#include "tools/respack/ZombieWriter.h"

using namespace respack;

namespace {

// Reads one catalogue line as if it were the whole of zombies.txt, so errors about it carry the
// position zombies.txt:1. The text must hold an entry, because front() is taken unchecked.
ZombieFolderDef folderOf(const std::string& line) {
    return ZombieCatalogue::parseLine(SourceReader::parse(line, "zombies.txt").front());
}

}  // namespace

// A catalogue that lists some folders must list them all: with only the nurse given, the error
// names the crow as missing. An empty catalogue is the one exception.
TEST(ZombieCatalogueTest, EveryPictureFolderMustBeListed) {
    try {
        ZombieCatalogue::parse(SourceReader::parse(
            "nurse 120 260 body=#d8d8e8:36,100,48,145 head=#e0b48c:42,54,36,42\n", "zombies.txt"));
        FAIL() << "a catalogue of one folder was accepted";
    } catch (const SourceError& error) {
        EXPECT_NE(std::string(error.what()).find("no line for the pictures of 'crow'"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(ZombieCatalogue::parse({}).empty()) << "a tree without zombies";
    const auto races = ZombieCatalogue::pictureRaces();
    EXPECT_EQ(races.size(), 16u);
    // These two races have names but no picture folder of their own, so the catalogue must not ask
    // for them.
    for (int shown : {ZR_BIG_CROW, ZR_SHIELD_BOSS})
        EXPECT_EQ(std::count(races.begin(), races.end(), shown), 0) << ZOMBIE_NAMES[shown];
}

TEST(ZombieFigureTest, OutlinesAreTheDrawnRectanglesWithYUpFromTheFrameBottom) {
    const ZombieFolderDef nurse =
        folderOf("nurse 120 260 body=#d8d8e8:36,100,48,145 head=#e0b48c:42,54,36,42");
    // The head spans y 54 to 54 + 42 = 96 from the top of a 260-high frame, which becomes 260 - 96
    // = 164 up to 260 - 54 = 206. The corners start at the lower left and run counter-clockwise.
    EXPECT_EQ(ZombieWriter::outlineLine(nurse, ZBAS_MOVE, PART_HEAD, 3, PixelRect{42, 54, 36, 42}),
              "nurse_move_head_3:4{120,260}(42,164)(78,164)(78,206)(42,206)");
    // The body's lower edge is at 100 + 145 = 245 from the top, so 260 - 245 = 15 from the bottom.
    EXPECT_EQ(ZombieWriter::outlineLine(nurse, ZBAS_ATTACK, PART_BODY, 1, PixelRect{36, 100, 48, 145}),
              "nurse_attack_body_1:6{120,260}(36,15)(84,15)(84,160)(36,160)");

    // Frames sway the parts, but the body's feet stay on the ground line.
    for (int i = 0; i < ZOMBIE_ANIMATION_FRAMES[ZR_NURSE][ZBAS_MOVE]; ++i) {
        ZombieFrame frame = ZombieFigurePainter::paint(nurse, ZBAS_MOVE, i, 7);
        // 245 is the body's lower edge from the catalogue line, 100 + 145; only x may move from
        // frame to frame.
        EXPECT_EQ(frame.parts[PART_BODY].bottom(), 245) << i;
        EXPECT_LE(std::abs(frame.parts[PART_BODY].x - 36), ZombieFigurePainter::SWAY) << i;
        // Half of the 36 x 42 head is (18, 21), so this samples its centre. The painted head must
        // show its own colour there, wherever the sway has put it.
        const auto colour = tools_test::pixelAt(frame.picture.get(), frame.parts[PART_HEAD].x + 18,
                                                frame.parts[PART_HEAD].y + 21);
        EXPECT_EQ(colour, nurse.parts[PART_HEAD].colour) << i;
        EXPECT_EQ(tools_test::pixelAt(frame.picture.get(), 2, 2).a, 0) << "transparent around the figure";
    }
}

// check is called directly, without a writer, so a bad figure is refused from its definition
// alone. The first weapon ends at 88 + 30 = 118 in a 120-wide frame, too near the edge for the
// sway. The second covers x 40 to 80 and y 60 to 90, and so the head's centre at (60, 72).
TEST(ZombieFigureTest, AFigureThatBreaksTheRulesFailsBeforeAnythingIsWritten) {
    const struct {
        const char* line;
        const char* fragment;
    } cases[] = {
        {"cowboy 120 260 body=#a06030:36,96,48,124 head=#d0a070:41,52,38,40 weapon=#505058:88,120,30,14",
         "sways out of its frame"},
        {"cowboy 120 260 body=#a06030:36,96,48,124 head=#d0a070:41,52,38,40 weapon=#505058:40,60,40,30",
         "covers the centre of the head"},
    };
    for (const auto& c : cases) {
        try {
            ZombieFigurePainter::check(folderOf(c.line));
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
            // rfind with position 0 only matches at the start, so the message must begin with the
            // file and line.
            EXPECT_EQ(std::string(error.what()).rfind("zombies.txt:1: ", 0), 0u) << error.what();
        }
    }
}

// Covers the geometry behind a scene map: the road's x range for a row, the material at a point,
// and the encoding of both kinds of data. Rows count upwards, so the road is narrow at its first
// row, `start`, and widest at row 1.
TEST(SceneMapTest, TheRoadWidensFromTheSpawnRowAndDriftsByItsShift) {
    SceneDef scene;
    scene.scene = ST_COUNTRY;
    scene.name = SCENE_NAMES[ST_COUNTRY];
    const int start = SCENE_SPAWN_Y[ST_COUNTRY] - 100;
    const int x = SCENE_SPAWN_X[ST_COUNTRY];
    const RoadDef straight{40, 900, 0};
    const RoadDef turning{40, 500, 1700};
    const auto above = SceneWriter::roadRange(scene, straight, start + 1);
    // A first value greater than the second stands for an empty range.
    EXPECT_GT(above.first, above.second) << "no row above the road's first admits a zombie";
    EXPECT_EQ(SceneWriter::roadRange(scene, straight, start), std::make_pair(x - 40, x + 40));
    EXPECT_EQ(SceneWriter::roadRange(scene, straight, 1), std::make_pair(x - 900, x + 900));
    // The shift moves the road's centre to x + 1700 at the lowest row. The left edge is 500 less;
    // the right edge would pass the picture's width and stops at 3072.
    EXPECT_EQ(SceneWriter::roadRange(scene, turning, 1), std::make_pair(x + 1700 - 500, 3072))
        << "clamped to the picture";
    const auto middle = SceneWriter::roadRange(scene, straight, (start + 1) / 2);
    // Halfway down, the half-width is the mean of 40 and 900, which is 470, so the road is 940
    // wide; the tolerance of 4 allows for rounding.
    EXPECT_NEAR(middle.second - middle.first, 940, 4);

    scene.horizon = 656;
    scene.scenery.push_back(SceneryDef{232, 400, 176, 128, 2, {}});
    // This thing lies wholly inside the first one, covering x 300 to 340 and y 400 to 440. The
    // point (240, 500) is therefore only in the first, while (310, 410) is in both.
    scene.scenery.push_back(SceneryDef{300, 400, 40, 40, 6, {}});
    EXPECT_EQ(SceneWriter::materialAt(scene, 240, 500), 2);
    EXPECT_EQ(SceneWriter::materialAt(scene, 310, 410), 6) << "a later thing covers an earlier one";
    EXPECT_EQ(SceneWriter::materialAt(scene, 10, 656), 0) << "the sky begins at the horizon";
    EXPECT_EQ(SceneWriter::materialAt(scene, 10, 655), 1);

    // Each run is stored as the index where it starts and its value; its length follows from the
    // next start.
    EXPECT_EQ(MapFileWriter::runs({0, 0, 1, 1, 2}),
              (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {4, 2}}));
    // The bytes are four 32-bit numbers, high byte first: 7, 1, 1 and 2.
    EXPECT_EQ(MapFileWriter::borderMap(7, {{1, 2}}),
              (std::vector<uint8_t>{0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2}));
}

// Runs the whole builder on a source folder that holds nothing but frames.txt, so the other source
// files may be missing. The file's extension alone decides the format here.
TEST(PackBuilderJpegTest, AStandaloneJpgNameIsWrittenAsJpeg) {
    tools_test::TempDir sources;
    tools_test::TempDir out;
    sources.write("frames.txt", "Images/bg.jpg - 32 16 #336699\n");
    PackBuilder(PackOptions{sources.path(), out.path() / "pack", tools_test::fontDir(), {}}).run();
    const auto bytes = tools_test::readBytes(out.path() / "pack/Images/bg.jpg");
    // Guards the two index accesses below, as a missing or cut-off file would be too short.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8) << "the JPEG start-of-image mark";
    auto picture = tools_test::decodePicture(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 32);
}
