/*
 * Feeds fixture documents to the loader through FlashTest::load and checks for one of two
 * outcomes: null with a single log line, or a document with a silent log. Each table row pairs a
 * fixture with the reason expected at the end of that line. The log is cleared before each load,
 * so a line left by one fixture cannot be counted against the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "FlashTest.h"

namespace {

class FlashRefusalTest : public FlashTest {};

// Every document that playback could not show safely is refused with one line naming the file
// and the fault.
TEST_F(FlashRefusalTest, ABrokenDocumentIsRefusedWithOneLine) {
    const struct {
        const char* fixture;
        const char* reason;
    } cases[] = {
        {"no_symbol", "no symbol"},
        {"framerate", "framerate 0 is below 1"},
        {"framecount", "timeline 1: framecount 0 is below 1"},
        {"duration", "timeline 1 layer 0: keyframe 1 (start 10): duration 0 is below 1"},
        {"refer_no_index", "timeline 1 layer 0: a refer has no index"},
        {"refer_no_symbol", "timeline 1 layer 0: refer 0 names no symbol (5)"},
        {"self_cycle", "timeline 1 refers to itself"},
        {"indirect_cycle", "timeline 1 refers to itself"},
        {"drawable_low",
         "timeline 1 layer 0: keyframe 0 (start 0): drawable -2 is outside the layer's 1 refers"},
        {"drawable_high",
         "timeline 1 layer 0: keyframe 0 (start 0): drawable 1 is outside the layer's 1 refers"},
        {"frame_no_position", "timeline 1 layer 0: keyframe 0 (start 0): draws without a position"},
        {"graphic_no_position", "graphic 0: no position"},
        {"motion_next_no_position",
         "timeline 1 layer 0: keyframe 0 (start 0): the keyframe after this motion tween has no position"},
        {"motion_added_empty",
         "timeline 1 layer 0: keyframe 0 (start 0): the keyframe after this motion tween has no position"},
        {"scale_short", "timeline 1 layer 0: keyframe 0 (start 0): \"scale\" has fewer than two parts"},
        {"center_short", "graphic 0: \"center\" has fewer than two parts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        clearLog();
        const std::string path = std::string("refused/") + c.fixture + ".xml";
        EXPECT_EQ(load(path), nullptr);
        // ASSERT leaves the test when the count is wrong, because the next check reads entry 0;
        // the remaining rows are then not run.
        ASSERT_EQ(logLines().size(), 1u);
        // The whole line must match, so for no_symbol it is "FlashLoader: flash
        // refused/no_symbol.xml: no symbol".
        EXPECT_EQ(logLines()[0], "FlashLoader: flash " + path + ": " + c.reason);
    }
}

// Out of order and overlapping keyframes, empty keyframes without a position and a motion
// keyframe that ends its layer are all playable.
TEST_F(FlashRefusalTest, WhatPlaybackCopesWithIsAccepted) {
    for (const char* fixture :
         {"gaps.xml", "keywords.xml", "tweens.xml", "skipped.xml", "last_graphic.xml"}) {
        SCOPED_TRACE(fixture);
        clearLog();
        EXPECT_NE(load(fixture), nullptr);
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(logLines().empty()) << logLines().front();
    }
}

}  // namespace
