#pragma once

#include "engine/nodes/Node.h"

namespace engine {
class LabelAtlas;
class Sprite;
class SpriteFrame;
}  // namespace engine

// A reel's prize kind.
enum SLOT_TYPE {
    SLOT_CASH = 0,     // CASH_VALUE
    SLOT_DIAMOND = 1,  // COIN_VALUE
    SLOT_ITEM = 2,     // ITEM_VALUE: grenades for indexes 0-3, first-aid kits for 4-7
};

// The amount label's look; both build the same label.
enum SLOT_NUMBER_TYPE {
    SLOT_NUMBER_WHITE = 0,
    SLOT_NUMBER_YELLOW = 1,
};

// One cell of a slot reel: a prize icon, its amount in the digit atlas and the cell's grid. A
// refill draws a random prize; the weighted final refills draw the prize the reel pays, and the
// second of them (n = 1), which comes to rest in the middle of the window, pays it.
class SlotItem : public engine::Node {
public:
    static constexpr int VALUE_COUNT = 8;
    static const int CASH_VALUE[VALUE_COUNT];
    static const int COIN_VALUE[VALUE_COUNT];
    static const int ITEM_VALUE[VALUE_COUNT];
    static constexpr float WIDTH = 314.f;
    static constexpr float HEIGHT = 128.f;
    static constexpr const char* DIGITS = "Images/ui/slot_digits.png";
    static constexpr int DIGIT_WIDTH = 36;
    static constexpr int DIGIT_HEIGHT = 48;

    static SlotItem* create(SLOT_NUMBER_TYPE numberType);
    bool init(SLOT_NUMBER_TYPE numberType);

    // The reel's kind and a starting cell: for items, index 0-3 shows ITEM_VALUE[2 index + 1]
    // (2 and 8 grenades, 2 and 8 kits).
    void setSlotContent(SLOT_TYPE type, int index);
    // A random prize of the kind, each index as likely.
    void resetContent();
    // A weighted prize; the cell with n = 1 pays it.
    void resetFinalContent(int n);
    // Places icon and amount for the kind shown.
    void setItemPosition();

    // The index a uniform draw in [0, 1) of the filler picks (1.0f included, as 7).
    static int fillerIndex(float uniform);
    // The index a draw of 0-100 picks on a reel of that kind.
    static int weightedIndex(SLOT_TYPE type, float c);

    SLOT_TYPE getType() const { return m_type; }
    int getIndex() const { return m_index; }
    // The amount shown.
    int getValue() const;
    engine::Sprite* getIcon() const { return m_icon; }
    engine::LabelAtlas* getAmountLabel() const { return m_label; }

private:
    // Shows entry `index` of the kind's table with its icon.
    void show(int index);
    void pay() const;

    SLOT_TYPE m_type = SLOT_CASH;
    int m_index = 0;
    // Children.
    engine::Sprite* m_icon = nullptr;
    engine::LabelAtlas* m_label = nullptr;
    engine::Node* m_grid = nullptr;
};
