#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

namespace engine {

// A handler of a menu item: a member of the target, called with the item as the sender.
using SEL_MenuHandler = void (Ref::*)(Ref*);
using MenuCallback = std::function<void(Ref* sender)>;

// A button without a look of its own. Whoever routes touches tells it when it is pressed
// (`selected`), released or slid off (`unselected`) and triggered (`activate`); the engine has no
// menu that does this by itself. Its anchor point is the centre, so a scaled press shrinks it in
// place.
//
// The target is not retained: as a rule it is the screen that owns the item, and a reference back
// would keep both alive for ever. The target must outlive the item's use.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(Ref* target, SEL_MenuHandler handler);
    static MenuItem* create(MenuCallback callback);

    bool init() override;
    bool initWithTarget(Ref* target, SEL_MenuHandler handler);
    bool initWithCallback(MenuCallback callback);

    // Either form replaces the other.
    void setTarget(Ref* target, SEL_MenuHandler handler);
    void setCallback(MenuCallback callback);
    Ref* getTarget() const { return m_target; }

    // Calls the handler with this item as the sender, only while enabled. The item and its target
    // stay alive for the call, so the handler may remove either.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The item's content rectangle in its parent's space (scale and rotation included).
    Rect rect() const { return boundingBox(); }

private:
    Ref* m_target = nullptr;
    SEL_MenuHandler m_handler = nullptr;
    MenuCallback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace engine

#define menu_selector(SEL) static_cast<engine::SEL_MenuHandler>(&SEL)
