#pragma once

#include "engine/nodes/LayerColor.h"
#include "engine/ui/MenuItem.h"
#include "frame/InLayerMenuTouchDispatcher.h"

// The base of every screen, panel, dialog and overlay: a colour layer that puts itself on the
// layer stack (UILayerManager) when it is made and whenever it enters the scene, and leaves it when
// it exits; the stack keeps it alive until the end of the frame in which it left, so a handler may
// close its own layer. Layers never register with the engine's touch or keypad dispatch: the
// layer routers deliver touches and the Back key to them, top of the stack first.
//
// A plain Layer claims every touch inside its content rectangle while it is visible, and presses
// the buttons registered with `registerMenuItem`.
class Layer : public engine::LayerColor {
public:
    static Layer* create();
    Layer();

    // A fully transparent layer of the window's size.
    bool init() override;
    // The colour layer of the window's size that, unlike the engine's, honours its anchor point.
    bool initWithColor(const engine::Color4B& color) override;
    using engine::LayerColor::initWithColor;

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // True when the Back key was consumed.
    virtual bool onKeyBackClicked();

    // Input reaches layers through the routers only; these exist for screens that call them.
    void setTouchEnabled(bool) {}
    void setKeypadEnabled(bool) {}

    void registerMenuItem(engine::MenuItem* item) { m_menuDispatcher.addMenuItem(item); }
    InLayerMenuTouchDispatcher& getMenuDispatcher() { return m_menuDispatcher; }

protected:
    ~Layer() override = default;
    // Whether the touch lies in the content rectangle (edges included), in this layer's space.
    bool containsTouch(const engine::Touch* touch) const;

private:
    InLayerMenuTouchDispatcher m_menuDispatcher;
};
