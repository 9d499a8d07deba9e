#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/ui/MenuItem.h"

// Turns one layer's touches into presses of its registered buttons.
//
// A touch that begins on a visible, enabled button selects it; moving onto another registered
// button moves the selection there (moving onto empty space keeps it); the end unselects and
// activates the selected button wherever the finger is; a cancellation only unselects. While one
// finger holds a button, other fingers press nothing and their moves and ends are ignored.
// Buttons that lost their parent are dropped at the next hit test.
class InLayerMenuTouchDispatcher {
public:
    InLayerMenuTouchDispatcher() = default;
    ~InLayerMenuTouchDispatcher();
    InLayerMenuTouchDispatcher(const InLayerMenuTouchDispatcher&) = delete;
    InLayerMenuTouchDispatcher& operator=(const InLayerMenuTouchDispatcher&) = delete;

    // Retains and appends the button; null is ignored.
    void addMenuItem(engine::MenuItem* item);
    // The first registered, visible and enabled button whose content rectangle (edges included)
    // holds the touch, or null.
    engine::MenuItem* itemForTouch(const engine::Touch* touch);

    // True when the touch pressed a button.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);
    // Unpresses the held button, if any, and forgets the tracked touch, whichever it was: its
    // layer left the scene, and the router sends it no more of that touch.
    void dropTracking();

    engine::MenuItem* getSelectedItem() const { return m_selected.get(); }
    bool isTracking() const { return m_tracking; }
    std::size_t getItemCount() const { return m_items.size(); }

private:
    bool isTrackedTouch(const engine::Touch* touch) const {
        return m_tracking && touch->getID() == m_touchId;
    }

    std::vector<engine::RefPtr<engine::MenuItem>> m_items;  // registration order
    engine::RefPtr<engine::MenuItem> m_selected;
    bool m_tracking = false;
    int m_touchId = 0;
};
