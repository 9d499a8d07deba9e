#pragma once

#include <string>

#include <gtest/gtest.h>

namespace testing_support {

struct Rgb {
    int r, g, b;
};

// The mean colour of a rectangle of a screenshot (pixels, y down); -1 in every channel when the
// picture cannot be read. Things that drift a little between two shots (the clouds) hardly move
// a mean over a region.
Rgb meanOf(const std::string& png, int x0, int y0, int w, int h);

// Whether every channel of `got` is within `tolerance` of `want`.
::testing::AssertionResult near(const Rgb& got, const Rgb& want, int tolerance = 8);

// The share of a rectangle's pixels (y down) that two screenshots show in clearly different
// colours; 0 when either cannot be read.
double changedShare(const std::string& a, const std::string& b, int x0, int y0, int w, int h);

}  // namespace testing_support
