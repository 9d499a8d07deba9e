/*
 * Feeds short catalogue texts to the five catalogue parsers and checks both how they refuse bad
 * lines and what they read from good ones. Each text first goes through the source reader, which
 * splits it into fields and remembers where each line came from. The parameterised test runs one
 * bad line at a time and checks the position and wording of the error. The last test reads valid
 * lines and compares the resulting fields, including the defaults used when a setting is left out.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/respack/FontCatalogue.h"
#include "tools/respack/FrameCatalogue.h"
#include "tools/respack/SceneCatalogue.h"
#include "tools/respack/SoundCatalogue.h"
#include "tools/respack/SourceReader.h"
#include "tools/respack/ZombieCatalogue.h"

using namespace respack;

namespace {

// One refused input. The fragment is only a part of the message, so the rest of the wording can
// change without touching the table.
struct BadLine {
    const char* catalogue;  // sounds, frames, fonts, zombies or scenes
    std::string text;
    int line;              // the line the error must name
    const char* fragment;  // and a part of its message
};

// The result is dropped because only the exception matters here. A catalogue name that matches
// none of the five runs no parser, so a misspelt name in the table shows up as an accepted line.
// The file name given to the reader must match the prefix that the test expects.
void parse(const std::string& catalogue, const std::string& text) {
    const auto lines = SourceReader::parse(text, "cat.txt");
    if (catalogue == "sounds") SoundCatalogue::parse(lines);
    if (catalogue == "frames") FrameCatalogue::parse(lines);
    if (catalogue == "fonts") FontCatalogue::parse(lines);
    if (catalogue == "zombies") ZombieCatalogue::parse(lines);
    if (catalogue == "scenes") SceneCatalogue::parse(lines);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadLine.
// It makes a failing parameter print as its catalogue and text rather than as raw bytes.
void PrintTo(const BadLine& bad, std::ostream* out) {
    *out << bad.catalogue << ": " << bad.text;
}

// Comment lines must still count towards line numbers, also an indented one with no text. It is a
// std::string because two string literals cannot be joined with +.
const std::string LEAD = "# a comment\n  #\n";  // the bad line is line 3

}  // namespace

// Needs no state of its own; it only ties the parameter type to the test below.
class CatalogueErrorTest : public ::testing::TestWithParam<BadLine> {};

// Expects a SourceError in particular. Another exception type would leave the test and be reported
// as a failure, and a normal return reaches FAIL.
TEST_P(CatalogueErrorTest, NamesTheFileAndLine) {
    const BadLine& bad = GetParam();
    try {
        parse(bad.catalogue, bad.text);
        FAIL() << "accepted: " << bad.text;
    } catch (const SourceError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("cat.txt:" + std::to_string(bad.line) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(bad.fragment), std::string::npos) << message;
    }
}

// Most rows break one rule and keep the rest valid. A nurse body at y 100 with height 140 ends at
// 240, which is 20 px above the bottom of a 260 px frame; height 145 ends at 245 and leaves the
// required 15. Height 200 would end at 300, outside the frame. In the scenes, 641 is no multiple
// of 8, while 600 is, and so fails on its position instead. Rows without LEAD hold duplicates,
// where the error names the second line and also points to the first. The index in the generated
// name keeps rows of one catalogue apart.
INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogueErrorTest,
    ::testing::Values(
        BadLine{"sounds", LEAD + "Audio/a.ogg effect", 3, "expected"},
        BadLine{"sounds", LEAD + "Audio/a.wav effect 0.1", 3, ".ogg"},
        BadLine{"sounds", LEAD + "../a.ogg effect 0.1", 3, "relative path"},
        BadLine{"sounds", LEAD + "Audio/a.ogg beep 0.1", 3, "kind"},
        BadLine{"sounds", LEAD + "Audio/a.ogg effect 0", 3, "duration"},
        BadLine{"sounds", LEAD + "Audio/a.ogg effect 0.1s", 3, "duration"},
        BadLine{"sounds", LEAD + "Audio/a.ogg effect 0.1 freq=high", 3, "freq"},
        BadLine{"sounds", LEAD + "Audio/a.ogg effect 0.1 wave=pink", 3, "wave"},
        BadLine{"sounds", LEAD + "Audio/a.ogg effect 0.1 wobble=3", 3, "unknown setting 'wobble'"},
        BadLine{"sounds", LEAD + "Audio/a.ogg effect 0.1 freq", 3, "key=value"},
        BadLine{"sounds", LEAD + "Audio/a.ogg effect 0.1 freq=200 freq=300", 3, "twice"},
        BadLine{"sounds", LEAD + "Audio/a.ogg effect 0.1 bpm=100", 3, "music"},
        BadLine{"sounds", LEAD + "Audio/m.ogg music 10 freq=100 notes=0", 3, "effect"},
        BadLine{"sounds", LEAD + "Audio/m.ogg music 10", 3, "notes"},
        BadLine{"sounds", LEAD + "Audio/m.ogg music 10 notes=0,x", 3, "note"},
        BadLine{"sounds", LEAD + "Audio/m.ogg music 10 notes=0 bass=0,-", 3, "note"},
        BadLine{"sounds", "Audio/a.ogg effect 0.1\n#\nAudio/a.ogg effect 0.2", 3,
                "already listed at cat.txt:1"},
        BadLine{"sounds", LEAD + "\"Audio/a.ogg effect 0.1", 3, "unterminated quote"},
        BadLine{"frames", LEAD + "a.png - 10", 3, "expected"},
        BadLine{"frames", LEAD + "a.png - 10 10 #ffffff blank x", 3, "expected"},
        BadLine{"frames", LEAD + "a.png - 10 10 #ffffff shiny", 3, "blank, fade, ring, arrow-up or digits"},
        BadLine{"frames", LEAD + "a.png - 25 10 #ffffff digits", 3, "multiple of 10"},
        BadLine{"frames", LEAD + "a.png - 10 10 quadrants fade", 3, "no look"},
        BadLine{"frames", LEAD + "a.png - 0 10", 3, "width"},
        BadLine{"frames", LEAD + "a.png - 10 4096", 3, "height"},
        BadLine{"frames", LEAD + "a.png - 10 10 red", 3, "colour"},
        BadLine{"frames", LEAD + "a.png - 10 10 #12345", 3, "colour"},
        BadLine{"frames", LEAD + "a.gif - 10 10", 3, ".png, .jpg or .pvr"},
        BadLine{"frames", LEAD + "/tmp/a.png - 10 10", 3, ".png, .jpg or .pvr"},
        BadLine{"frames", LEAD + "a.png Images/ui.plist 10 10", 3, "without its extension"},
        BadLine{"frames", LEAD + "a.png ../ui 10 10", 3, "atlas path"},
        BadLine{"frames", "a.png - 1 1\na.png Images/ui 2 2", 2, "already listed at cat.txt:1"},
        BadLine{"frames", "a.png Images/ui 1 1\na.png Images/ui 2 2", 2, "already listed at cat.txt:1"},
        BadLine{"frames", "a.png Images/ui 1 1\na.png - 2 2", 2, "already listed at cat.txt:1"},
        BadLine{"fonts", LEAD + "bitmap Font/a.txt a.ttf 32", 3, ".fnt"},
        BadLine{"fonts", LEAD + "bitmap Font/a.fnt a.ttf 2", 3, "pixel size"},
        BadLine{"fonts", LEAD + "bitmap Font/a.fnt a.ttf 32 126-32", 3, "last character"},
        BadLine{"fonts", LEAD + "bitmap Font/a.fnt a.ttf 32 ascii", 3, "range"},
        BadLine{"fonts", LEAD + "truetype Arial", 3, "expected"},
        BadLine{"fonts", LEAD + "truetype Arial ../a.ttf a.ttf", 3, "relative path"},
        BadLine{"fonts", "truetype Arial a.ttf a.ttf\ntruetype Arial b.ttf b.ttf", 2, "already listed"},
        BadLine{"fonts", LEAD + "vector Font/a.fnt", 3, "bitmap or truetype"},
        BadLine{"zombies", LEAD + "nurse 120", 3, "expected"},
        BadLine{"zombies", LEAD + "dragon 120 260 body=#ffffff:1,1,1,1", 3, "no race whose pictures"},
        BadLine{"zombies", LEAD + "big_crow 120 90 body=#ffffff:1,1,1,1", 3, "no race whose pictures"},
        BadLine{"zombies", LEAD + "nurse 120 260 head=#e0b48c:42,54,36,42", 3, "needs a body"},
        BadLine{"zombies", LEAD + "nurse 120 260 body=#d8d8e8:36,100,48,145", 3, "needs a head"},
        BadLine{"zombies", LEAD + "nurse 120 260 body=red:36,100,48,145", 3, "colour"},
        BadLine{"zombies", LEAD + "nurse 120 260 body=#d8d8e880:36,100,48,145", 3, "opaque"},
        BadLine{"zombies", LEAD + "nurse 120 260 body=#d8d8e8:36,100,48", 3, "<x>,<y>,<w>,<h>"},
        BadLine{"zombies", LEAD + "nurse 120 260 body=#d8d8e8:36,100,48,200", 3, "leaves the frame"},
        BadLine{"zombies", LEAD + "nurse 120 260 body=#d8d8e8:36,100,48,140 head=#e0b48c:42,54,36,42", 3,
                "feet stand 15 px above the frame's bottom, not 20"},
        BadLine{"zombies",
                LEAD + "nurse 120 260 body=#d8d8e8:36,100,48,145 head=#e0b48c:42,54,36,42 "
                       "weapon=#000000:1,1,4,4",
                3, "no weapon outline"},
        BadLine{"zombies", LEAD + "cowboy 120 260 body=#a06030:36,96,48,124 head=#d0a070:41,52,38,40", 3,
                "give weapon="},
        BadLine{"zombies", LEAD + "nurse 120 260 tail=#d8d8e8:36,100,48,145", 3, "a part must be"},
        BadLine{"zombies", LEAD + "nurse 120 260 body=#d8d8e8:36,100,48,145 body=#d8d8e8:36,100,48,145", 3,
                "given twice"},
        BadLine{"zombies",
                "nurse 120 260 body=#d8d8e8:36,100,48,145 head=#e0b48c:42,54,36,42\n"
                "nurse 120 260 body=#d8d8e8:36,100,48,145 head=#e0b48c:42,54,36,42",
                2, "already listed at cat.txt:1"},
        BadLine{"scenes", LEAD + "moon picture #000000 #000000 #000000 640", 3, "not a scene"},
        BadLine{"scenes", LEAD + "cemetery picture #30304a #34402c #55504a 641", 3, "8-pixel cells"},
        BadLine{"scenes", LEAD + "cemetery picture #30304a #34402c #55504a 600", 3, "above the road"},
        BadLine{"scenes", LEAD + "cemetery picture sky #34402c #55504a 640", 3, "opaque #rrggbb"},
        BadLine{"scenes", LEAD + "cemetery thing glass 376 240 96 280 #6a6a70", 3, "wood or metal"},
        BadLine{"scenes", LEAD + "cemetery thing wood 3000 240 96 280 #6a6a70", 3, "leaves the picture"},
        BadLine{"scenes", LEAD + "cemetery thing wood 376 240 90 280 #6a6a70", 3, "8-pixel cells"},
        BadLine{"scenes", LEAD + "cemetery road 40", 3, "expected"},
        BadLine{"scenes", LEAD + "cemetery fence 1 2", 3, "picture, road or thing"},
        BadLine{"scenes",
                "cemetery picture #30304a #34402c #55504a 640\ncemetery picture #30304a #34402c #55504a 640",
                2, "given at cat.txt:1"}),
    [](const auto& info) { return std::string(info.param.catalogue) + std::to_string(info.index); });

TEST(CatalogueTest, ReadsTheFieldsOfGoodLines) {
    // The first line ends in a comment that must be dropped, and the second has a quoted path
    // whose space must not split it into two fields.
    const auto sounds = SoundCatalogue::parse(
        SourceReader::parse("Audio/a.ogg effect 0.25 wave=saw freq=300 to=150 pulses=3 noise=0.5 # shot\n"
                            "\"Audio/b c.ogg\" music 12 bpm=90 root=48 notes=0,-,7 bass=0,-5\n",
                            "sounds.txt"));
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].wave, Wave::SAW);
    EXPECT_DOUBLE_EQ(sounds[0].duration, 0.25);
    EXPECT_DOUBLE_EQ(sounds[0].frequency, 300);
    // The setting to= gives the frequency at the end of the sweep, here 300 down to 150.
    EXPECT_DOUBLE_EQ(sounds[0].endFrequency, 150);
    EXPECT_EQ(sounds[0].pulses, 3);
    EXPECT_DOUBLE_EQ(sounds[0].noise, 0.5);
    EXPECT_EQ(sounds[1].path, "Audio/b c.ogg");
    EXPECT_EQ(sounds[1].kind, SoundKind::MUSIC);
    EXPECT_EQ(sounds[1].root, 48);
    ASSERT_EQ(sounds[1].notes.size(), 3u);
    // A dash among the notes is a rest, stored as an empty optional so that it still takes its
    // place in the sequence: 0,-,7 gives three entries, not two.
    EXPECT_FALSE(sounds[1].notes[1]);
    EXPECT_EQ(*sounds[1].notes[2], 7);
    // The bass is a plain list of numbers with no way to express a rest, which is why the table
    // above has bass=0,- refused.
    EXPECT_EQ(sounds[1].bass, (std::vector<int>{0, -5}));
    // The position is the name given to the reader plus the line number, and later errors can
    // quote it.
    EXPECT_EQ(sounds[1].where, "sounds.txt:2");

    const auto one = SoundCatalogue::parse(SourceReader::parse("Audio/c.ogg effect 0.1 freq=900", "s"));
    EXPECT_DOUBLE_EQ(one[0].endFrequency, 900) << "no sweep unless asked";

    // In the first line the same sign has two roles: #11223344 is a colour field, while the #
    // followed by a space starts a comment. The five lines cover a plain picture, an atlas frame,
    // a packed picture and two looks.
    const auto frames = FrameCatalogue::parse(SourceReader::parse(
        "nail.png - 16 16 #11223344 # rivet\nbtn.png Images/ui/common 70 44\nImages/bg.pvr - 8 8 quadrants\n"
        "band.png - 4 8 #000000a0 fade\nplate.png Images/ui/common 30 30 #404040 blank\n",
        "f"));
    ASSERT_EQ(frames.size(), 5u);
    // Another sheet may hold a frame of the same name.
    EXPECT_EQ(
        FrameCatalogue::parse(SourceReader::parse("c.png Images/a 4 4\nc.png Images/b 4 4\n", "g")).size(),
        2u);
    EXPECT_EQ(frames[3].fill, Fill::FADE);
    // Eight hex digits are red, green, blue and alpha in that order, so #000000a0 is black with
    // alpha 0xa0.
    EXPECT_EQ(frames[3].colour, (Colour{0, 0, 0, 0xa0}));
    EXPECT_EQ(frames[4].fill, Fill::BLANK);
    EXPECT_EQ(frames[0].colour, (Colour{0x11, 0x22, 0x33, 0x44}));
    // A dash in the atlas column means that the picture becomes a file of its own, under the name
    // it was listed with.
    EXPECT_EQ(frames[0].standalonePath(), "nail.png");
    EXPECT_EQ(frames[1].atlas, "Images/ui/common");
    // With no colour given, one is derived from the frame's name, so the same name gets the same
    // colour in each build.
    EXPECT_EQ(frames[1].colour, Colour::fromName("btn.png"));
    EXPECT_TRUE(frames[2].packed());
    // The .pvr ending marks a packed picture and is replaced by .bin in the output path, so code
    // that looks for the made file must ask standalonePath().
    EXPECT_EQ(frames[2].standalonePath(), "Images/bg.bin");
    EXPECT_EQ(frames[2].fill, Fill::QUADRANTS);

    const auto fonts = FontCatalogue::parse(SourceReader::parse(
        "bitmap Font/a.fnt A.ttf 20 48-57\ntruetype \"Marker Felt\" Font/m.ttf M.ttf", "t"));
    ASSERT_EQ(fonts.bitmaps.size(), 1u);
    // The range includes both ends: 48-57 covers the ten digits 0 to 9.
    EXPECT_EQ(fonts.bitmaps[0].firstChar, 48);
    EXPECT_EQ(fonts.bitmaps[0].lastChar, 57);
    ASSERT_EQ(fonts.trueTypes.size(), 1u);
    EXPECT_EQ(fonts.trueTypes[0].name, "Marker Felt");
}
