/*
 * Checks how XML text becomes a document: number parsing, attribute defaults and conversions,
 * exact keywords, and the keyframe lists that the loader completes once it knows a layer's length.
 * Most tests load a small fixture and read the symbols, layers and keyframes back by index. The
 * last ones cover failure, where a loader must give null, free what it had built and still load
 * the next file. One test calls the element handlers directly, to stop a parse at a chosen depth.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlashTest.h"
#include "flash/FlashLayer.h"
#include "flash/FlashLoader.h"
#include "flash/Frame.h"
#include "flash/Graphic.h"
#include "flash/NumberReader.h"
#include "flash/TimeLine.h"

namespace {

using Attributes = std::vector<engine::SAXAttribute>;

class FlashLoaderTest : public FlashTest {
protected:
    // Null when the index is out of range or the symbol is not a graphic, since the cast then
    // fails.
    static Graphic* graphic(const Flash& flash, int symbol) {
        return dynamic_cast<Graphic*>(flash.findSymbol(symbol));
    }
    // start-duration of each keyframe, "-" marking empty ones.
    static std::vector<std::string> spans(const FlashLayer& layer) {
        std::vector<std::string> out;
        for (int i = 0; i < layer.getFrameCount(); ++i) {
            const Frame* f = layer.getFrame(i);
            // The second number is getEnd(), the first frame after the keyframe. An empty keyframe
            // over frames 0 to 4 reads "-0-5", and a neighbour without a gap starts at 5.
            out.push_back((f->isVisiable() ? "" : "-") + std::to_string(f->getStart()) + "-" +
                          std::to_string(f->getEnd()));
        }
        return out;
    }
};

// Reading stops at the first character that cannot continue the number, so "2.5e1" is 2 as an
// integer but 25 as a float, and "0x10" is 0 for both. One sign is accepted, which makes "+-3"
// zero. Integers out of range clamp to the int32 limits, while a float too large, such as "1e39",
// gives 0 and not infinity.
TEST(NumberReaderTest, ReadsTheLeadingNumberLikeAtoiAndAtof) {
    const struct {
        const char* text;
        int integer;
        float real;
    } cases[] = {
        {"12", 12, 12.f},
        {" 12abc", 12, 12.f},
        {"abc", 0, 0.f},
        {"", 0, 0.f},
        {"+3", 3, 3.f},
        {"-4.75", -4, -4.75f},
        {"+-3", 0, 0.f},
        {"2.5e1", 2, 25.f},
        {"\t\n7x", 7, 7.f},
        {".5", 0, 0.5f},
        {"-", 0, 0.f},
        {"99999999999", INT32_MAX, 1e11f},
        {"-99999999999", INT32_MIN, -1e11f},
        {"1e39", 1, 0.f},
        {"0x10", 0, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(NumberReader::toInt(c.text), c.integer);
        EXPECT_FLOAT_EQ(NumberReader::toFloat(c.text), c.real);
    }
}

TEST_F(FlashLoaderTest, ABareDocumentHasTheDefaults) {
    auto flash = load("defaults.xml");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->getWidth(), 0.f);
    EXPECT_EQ(flash->getHeight(), 0.f);
    EXPECT_EQ(flash->getFramerate(), 24);
    EXPECT_EQ(flash->getResourcePath(), "");
    EXPECT_EQ(flash->getInstanceCount(), 0);
    EXPECT_EQ(flash->getPath(), "") << "only the cache sets it";
    // With an empty resource path the image path comes back unchanged, with no separator in front.
    EXPECT_EQ(flash->getImgPath(graphic(*flash, 0)->getPath()), "m.png");
    const Position* p = graphic(*flash, 0)->getPosition();
    ASSERT_NE(p, nullptr);
    // One comparison of all seven fields prints the whole position on failure. Scales default to 1
    // and the rest to 0.
    EXPECT_EQ(std::vector<float>({p->x, p->y, p->scaleX, p->scaleY, p->centerX, p->centerY, p->rotation}),
              std::vector<float>({0, 0, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(FlashLoaderTest, ReadsAttributeValues) {
    auto flash = load("values.xml");
    ASSERT_TRUE(flash);
    // Exact comparison works here because values such as 120.5 have exact binary forms. The
    // rotation below is converted from radians and needs a tolerance.
    EXPECT_EQ(flash->getWidth(), 120.5f);
    EXPECT_EQ(flash->getHeight(), 80.f);
    EXPECT_EQ(flash->getFramerate(), 30);
    EXPECT_EQ(flash->getImgPath(graphic(*flash, 0)->getPath()), "img/m.png");

    const Position& a = *graphic(*flash, 0)->getPosition();
    EXPECT_EQ(a.x, 1.5f);
    EXPECT_EQ(a.y, -2.f);
    EXPECT_EQ(a.scaleX, 2.f);
    EXPECT_EQ(a.scaleY, 0.5f);
    EXPECT_EQ(a.centerX, 10.f) << "a third part is ignored";
    EXPECT_EQ(a.centerY, 20.f);
    EXPECT_FLOAT_EQ(a.rotation, 180.f) << "radians to degrees";

    const Position& b = *graphic(*flash, 1)->getPosition();
    EXPECT_EQ(b.x, 12.f);
    EXPECT_EQ(b.y, 0.f);
    EXPECT_EQ(b.scaleX, 3.f);
    EXPECT_EQ(b.scaleY, -0.25f);
    EXPECT_EQ(b.centerX, 10.f);
    EXPECT_EQ(b.centerY, 0.f) << "an empty second part";

    const Graphic& c = *graphic(*flash, 2);
    EXPECT_EQ(c.getPath(), "");
    EXPECT_EQ(c.getPosition()->x, 0.f) << "the second position replaced the first";
    EXPECT_EQ(c.getPosition()->y, 2.f);
}

TEST_F(FlashLoaderTest, KeywordsAreComparedExactly) {
    auto flash = load("keywords.xml");
    ASSERT_TRUE(flash);
    const int animations[] = {Frame::ANIMATION_NONE, Frame::ANIMATION_MOTION, Frame::ANIMATION_OTHER,
                              Frame::ANIMATION_NONE, Frame::ANIMATION_OTHER};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(keyframe(*flash, 1, 0, i)->getAnimation(), animations[i]);
    }
    const Frame& last = *keyframe(*flash, 1, 0, 4);
    EXPECT_EQ(last.getRotationDirection(), 2);
    EXPECT_EQ(last.getRotationCycles(), 3);
    EXPECT_EQ(last.getAlpha(), 0.25f);
    EXPECT_EQ(keyframe(*flash, 1, 0, 0)->getRotationDirection(), 0);
    EXPECT_EQ(keyframe(*flash, 1, 0, 0)->getAlpha(), 1.f);

    // Two spellings count as true, all capitals and all lower case. Mixed case reads as false,
    // like a missing attribute.
    const bool debug[] = {true, false, true, false};  // TRUE, True, true, absent
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layer(*flash, 1, i)->isDebug(), debug[i]);
    }
}

TEST_F(FlashLoaderTest, CompletesEachLayersKeyframes) {
    auto flash = load("gaps.xml");
    ASSERT_TRUE(flash);
    // Holes before, between and after the given keyframes are filled with empty ones up to the
    // timeline's 30 frames. In the last row a keyframe starts at 4 although the one before ends at
    // 20: it keeps its place, and the tail is filled from its own end, 8.
    const std::vector<std::string> expected[] = {
        {"-0-5", "5-15", "-15-30"},
        {"0-12", "12-30"},
        {"0-5", "-5-20", "20-30"},
        {"-0-10", "10-20", "4-8", "-8-30"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spans(*layer(*flash, 1, i)), expected[i]);
    }
    const Frame& added = *keyframe(*flash, 1, 0, 0);
    EXPECT_EQ(added.getAnimation(), Frame::ANIMATION_NONE);
    EXPECT_EQ(added.getAlpha(), 1.f);
    // A filled-in keyframe has no position object, so code that reads getPosition() has to expect
    // null.
    EXPECT_EQ(added.getPosition(), nullptr);
    EXPECT_EQ(layer(*flash, 1, 0)->getTimelineFrameCount(), 30);
}

TEST_F(FlashLoaderTest, MarksWhatAMotionTweenChanges) {
    auto flash = load("tweens.xml");
    ASSERT_TRUE(flash);
    const struct {
        int layer, frame, mask;
    } cases[] = {
        {0, 0, 0},                      // alpha only
        {1, 0, Frame::TWEEN_ROTATION},  // cycles
        {2, 0, Frame::TWEEN_POSITION | Frame::TWEEN_SCALE | Frame::TWEEN_ROTATION | Frame::TWEEN_CENTER},
        {2, 1, 0},                      // not a motion tween
        {2, 2, Frame::TWEEN_POSITION},  // y only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " keyframe " << c.frame);
        // The mask names the fields that differ between a motion keyframe and the next one. Alpha
        // has no bit in it, so a tween that changes alpha alone gives 0.
        EXPECT_EQ(keyframe(*flash, 1, c.layer, c.frame)->getTweenMask(), c.mask);
    }
}

TEST_F(FlashLoaderTest, FindStartFrameGivesTheCoveringKeyframeWhateverTheHint) {
    auto flash = load("lookup.xml");
    ASSERT_TRUE(flash);
    const FlashLayer& l = *layer(*flash, 1, 0);  // 0-5, 5-15, 15-30
    // A keyframe owns its start frame but not its end, so frame 5 belongs to index 1. Frames
    // before 0 give the first keyframe, and frames from 30 on give the last.
    const struct {
        int frame, index;
    } cases[] = {{-3, 0}, {0, 0}, {4, 0}, {5, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 2}, {40, 2}};
    for (const auto& c : cases)
        for (int hint : {-1, 0, 1, 2, 3, 99}) {
            SCOPED_TRACE(testing::Message() << "frame " << c.frame << " hint " << hint);
            EXPECT_EQ(l.findStartFrame(c.frame, hint), c.index);
        }
    EXPECT_EQ(FlashLayer(flash.get(), 10).findStartFrame(3, 0), -1) << "no keyframes";
}

TEST_F(FlashLoaderTest, TheLastSymbolIsTheMainOne) {
    auto flash = load("last_graphic.xml");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->getSymbolCount(), 3);
    EXPECT_NE(dynamic_cast<TimeLine*>(flash->findSymbol(1)), nullptr);
    EXPECT_EQ(flash->findSymbol(3), nullptr);
    EXPECT_EQ(flash->findSymbol(-1), nullptr);
    // The last symbol is a graphic here, though a timeline stands before it. The main sequence
    // comes from the position in the file, not from the symbol's type.
    auto main = flash->createMain(nullptr);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->getFrameCount(), 1) << "a graphic's sequence";
}

TEST_F(FlashLoaderTest, SkipsElementsNoHandlerTakes) {
    auto flash = load("skipped.xml");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->getSymbolCount(), 2) << "the graphic inside <library> is no symbol";
    const FlashLayer& l = *layer(*flash, 1, 0);
    EXPECT_EQ(l.getDrawables(), (std::vector<int>{0, 0})) << "the refer among the keyframes counts";
    // The document gave one keyframe, 0-10. The rest up to 20 is the loader's own filling, so a
    // frame read from inside a skipped element would show up as an extra span.
    EXPECT_EQ(spans(l), (std::vector<std::string>{"0-10", "-10-20"})) << "nothing inside <tween> or <group>";
    const Frame& kept = *l.getFrame(0);
    EXPECT_EQ(kept.getDrawable(), 1);
    EXPECT_EQ(kept.getAlpha(), 0.5f);
    EXPECT_EQ(kept.getPosition()->x, 7.f);

    auto nested = load("nested_frame.xml");
    ASSERT_TRUE(nested);
    EXPECT_EQ(spans(*layer(*nested, 1, 0)), (std::vector<std::string>{"0-20"}));
}

TEST_F(FlashLoaderTest, AFileThatDoesNotParseGivesNullAndTheLoaderStaysUsable) {
    FlashLoader loader;
    // The names stand for a missing file, broken XML and a directory. The log is cleared before
    // each one, so an earlier message cannot satisfy the check.
    for (const char* name : {"absent.xml", "malformed.xml", "play"}) {
        SCOPED_TRACE(name);
        clearLog();
        EXPECT_EQ(loader.load(name), nullptr);
        EXPECT_TRUE(logged("FlashLoader: parser failed"));
    }
    clearLog();
    EXPECT_EQ(loader.load("other_root.xml"), nullptr) << "a root other than flash";
    EXPECT_TRUE(logged("flash other_root.xml: no \"flash\" root element"));

    auto flash = loader.load("defaults.xml");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->getSymbolCount(), 1);
}

TEST_F(FlashLoaderTest, ReleaseFreesAHalfBuiltDocument) {
    FlashLoader loader;
    // The elements are opened but not closed, which leaves the document, timeline, layer and
    // keyframe under construction when release() is called.
    loader.startElement("flash", Attributes{{"width", "10"}});
    loader.startElement("timeline", Attributes{{"framecount", "5"}});
    loader.startElement("layer", Attributes{});
    loader.startElement("frames", Attributes{});
    loader.startElement("frame", Attributes{{"drawable", "0"}, {"duration", "5"}});
    loader.startElement("position", Attributes{{"x", "1"}});
    // The parse fails here; the sanitiser reports the document if it leaks or is freed twice.
    loader.release();
    // A second release finds nothing left to free, and the end tag after it arrives with no open
    // element. Both must be harmless.
    loader.release();
    loader.endElement("position");

    auto flash = loader.load("defaults.xml");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->getSymbolCount(), 1);
}

}  // namespace
