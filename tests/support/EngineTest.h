#pragma once

#include <gtest/gtest.h>

#include "engine/base/Types.h"

namespace engine {
class NullRenderer;
}

namespace testing_support {

// A fresh director on a 1024 x 614 view (no design resolution), a null renderer and a clock that
// moves only when the test says so. Tear-down purges everything the test left behind.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one frame `dt` seconds after the previous one.
    void frame(float dt = 1.f / 60.f);
    void frames(int count, float dt = 1.f / 60.f);
    engine::NullRenderer& renderer();

    double m_now = 100.0;
};

// Float comparisons of points and rectangles.
::testing::AssertionResult near(const engine::Vec2& a, const engine::Vec2& b, float eps = 1e-3f);
::testing::AssertionResult near(const engine::Rect& a, const engine::Rect& b, float eps = 1e-3f);

}  // namespace testing_support
