/*
 * Sets up a root node that reads the director's window size once, in init, after Node::init has
 * succeeded.
 */
#include "engine/nodes/Scene.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() { return createWithInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
