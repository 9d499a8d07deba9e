/*
 * Places a view at a depth: the clamped value is stored first, then decides both the draw order
 * and the scale.
 */
#include "battle/view/View3D.h"

#include "frame/Utils.h"

void View3D::fixZDistance(View3D* view, float depth, float baseScale) {
    if (!view) return;
    const float clamped = depth < 0.f ? 0.f : depth;
    view->m_depth = clamped;
    if (engine::Node* parent = view->getParent())
        parent->reorderChild(view, static_cast<int>(MAX_Z_DISTANCE) - Utils::round(clamped));
    view->setScale(calcScaleRate(clamped) * baseScale);
}
