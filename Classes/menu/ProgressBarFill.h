#pragma once

namespace engine {
class Node;
}

// The fill rule of the menu's progress bars (daily tasks, experience, achievements): a nine-slice
// cannot shrink below its 28-unit caps, so a shorter fill keeps that width and is squeezed by its
// scale, and a fill under 5 units is not shown at all.
class ProgressBarFill {
public:
    static constexpr float MIN_WIDTH = 28.f;
    static constexpr float HIDDEN_BELOW = 5.f;

    // Sizes the bar to (width, height) by the rule, the scale included.
    static void apply(engine::Node* bar, float width, float height);
    // The whole percent shown beside a bar: progress x 100 in single precision, truncated, so
    // 2 kills of 200 (0.01f) read 1 %, as the progress the profile hands out says.
    static int percentOf(float progress);
};
