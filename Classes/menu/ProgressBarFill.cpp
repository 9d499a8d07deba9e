/*
 * Turns a fill width into a bar's size, horizontal scale and visibility, and a fraction into a
 * percentage.
 */
#include "menu/ProgressBarFill.h"

#include <algorithm>

#include "engine/nodes/Node.h"

void ProgressBarFill::apply(engine::Node* bar, float width, float height) {
    if (!bar) return;
    bar->setContentSize(engine::Size(std::max(width, MIN_WIDTH), height));
    // A width of 14 keeps 28 units at scale 0.5.
    bar->setScaleX(width < MIN_WIDTH ? width / MIN_WIDTH : 1.f);
    bar->setVisible(width >= HIDDEN_BELOW);
}

int ProgressBarFill::percentOf(float progress) {
    const float percent = progress * 100.0f;
    return static_cast<int>(percent);
}
