#pragma once

#include "frame/UILayer.h"
#include "menu/SlotItem.h"

namespace engine {
class LabelBMFont;
class MenuItem;
}  // namespace engine
class SlotBackgroundNode;

// The slot machine: three reels side by side (cash, diamonds, grenades or first-aid kits), each
// with its own spin button, free once a day and then paid in diamonds. A spin speeds the reel up,
// keeps it at full speed for twenty cell wraps, slows it down, refills its cells with four
// weighted prizes and pays the one that comes to rest in the middle of the window. Nothing in the
// game opens it; the hub's switchToSlot does.
class SlotLayer : public UILayer {
public:
    static constexpr int REEL_COUNT = 3;
    static constexpr int CELL_COUNT = 4;
    static constexpr float SLOT_ACCE = 0.2f;      // speed change per frame at 60 frames a second
    static constexpr float SLOT_MIN_SPEED = 5.f;  // units per frame at 60 frames a second
    static constexpr float SLOT_MAX_SPEED = 20.f;
    static const int SLOT_COIN[REEL_COUNT];  // diamonds per paid spin
    static constexpr int WRAPS_AT_FULL_SPEED = 20;
    // The reels advance in steps of at most one frame at 60 frames a second, however long a frame.
    static constexpr float MAX_STEP = 1.f / 60.f;

    struct Reel {
        bool running = false;
        float speed = 0.f;
        int wrapCount = 0;
        bool slowing = false;
        bool final = false;
        int finalCount = 0;
        engine::MenuItem* button = nullptr;
        engine::LabelBMFont* freeText = nullptr;
        engine::LabelBMFont* spinText = nullptr;
        SlotItem* cells[CELL_COUNT] = {};
    };

    static SlotLayer* create();
    bool init() override;

    void update(float dt) override;
    void spinCallback(engine::Ref* sender);
    // The free text until the reel's free spin of the day is taken, then the price.
    void setSpinDisplay(int reel);

    const Reel& getReel(int reel) const { return m_reels[reel]; }
    bool isAnyReelRunning() const;
    SlotBackgroundNode* getWindow() const { return m_window; }

private:
    bool addChildItems();
    bool addReel(int reel);
    // One step of a running reel; false once it has stopped.
    bool advance(Reel& reel, float dt);

    Reel m_reels[REEL_COUNT];
    SlotBackgroundNode* m_window = nullptr;  // a child
};
