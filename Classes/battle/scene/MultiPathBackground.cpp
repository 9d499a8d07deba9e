/*
 * Keeps the zombies of a scene on one of two walkable paths. init loads the second border map
 * beside the base class's own, and put gives a view its path and stores the index in the view's
 * tag. ownPath reads that tag back when fixPath or fix corrects a position, so the tag must not be
 * used for anything else.
 */
#include "battle/scene/MultiPathBackground.h"

#include <cmath>

#include "battle/BorderMap.h"
#include "battle/view/ZombieView.h"
#include "frame/Utils.h"

bool MultiPathBackground::init(SceneType scene) {
    if (!GameBackground::init(scene)) return false;
    const char* name = SCENE_NAMES[scene];
    m_secondPath = BorderMap::create(scenePath(name, "_border_1.map"));
    // m_paths holds plain pointers; m_secondPath owns the second map. Index 0 is the base border.
    m_paths = {getWalkBorder(), m_secondPath.get()};
    return true;
}

const BorderMap* MultiPathBackground::getPath(int index) const {
    return index >= 0 && index < getPathCount() ? m_paths[static_cast<std::size_t>(index)] : nullptr;
}

const BorderMap* MultiPathBackground::ownPath(const ZombieView* view) const {
    const BorderMap* own = getPath(view->getTag());
    // A tag that names no path falls back to path 0.
    return own ? own : getPath(0);
}

bool MultiPathBackground::isInBorder(const engine::Vec2& point) const {
    for (const BorderMap* path : m_paths)
        if (path && path->contains(point)) return true;
    return false;
}

void MultiPathBackground::put(ZombieView* view, float xFraction, float pathFraction) {
    if (!view) return;
    const int count = getPathCount();
    int path = 0;
    // A boss stays on path 0. For others a negative fraction picks at random; with two paths
    // 0.2505 gives 501, and 501 % 2 is path 1.
    if (view->getZombie()->getType() != ZT_BOSS) {
        if (pathFraction < 0.f)
            path = Utils::random(0, count - 1);
        else
            path = static_cast<int>(std::lround(count * 1000.0 * pathFraction)) % count;
    }
    view->setTag(path);
    putInRange(view, getPath(path), xFraction);
}

bool MultiPathBackground::fix(ZombieView* view) {
    if (!view) return false;
    const int y = footRow(view);
    const double left = view->getPositionX() - widthLeftOfAnchor(view);
    const double right = view->getPositionX() + widthRightOfAnchor(view);
    const engine::Vec2 feet(static_cast<float>(left), static_cast<float>(y));
    // A foot point on either path counts as in place, even if it is not the view's own.
    if (isInBorder(feet)) return false;
    const BorderMap* first = getPath(0);
    const BorderMap* own = ownPath(view);
    if (!first || !own) return false;
    double v = 0.0;
    if (left < first->getMinX(y))
        v = own->getMinX(y) - left;
    else if (right > first->getMaxX(y))
        v = own->getMaxX(y) - right;
    return nudge(view, v);
}

void MultiPathBackground::fixPath(ZombieView* view) {
    if (view) fixPathIn(view, ownPath(view), true);
}

int MultiPathBackground::findNearestPath(const ZombieView* view) const {
    if (!view) return -1;
    const engine::Vec2 feet(static_cast<float>(view->getCentreX()), static_cast<float>(footRow(view)));
    // Returns the first path that contains the feet, so path 0 wins where both overlap; -1 means
    // neither does.
    for (int i = 0; i < getPathCount(); ++i)
        if (m_paths[static_cast<std::size_t>(i)] && m_paths[static_cast<std::size_t>(i)]->contains(feet))
            return i;
    return -1;
}
