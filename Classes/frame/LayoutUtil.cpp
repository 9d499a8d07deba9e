/*
 * Computes node positions from anchor fractions and applies the screen's fit scales on wide
 * frames. The named layout methods are generated by two macros that differ only in the fractions
 * and the kind of target, and they all end in layout(), which finds the target point and then
 * moves the node. Positions are computed once from current sizes, so a node must be laid out again
 * after it, its parent or its sibling changes size.
 */
#include "frame/LayoutUtil.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/Node.h"
#include "frame/Screen.h"

namespace {
// The anchor fraction that the position stands for: (0, 0) for a node that ignores its anchor
// point for positioning (its position is its bottom-left corner).
engine::Vec2 positionAnchor(const engine::Node* node) {
    return node->isIgnoreAnchorPointForPosition() ? engine::Vec2() : node->getAnchorPoint();
}

// Comparing the long side with the short one makes the answer independent of orientation:
// 1920x1080 and 1080x1920 both give about 1.78. A missing view or a zero short side counts as not
// wide, which also avoids dividing by zero.
bool isWideFrame() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return false;
    const engine::Size& frame = view->getFrameSize();
    const float longSide = std::max(frame.width, frame.height);
    const float shortSide = std::min(frame.width, frame.height);
    return shortSide > 0.f && longSide / shortSide >= Screen::MIN_ASPECT_RATIO;
}
}  // namespace

// Example for layoutRight: a sibling at x 100, 60 wide, with anchor 0.5 gives the point 100 + (1 -
// 0.5) * 60 = 130. A node 40 wide with anchor 0.5 then goes to 130 - (0 - 0.5) * 40 = 150, so it
// spans 130 to 170 and touches the sibling's right edge.
void LayoutUtil::layout(engine::Node* node, float ax, float ay, engine::Node* target, float tx, float ty,
                        bool targetIsParent, float dx, float dy) {
    if (!node || !target) return;
    engine::Vec2 point;
    if (targetIsParent) {
        // A child's position is in its parent's own space, where the parent's scale does not show,
        // so the content size is the right measure and the bounding box would count that scale
        // twice.
        const engine::Size& size = target->getContentSize();
        point = engine::Vec2(tx * size.width, ty * size.height);
    } else {
        const engine::Rect box = target->boundingBox();
        const engine::Vec2 anchor = positionAnchor(target);
        point = engine::Vec2(target->getPositionX() + (tx - anchor.x) * box.size.width,
                             target->getPositionY() + (ty - anchor.y) * box.size.height);
    }
    // The position places the node's own anchor, not the requested point, so the distance between
    // the two is taken off, measured on the scaled box.
    const engine::Vec2 anchor = positionAnchor(node);
    const engine::Rect box = node->boundingBox();
    node->setPosition(point.x - (ax - anchor.x) * box.size.width + dx,
                      point.y - (ay - anchor.y) * box.size.height + dy);
}

// The same fractions serve for node and parent, so matching corners or edges meet. Offsets are
// added as they are: at a right edge a negative dx moves inward, so a node 50 wide in a parent 300
// wide with dx -10 ends at 290. A node without a parent is left where it is.
#define PARENT_LAYOUT(NAME, FX, FY)                                              \
    void LayoutUtil::NAME(engine::Node* node, float dx, float dy) {              \
        if (node) layout(node, FX, FY, node->getParent(), FX, FY, true, dx, dy); \
    }
PARENT_LAYOUT(layoutParentLeftBottom, 0.f, 0.f)
PARENT_LAYOUT(layoutParentRightBottom, 1.f, 0.f)
PARENT_LAYOUT(layoutParentLeftTop, 0.f, 1.f)
PARENT_LAYOUT(layoutParentRightTop, 1.f, 1.f)
PARENT_LAYOUT(layoutParentCenter, 0.5f, 0.5f)
PARENT_LAYOUT(layoutParentBottom, 0.5f, 0.f)
PARENT_LAYOUT(layoutParentTop, 0.5f, 1.f)
PARENT_LAYOUT(layoutParentLeft, 0.f, 0.5f)
PARENT_LAYOUT(layoutParentRight, 1.f, 0.5f)
#undef PARENT_LAYOUT

#define SIBLING_LAYOUT(NAME, AX, AY, TX, TY)                                               \
    void LayoutUtil::NAME(engine::Node* node, engine::Node* sibling, float dx, float dy) { \
        layout(node, AX, AY, sibling, TX, TY, false, dx, dy);                              \
    }
SIBLING_LAYOUT(layoutRightBottom, 0.f, 0.f, 1.f, 0.f)
SIBLING_LAYOUT(layoutLeftBottom, 1.f, 0.f, 0.f, 0.f)
SIBLING_LAYOUT(layoutRightTop, 0.f, 1.f, 1.f, 1.f)
SIBLING_LAYOUT(layoutLeftTop, 1.f, 1.f, 0.f, 1.f)
SIBLING_LAYOUT(layoutCenter, 0.5f, 0.5f, 0.5f, 0.5f)
SIBLING_LAYOUT(layoutBottom, 0.5f, 1.f, 0.5f, 0.f)
SIBLING_LAYOUT(layoutTop, 0.5f, 0.f, 0.5f, 1.f)
SIBLING_LAYOUT(layoutRight, 0.f, 0.5f, 1.f, 0.5f)
SIBLING_LAYOUT(layoutLeft, 1.f, 0.5f, 0.f, 0.5f)
#undef SIBLING_LAYOUT

void LayoutUtil::fitScreen(engine::Node* node) {
    Screen* screen = Screen::getCurrentScreen();
    if (!node || !screen || !isWideFrame()) return;
    // Replaces whatever scale the node had, so repeated calls give the same result.
    node->setScaleX(screen->getFitScreenScaleX());
    node->setScaleY(screen->getFitScreenScaleY());
}

void LayoutUtil::fitScreen(engine::Node* node, bool multiply) {
    Screen* screen = Screen::getCurrentScreen();
    if (!node || !screen || !multiply || !isWideFrame()) return;
    // Builds on the current scale, so each call compounds: with a fit scale of 1.2, a node at 0.5
    // goes to 0.6 and a second call makes it 0.72.
    node->setScaleX(node->getScaleX() * screen->getFitScreenScaleX());
    node->setScaleY(node->getScaleY() * screen->getFitScreenScaleY());
}
