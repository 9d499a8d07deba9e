/*
 * Measures regions of screenshots so that tests can compare colours without matching every pixel.
 * Each measure loads its pictures from disk and walks the rectangle row by row, four bytes to a
 * pixel, leaving alpha out. The rectangle must be non-empty and lie inside the picture.
 */
#include "support/ScreenshotColours.h"

#include <cstdint>
#include <cstdlib>

#include "engine/textures/Image.h"

namespace testing_support {

Rgb meanOf(const std::string& png, int x0, int y0, int w, int h) {
    engine::Image image;
    if (!image.initWithImageFile(png)) return Rgb{-1, -1, -1};
    long sum[3] = {};
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // Rows follow each other without gaps: in a picture 100 wide, pixel (3, 2) starts at
            // byte (2 * 100 + 3) * 4 = 812.
            const uint8_t* p = &image.getData()[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4];
            for (int c = 0; c < 3; ++c)
                sum[c] += p[c];
        }
    const long n = static_cast<long>(w) * h;
    // The division drops the fraction: a sum of 299 over 100 pixels gives 2.
    return Rgb{static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
}

::testing::AssertionResult near(const Rgb& got, const Rgb& want, int tolerance) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got.r << ", " << got.g << ", " << got.b << " is not about "
                                         << want.r << ", " << want.g << ", " << want.b;
}

double changedShare(const std::string& a, const std::string& b, int x0, int y0, int w, int h) {
    engine::Image first, second;
    if (!first.initWithImageFile(a) || !second.initWithImageFile(b)) return 0.0;
    int changed = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // The offset comes from the first picture's width and serves both, so the two must
            // have the same size.
            const std::size_t at = (static_cast<std::size_t>(y) * first.getWidth() + x) * 4;
            for (int c = 0; c < 3; ++c)
                if (std::abs(first.getData()[at + c] - second.getData()[at + c]) > 40) {
                    ++changed;
                    // One channel is enough; leaving the loop counts the pixel once, which keeps
                    // the share at 1 or below.
                    break;
                }
        }
    return static_cast<double>(changed) / (static_cast<double>(w) * h);
}

}  // namespace testing_support
