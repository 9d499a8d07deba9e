/*
 * Gives each test a reset engine whose time is the fixture's m_now, and compares points and
 * rectangles within a tolerance. SetUp installs the view and the clock and runs one frame; each
 * later frame moves m_now and then runs the director's main loop once. TearDown resets the same
 * shared objects, because they outlive the test.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/null/NullRenderer.h"

namespace testing_support {

using namespace engine;

void EngineTest::SetUp() {
    Director* director = Director::getInstance();
    director->reset();
    GLView::getShared()->reset();
    GLView::getShared()->setFrameSize(1024, 614);
    director->setOpenGLView(GLView::getShared());
    // The clock reads m_now at each call, so a test moves time just by changing that field.
    director->setClock([this] { return m_now; });
    // The first frame's delta time is 0; start every test after it.
    director->mainLoop();
}

void EngineTest::TearDown() {
    Director::getInstance()->reset();
    GLView::getShared()->reset();
    NotificationCenter::getInstance()->clear();
    AutoreleasePool::getInstance()->clear();
    // A sink may capture the fixture, as MediaTest's does, so it must not outlive the test.
    setLogSink(nullptr);
}

void EngineTest::frame(float dt) {
    // Time moves first, so the loop that follows sees the new time.
    m_now += dt;
    Director::getInstance()->mainLoop();
}

void EngineTest::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) frame(dt);
}

NullRenderer& EngineTest::renderer() {
    // The cast is unchecked: it holds only while the director's renderer is a NullRenderer.
    return *static_cast<NullRenderer*>(Director::getInstance()->getRenderer());
}

::testing::AssertionResult near(const Vec2& a, const Vec2& b, float eps) {
    // A difference of exactly eps still passes; a NaN coordinate fails, as its comparison is
    // false.
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

::testing::AssertionResult near(const Rect& a, const Rect& b, float eps) {
    if (near(a.origin, b.origin, eps) && std::fabs(a.size.width - b.size.width) <= eps &&
        std::fabs(a.size.height - b.size.height) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "[" << a.origin.x << ", " << a.origin.y << ", " << a.size.width << ", "
                                         << a.size.height << "] vs [" << b.origin.x << ", " << b.origin.y << ", "
                                         << b.size.width << ", " << b.size.height << "]";
}

}  // namespace testing_support
