#include "OffscreenRenderTest.h"
#include "engine/render/null/NullRenderer.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::colorNear;
using testing_support::near;

namespace {

TEST(ClipStackTest, PushIntersectsAndPopRestoresTheOuterClip) {
    NullRenderer r;
    EXPECT_FALSE(r.isClipping());
    r.pushClip(Rect(0, 0, 100, 100));
    r.pushClip(Rect(50, 60, 100, 100));
    EXPECT_TRUE(near(r.currentClip(), Rect(50, 60, 50, 40)));
    r.pushClip(Rect(200, 200, 10, 10));  // disjoint: nothing may be drawn
    EXPECT_EQ(r.currentClip().size, Size(0, 0));
    EXPECT_EQ(r.clipDepth(), 3u);
    r.popClip();
    EXPECT_TRUE(near(r.currentClip(), Rect(50, 60, 50, 40)));
    r.popClip();
    r.popClip();
    r.popClip();  // more pops than pushes are ignored
    EXPECT_FALSE(r.isClipping());

    const std::vector<Rect> applied = r.getAppliedClips();
    ASSERT_EQ(applied.size(), 6u);
    EXPECT_TRUE(near(applied[0], Rect(0, 0, 100, 100)));
    EXPECT_TRUE(near(applied[3], Rect(50, 60, 50, 40)));
    EXPECT_TRUE(near(applied[4], Rect(0, 0, 100, 100)));
    EXPECT_EQ(applied[5], Rect());  // clipping off
}

class SdlClipTest : public testing_support::OffscreenRenderTest {
protected:
    Quad everywhere(const Color4B& color) { return solidQuad(Rect(0, 0, SIZE, SIZE), color); }
};

TEST_F(SdlClipTest, InnerClipLimitsDrawingAndPopRestoresTheOuter) {
    const Color4B black(0, 0, 0, 255), red(255, 0, 0, 255), blue(0, 0, 255, 255), green(0, 255, 0, 255);
    renderer().pushClip(Rect(8, 8, 40, 40));   // columns 8-48, rows 16-56
    renderer().pushClip(Rect(20, 20, 40, 8));  // cut to columns 20-48, rows 36-44
    renderer().drawQuad(everywhere(blue));
    EXPECT_TRUE(colorNear(pixel(30, 40), blue));
    EXPECT_TRUE(colorNear(pixel(52, 40), black));  // inside the inner rectangle, outside the outer
    EXPECT_TRUE(colorNear(pixel(30, 30), black));  // inside the outer only
    EXPECT_TRUE(colorNear(pixel(10, 40), black));
    renderer().popClip();
    renderer().drawQuad(everywhere(red));
    EXPECT_TRUE(colorNear(pixel(30, 30), red));
    EXPECT_TRUE(colorNear(pixel(30, 40), red));
    EXPECT_TRUE(colorNear(pixel(4, 4), black));
    EXPECT_TRUE(colorNear(pixel(50, 40), black));
    renderer().popClip();
    renderer().drawQuad(solidQuad(Rect(0, 0, 4, 4), green));
    EXPECT_TRUE(colorNear(pixel(2, 62), green));
}

TEST_F(SdlClipTest, EmptyClipDrawsNothing) {
    // SDL itself would take an empty rectangle as no clip at all.
    renderer().pushClip(Rect(0, 0, 10, 10));
    renderer().pushClip(Rect(30, 30, 10, 10));
    renderer().drawQuad(everywhere(Color4B(255, 0, 0, 255)));
    renderer().popClip();
    renderer().popClip();
    renderer().pushClip(Rect(100, 100, 10, 10));  // off the frame
    renderer().drawQuad(everywhere(Color4B(255, 0, 0, 255)));
    renderer().popClip();
    for (int y : {5, 30, 58})
        for (int x : {5, 34, 60})
            EXPECT_TRUE(colorNear(pixel(x, y), Color4B(0, 0, 0, 255))) << x << ", " << y;
}

TEST_F(SdlClipTest, ClipFollowsTheViewportScaleAndFlip) {
    // Design 128 x 128 at half scale, shifted 4 pixels right: (40, 20)-(80, 60) is columns 24-44,
    // rows from the bottom 10-30, i.e. rows 34-54 from the top.
    renderer().setViewport(Size(128, 128), 0.5f, 0.5f, Vec2(4, 0));
    renderer().pushClip(Rect(40, 20, 40, 40));
    renderer().drawQuad(solidQuad(Rect(0, 0, 128, 128), Color4B(0, 255, 0, 255)));
    renderer().popClip();
    EXPECT_TRUE(colorNear(pixel(24, 34), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixel(43, 53), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixel(23, 40), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixel(44, 40), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixel(30, 33), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixel(30, 54), Color4B(0, 0, 0, 255)));
}

}  // namespace
