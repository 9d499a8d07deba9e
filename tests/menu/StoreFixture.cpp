/*
 * Drives the store page the way a player would and looks through its node tree for what is on
 * show. openStore brings up the hub on demand, and the tab layers reached through the page it
 * returns are what tapRow scrolls and taps. findLabel and findSprite walk a subtree depth first,
 * with shows deciding whether a sprite matches.
 */
#include "StoreFixture.h"

#include <algorithm>

#include "data/DiscountManager.h"
#include "data/SaveKeys.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/Preferences.h"
#include "menu/BackgroundLayer.h"
#include "menu/ShopLayer.h"
#include "menu/ShopTabLayer.h"

ShopLayer* StoreFixture::openStore(bool bank) {
    // An open hub is reused, so a test may prepare one first; null comes back when none can be
    // opened.
    if (!hub() && !openHub()) return nullptr;
    hub()->switchToShop(bank, true);
    settle();
    takeSounds();
    return hub()->getShopLayer();
}

// The asserts here leave only this helper, so a calling test runs on after a failure.
void StoreFixture::tapRow(ShopTabLayer* tab, int row) {
    ASSERT_NE(tab, nullptr);
    engine::TableView* list = tab->getList();
    ASSERT_NE(list, nullptr);
    // Rows are filled from the bottom: row r starts r rows above the content's foot.
    const float rowHeight = list->getContainerSize().height / ShopTabLayer::ROW_COUNT;
    const float lowest = list->minContainerOffset().y;
    // Row 0 needs offset 0 and higher rows a more negative one, held at the list's limit. With
    // rows 100 high and a lowest offset of -500, row 3 gets -300 and row 7 gets -500 instead of
    // -700. The clamp needs lowest to be no greater than 0. Scrolling comes before the cell
    // lookup, which is expected to find the row in sight.
    list->setContentOffset(engine::Vec2(0.f, std::clamp(-rowHeight * static_cast<float>(row), lowest, 0.f)));
    engine::TableViewCell* cell = list->cellAtIndex(static_cast<unsigned int>(row));
    ASSERT_NE(cell, nullptr) << "row " << row << " is not in sight";
    // The middle of the row's left part, inside the list's window.
    const engine::Vec2 at = cell->convertToWorldSpace(engine::Vec2(200.f, rowHeight / 2.f));
    tap(at.x, at.y);
}

void StoreFixture::startSpecialOffer() {
    DiscountManager* discounts = DiscountManager::getInstance();
    if (discounts->isSpecialOfferOn()) return;
    Preferences::getInstance()->setBoolForKey(SaveKeys::LAST_SPECIAL_FINISHED, false);
    discounts->checkSpecialOffer();
    ASSERT_TRUE(discounts->isSpecialOfferOn());
}

engine::LabelBMFont* StoreFixture::findLabel(engine::Node* node, const std::string& text) {
    if (!node) return nullptr;
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(node); label && label->getString() == text)
        return label;
    for (engine::Node* child : node->getChildren())
        if (engine::LabelBMFont* found = findLabel(child, text)) return found;
    return nullptr;
}

// A null sprite or a frame name the cache lacks gives false, so a null from findSprite can also
// mean that the name is unknown.
bool StoreFixture::shows(engine::Sprite* sprite, const std::string& frame) {
    engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    return sprite && wanted && sprite->isFrameDisplayed(wanted);
}

engine::Sprite* StoreFixture::findSprite(engine::Node* node, const std::string& frame) {
    if (!node) return nullptr;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && shows(sprite, frame)) return sprite;
    for (engine::Node* child : node->getChildren())
        if (engine::Sprite* found = findSprite(child, frame)) return found;
    return nullptr;
}
