/*
 * Builds the map picture from six sprites laid out by two corner tables, then takes the node's
 * size from the tiles themselves. The sprites are requested with this node as the owner, and the
 * same owner is handed to releaseResources when the node leaves the stage.
 */
#include "menu/UIBackground.h"

#include "engine/base/Create.h"
#include "engine/nodes/Sprite.h"
#include "frame/ResourceManager.h"
#include "frame/ResourceName.h"
#include "frame/Screen.h"

namespace {
const char* const TILE_NAMES[UIBackground::TILE_COUNT] = {
    ResourceName::Images::ui::UI_BG01, ResourceName::Images::ui::UI_BG02, ResourceName::Images::ui::UI_BG03,
    ResourceName::Images::ui::UI_BG04, ResourceName::Images::ui::UI_BG05, ResourceName::Images::ui::UI_BG06,
};
// Left-bottom corners, in design widths.
const float TILE_X[UIBackground::TILE_COUNT] = {0.f, 0.f, 1.f, 1.5f, 1.5f, 2.5f};
const float TILE_Y[UIBackground::TILE_COUNT] = {0.5f, 0.f, 0.f, 0.5f, 0.f, 0.f};
}  // namespace

UIBackground* UIBackground::create() {
    return engine::createWithInit<UIBackground>();
}

bool UIBackground::init() {
    if (!DisplayObject::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    for (int i = 0; i < TILE_COUNT; ++i) {
        engine::Sprite* tile = resources->createSprite(this, TILE_NAMES[i]);
        if (!tile) return false;
        tile->setAnchorPoint(engine::Vec2(0.f, 0.f));
        tile->setPosition(TILE_X[i] * Screen::DESIGN_WIDTH, TILE_Y[i] * Screen::DESIGN_WIDTH);
        addChild(tile);
        m_tiles[i] = tile;
    }
    // One wide and one tall tile cover half the picture's width, and a tall tile alone spans its
    // height: (1024 + 512) * 2 = 3072 by 1024.
    const engine::Size second = m_tiles[1]->getContentSize();
    const engine::Size third = m_tiles[2]->getContentSize();
    setContentSize(engine::Size((second.width + third.width) * 2.f, third.height));
    return true;
}

void UIBackground::onExit() {
    DisplayObject::onExit();
    ResourceManager::getInstance()->releaseResources(this);
}
