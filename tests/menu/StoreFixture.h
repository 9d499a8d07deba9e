#pragma once

#include <string>

#include "MenuFixture.h"

class ShopLayer;
class ShopTabLayer;
namespace engine {
class LabelBMFont;
class Node;
class Sprite;
}  // namespace engine

// The store page on the hub, as the top bar and the other screens open it, and the rows of its
// lists as a player taps them.
class StoreFixture : public MenuFixture {
protected:
    // The hub if it is not up yet, then the store on the Item tab or on the Bank tab's diamonds.
    ShopLayer* openStore(bool bank);
    // Scrolls the list so that the row is in sight, then taps it.
    void tapRow(ShopTabLayer* tab, int row);
    // The special offer starts now (its window resumed from the stored start).
    void startSpecialOffer();

public:
    // The first label under the node showing exactly that text, or null.
    static engine::LabelBMFont* findLabel(engine::Node* node, const std::string& text);
    // The first sprite under the node showing the frame of that name, or null.
    static engine::Sprite* findSprite(engine::Node* node, const std::string& frame);
    static bool shows(engine::Sprite* sprite, const std::string& frame);
};
