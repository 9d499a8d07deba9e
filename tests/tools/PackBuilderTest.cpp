/*
 * Runs the whole pack builder on a small source tree in a temporary folder and inspects the files
 * it leaves behind. The fixture writes the catalogues and some plain files; each test then changes
 * the sources as needed, builds, and compares the output through a map of relative paths to bytes.
 * This covers the content of each kind of resource, repeatable output, removal of stale files and
 * failures. The pack and its stamp file live in a second temporary folder, apart from the sources.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

#include "ToolTestSupport.h"
#include "tools/respack/PackBuilder.h"
#include "tools/respack/SourceReader.h"

using namespace respack;
using tools_test::TempDir;
namespace fs = std::filesystem;

namespace {

// Every file below a folder with its bytes.
std::map<std::string, std::vector<uint8_t>> snapshot(const fs::path& root) {
    // Keys are relative paths with forward slashes, so packs in different folders can be compared
    // directly, and the map keeps them sorted. A folder that does not exist gives an empty map.
    std::map<std::string, std::vector<uint8_t>> files;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).generic_string()] = tools_test::readBytes(entry.path());
        }
    }
    return files;
}

class PackBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_sources.write("sounds.txt", "Audio/click.ogg effect 0.05 wave=square freq=1800\n");
        // Two font names share one output file on purpose: that must count as one file with two
        // names, not as a clash.
        m_sources.write("fonts.txt",
                        "bitmap Font/small.fnt DejaVuSans-Bold.ttf 10 48-57\n"
                        "truetype Arial Font/DejaVuSans.ttf DejaVuSans.ttf\n"
                        "truetype Helvetica Font/DejaVuSans.ttf DejaVuSans.ttf\n");
        // One line for each look checked below, plus two frames that go into a shared sheet.
        m_sources.write("frames.txt",
                        "nail.png - 16 16\n"
                        "Images/test/packed.pvr - 8 8 quadrants\n"
                        "Images/ui/tile.jpg - 64 48 #2050a0\n"
                        "band.png - 4 11 #204060a0 fade\n"
                        "plate.png - 30 20 #406080 blank\n"
                        "edge.png - 20 12 #c00000c0 ring\n"
                        "a.png Images/ui/common 20 20\n"
                        "b.png Images/ui/common 30 10\n");
        m_sources.write("files/settings.json", "{\"volume\": 1}\n");
        m_sources.write("files/Data/deep/table.txt", "1 2 3\n");
        // Names that begin with a dot, for a file or for a folder, must stay out of the pack. The
        // lists of names expected below contain neither of these two.
        m_sources.write("files/.gitkeep", "");
        m_sources.write("files/.cache/junk.txt", "x");
    }

    // Returns the paths the builder reports as written. With stamp false the stamp path is empty.
    std::vector<std::string> build(const fs::path& out, bool stamp = true) {
        PackOptions options{m_sources.path(), out, tools_test::fontDir(), stamp ? m_stamp : fs::path()};
        return PackBuilder(options).run();
    }

    TempDir m_sources;
    TempDir m_work;
    // Uses m_work in its initialiser, so it must be declared after it: members are initialised in
    // order of declaration. The file lies beside the pack, so snapshots of the pack do not include
    // it.
    fs::path m_stamp = m_work.path() / "pack.stamp";
};

}  // namespace

TEST_F(PackBuilderTest, MakesEveryKindOfResourceAndCopiesFilesVerbatim) {
    const fs::path out = m_work.path() / "pack";
    build(out);
    const auto files = snapshot(out);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files)
        names.push_back(name);
    // The names come out of the map already sorted, so the expected list is in byte order,
    // capitals before small letters. The frames a.png and b.png appear only as the common sheet
    // and its plist.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Audio/click.ogg", "Data/deep/table.txt", "Font/DejaVuSans.ttf", "Font/fonts.json",
                         "Font/small.fnt", "Font/small.png", "Images/test/packed.bin",
                         "Images/ui/common.plist", "Images/ui/common.png", "Images/ui/tile.jpg", "band.png",
                         "edge.png", "nail.png", "plate.png", "settings.json"}));

    EXPECT_EQ(files.at("settings.json"), tools_test::readBytes(m_sources.path() / "files/settings.json"));
    EXPECT_EQ(files.at("Font/DejaVuSans.ttf"),
              tools_test::readBytes(tools_test::fontDir() / "DejaVuSans.ttf"));
    const auto table = nlohmann::json::parse(tools_test::readText(out / "Font/fonts.json"));
    EXPECT_EQ(table,
              (nlohmann::json{{"Arial", "Font/DejaVuSans.ttf"}, {"Helvetica", "Font/DejaVuSans.ttf"}}));
    auto nail = tools_test::decodePicture(files.at("nail.png"));
    ASSERT_TRUE(nail);
    EXPECT_EQ(nail->w, 16);
    // A ".jpg" picture is a JPEG file (its magic number), not a PNG under that name.
    const std::vector<uint8_t>& tile = files.at("Images/ui/tile.jpg");
    ASSERT_GE(tile.size(), 3u);
    EXPECT_EQ(std::vector<uint8_t>(tile.begin(), tile.begin() + 3), (std::vector<uint8_t>{0xFF, 0xD8, 0xFF}));
    auto decoded = tools_test::decodePicture(tile);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->w, 64);
    EXPECT_EQ(decoded->h, 48);
    // Inside the border, away from the name, the fill survives the lossy coding.
    const respack::Colour centre = tools_test::pixelAt(decoded.get(), 52, 38);
    // JPEG changes values slightly, so the channels may differ by up to 8 from #2050a0.
    EXPECT_NEAR(centre.r, 0x20, 8);
    EXPECT_NEAR(centre.b, 0xa0, 8);

    // A blank picture is its colour everywhere (no border, no name); a fading one loses its
    // alpha row by row down to 0.
    auto plate = tools_test::decodePicture(files.at("plate.png"));
    ASSERT_TRUE(plate);
    // Corners and inner points together would reveal a border or a name drawn over the fill.
    for (const auto& [x, y] : {std::pair{0, 0}, {3, 3}, {15, 10}, {29, 19}})
        EXPECT_EQ(tools_test::pixelAt(plate.get(), x, y), (respack::Colour{0x40, 0x60, 0x80, 255}))
            << x << "," << y;
    auto band = tools_test::decodePicture(files.at("band.png"));
    ASSERT_TRUE(band);
    EXPECT_EQ(tools_test::pixelAt(band.get(), 1, 0), (respack::Colour{0x20, 0x40, 0x60, 0xa0}));
    // With 11 rows the alpha falls by a tenth of the start value per row: 0xa0 is 160, row 5 keeps
    // 160 * 5 / 10 = 80, which is 0x50, and row 10 reaches 0.
    EXPECT_EQ(tools_test::pixelAt(band.get(), 1, 5).a, 0x50);
    EXPECT_EQ(tools_test::pixelAt(band.get(), 1, 10).a, 0);
    // A ring: the colour on a 4 px band at every edge, nothing inside.
    auto edge = tools_test::decodePicture(files.at("edge.png"));
    ASSERT_TRUE(edge);
    // In this 20 by 12 picture the ring covers columns 0-3 and 16-19 and rows 0-3 and 8-11. The
    // points (3, 6) and (10, 8) lie on its inner edge, and (4, 4) below is the first pixel inside.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{3, 6}, std::pair{19, 11}, std::pair{10, 8}})
        EXPECT_EQ(tools_test::pixelAt(edge.get(), x, y), (respack::Colour{0xc0, 0, 0, 0xc0}))
            << x << "," << y;
    EXPECT_EQ(tools_test::pixelAt(edge.get(), 10, 6).a, 0);
    EXPECT_EQ(tools_test::pixelAt(edge.get(), 4, 4).a, 0);
}

// Two separate folders and no stamp mean that the second build has no earlier output to start
// from. A time of day, a random value or an unstable order in any file would make the maps differ.
TEST_F(PackBuilderTest, SameSourcesGiveTheSameBytes) {
    build(m_work.path() / "one", false);
    build(m_work.path() / "two", false);
    EXPECT_EQ(snapshot(m_work.path() / "one"), snapshot(m_work.path() / "two"));
}

TEST_F(PackBuilderTest, ARebuildRemovesWhatTheSourcesNoLongerMake) {
    const fs::path out = m_work.path() / "pack";
    build(out);
    // Drops the sheet and the other pictures, while sounds and fonts stay listed. The second build
    // goes into the same folder, so what is left over from the first must be removed.
    m_sources.write("frames.txt", "nail.png - 16 16\n");
    fs::remove(m_sources.path() / "files/Data/deep/table.txt");
    const auto written = build(out);

    EXPECT_FALSE(fs::exists(out / "Images/ui/common.png"));
    EXPECT_FALSE(fs::exists(out / "Images")) << "emptied folders go too";
    EXPECT_FALSE(fs::exists(out / "Data"));
    EXPECT_TRUE(fs::exists(out / "nail.png"));
    EXPECT_TRUE(fs::exists(out / "settings.json"));
    // Equal sizes mean that nothing stale remains beside what this build reported.
    EXPECT_EQ(snapshot(out).size(), written.size());

    std::vector<std::string> listed;
    // The stamp can be read with the same reader as the catalogues, one path in the first field of
    // each line. It is sorted, while the returned list is in another order, hence the sorted copy
    // below.
    for (const auto& line : SourceReader::parse(tools_test::readText(m_stamp), "stamp")) {
        listed.push_back(line.fields.at(0));
    }
    std::vector<std::string> sorted = written;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed, sorted);
}

TEST_F(PackBuilderTest, ABadLineLeavesThePackAsItWas) {
    const fs::path out = m_work.path() / "pack";
    build(out);
    const auto before = snapshot(out);
    // This change is valid and would alter click.ogg. If sounds were written before the frames had
    // been parsed, the snapshot would show it, so the test proves that parsing finishes before the
    // pack is touched.
    m_sources.write("sounds.txt", "Audio/click.ogg effect 0.07 wave=square freq=900\n");
    m_sources.write("frames.txt", "nail.png - 16 sixteen\n");
    EXPECT_THROW(build(out), SourceError);
    EXPECT_EQ(snapshot(out), before);
}

TEST_F(PackBuilderTest, TwoSourcesOfOneFileAreAnError) {
    // The frame catalogue already makes nail.png, so a plain file of that name gives the same
    // output path two sources. The error must name the path.
    m_sources.write("files/nail.png", "not a picture");
    try {
        build(m_work.path() / "pack");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("'nail.png'"), std::string::npos) << error.what();
    }
}

TEST_F(PackBuilderTest, AMissingCatalogueMeansNoneOfThatKind) {
    fs::remove(m_sources.path() / "sounds.txt");
    fs::remove(m_sources.path() / "fonts.txt");
    fs::remove(m_sources.path() / "frames.txt");
    const auto written = build(m_work.path() / "pack");
    // With no fonts listed there is no fonts.json either, rather than an empty table. Only the
    // plain files remain.
    EXPECT_EQ(written, (std::vector<std::string>{"Data/deep/table.txt", "settings.json"}));
}

TEST_F(PackBuilderTest, AMissingSourceFolderIsAnError) {
    PackOptions options{m_work.path() / "nowhere", m_work.path() / "pack", tools_test::fontDir(), {}};
    EXPECT_THROW(PackBuilder(options).run(), std::runtime_error);
    // The failure must come before the output folder is created.
    EXPECT_FALSE(fs::exists(m_work.path() / "pack"));
}
