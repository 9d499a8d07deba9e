/*
 * Hit-tests touches against a list of retained buttons and carries a single press from its start
 * to its end or cancellation. The start records the button, the tracking flag and the touch id
 * together; moves swap only the button, and the end or a cancellation clears button and flag.
 * Later events count only while the flag is set and their id matches.
 */
#include "frame/InLayerMenuTouchDispatcher.h"

InLayerMenuTouchDispatcher::~InLayerMenuTouchDispatcher() {
    m_selected.reset();
    while (!m_items.empty())
        m_items.pop_back();  // last registered first
}

void InLayerMenuTouchDispatcher::addMenuItem(engine::MenuItem* item) {
    if (item) m_items.emplace_back(item);
}

engine::MenuItem* InLayerMenuTouchDispatcher::itemForTouch(const engine::Touch* touch) {
    if (m_items.empty()) return nullptr;
    const engine::Vec2 location = touch->getLocation();
    for (std::size_t i = 0; i < m_items.size();) {
        engine::MenuItem* item = m_items[i].get();
        // Erasing shifts the next button into slot i, so the index advances only past buttons that
        // stay. The walk stops at the first hit, so orphans behind it remain listed for now. A
        // pruned button that is still selected lives on through m_selected.
        if (!item->getParent()) {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (item->isVisible() && item->isEnabled()) {
            const engine::Size& size = item->getContentSize();
            if (engine::Rect(0.f, 0.f, size.width, size.height)
                    .containsPoint(item->convertToNodeSpace(location)))
                return item;
        }
        ++i;
    }
    return nullptr;
}

bool InLayerMenuTouchDispatcher::onTouchBegan(engine::Touch* touch) {
    if (m_tracking) return false;
    engine::MenuItem* item = itemForTouch(touch);
    if (!item || !item->isEnabled()) return false;
    m_selected.reset(item);
    m_tracking = true;
    m_touchId = touch->getID();
    item->selected();
    return true;
}

void InLayerMenuTouchDispatcher::onTouchMoved(engine::Touch* touch) {
    if (!isTrackedTouch(touch) || !m_selected) return;
    engine::MenuItem* item = itemForTouch(touch);
    if (!item || item == m_selected.get()) return;
    m_selected->unselected();
    m_selected.reset(item);
    item->selected();
}

void InLayerMenuTouchDispatcher::onTouchEnded(engine::Touch* touch) {
    if (!isTrackedTouch(touch)) return;
    // The state is cleared before the button's action runs, so a dropTracking reached from that
    // action finds nothing held and does not unselect again. The local reference keeps the button
    // alive throughout.
    engine::RefPtr<engine::MenuItem> item = m_selected;
    m_selected.reset();
    m_tracking = false;
    if (!item) return;
    item->unselected();
    item->activate();  // may close this button's layer; the layer lives until the frame ends
}

void InLayerMenuTouchDispatcher::onTouchCancelled(engine::Touch* touch) {
    if (isTrackedTouch(touch)) dropTracking();
}

void InLayerMenuTouchDispatcher::dropTracking() {
    engine::RefPtr<engine::MenuItem> item = m_selected;
    m_selected.reset();
    m_tracking = false;
    if (item) item->unselected();
}
