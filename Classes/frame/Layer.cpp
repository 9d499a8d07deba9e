/*
 * Keeps a layer's place on the shared stack in step with its time in the scene, and hands the
 * touches it claims to its own button dispatcher. Construction and entry put it on the stack; exit
 * releases a held button, takes it off and releases the resources held under its pointer.
 */
#include "frame/Layer.h"

#include "engine/base/Create.h"
#include "frame/ResourceManager.h"
#include "frame/UILayerManager.h"

Layer* Layer::create() {
    return engine::createWithInit<Layer>();
}

Layer::Layer() {
    UILayerManager::getInstance()->addLayerToTop(this);
}

bool Layer::init() {
    return initWithColor(engine::Color4B(0, 0, 0, 0));
}

bool Layer::initWithColor(const engine::Color4B& color) {
    if (!engine::LayerColor::initWithColor(color)) return false;
    ignoreAnchorPointForPosition(false);
    return true;
}

void Layer::onEnter() {
    engine::LayerColor::onEnter();
    // A layer that returns to the scene was unlisted by its last onExit, so the constructor's
    // listing is not enough.
    UILayerManager::getInstance()->addLayerToTop(this);
}

void Layer::onExit() {
    engine::LayerColor::onExit();
    // The router forgets this layer's touches, so a button held now would stay pressed and keep
    // the layer's buttons dead when it comes back.
    m_menuDispatcher.dropTracking();
    UILayerManager::getInstance()->removeLayer(this);
    ResourceManager::getInstance()->releaseResources(this);
}

bool Layer::containsTouch(const engine::Touch* touch) const {
    const engine::Size& size = getContentSize();
    return engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

bool Layer::onTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !containsTouch(touch)) return false;
    // The result is ignored on purpose of the claim: a touch on empty space inside the rectangle
    // is still taken and does not reach the layers below.
    m_menuDispatcher.onTouchBegan(touch);
    return true;
}

void Layer::onTouchMoved(engine::Touch* touch) {
    m_menuDispatcher.onTouchMoved(touch);
}

void Layer::onTouchEnded(engine::Touch* touch) {
    m_menuDispatcher.onTouchEnded(touch);
}

void Layer::onTouchCancelled(engine::Touch* touch) {
    m_menuDispatcher.onTouchCancelled(touch);
}

bool Layer::onKeyBackClicked() {
    // Declining passes the key on to the next running layer below.
    return false;
}
