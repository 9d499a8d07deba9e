/*
 * Supplies the default sprite hook, which returns null for every image.
 */
#include "flash/CreateAdapter.h"

engine::Sprite* CreateAdapter::createSprite(const std::string&, const engine::Size&, const engine::Vec2&) {
    return nullptr;
}
