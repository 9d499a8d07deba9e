#include "frame/UILayerManager.h"

#include <algorithm>

#include "frame/Layer.h"
#include "frame/LayerTouchDispatcher.h"

UILayerManager* UILayerManager::getInstance() {
    static UILayerManager* s_instance = new UILayerManager();
    return s_instance;
}

bool UILayerManager::containsLayer(const Layer* layer) const {
    return std::find(m_layers.begin(), m_layers.end(), layer) != m_layers.end();
}

Layer* UILayerManager::getLayer(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_layers.size()) return nullptr;
    return m_layers[static_cast<std::size_t>(i)];
}

void UILayerManager::addLayerToTop(Layer* layer) {
    if (!layer || containsLayer(layer)) return;
    layer->retain();
    m_layers.insert(m_layers.begin(), layer);
}

void UILayerManager::moveLayerToTop(Layer* layer) {
    if (!layer || !containsLayer(layer)) return;
    m_layers.erase(std::remove(m_layers.begin(), m_layers.end(), layer), m_layers.end());
    m_layers.insert(m_layers.begin(), layer);
}

void UILayerManager::removeLayer(Layer* layer) {
    auto it = std::find(m_layers.begin(), m_layers.end(), layer);
    if (it == m_layers.end()) return;
    m_removed.push_back(layer);
    m_layers.erase(it);
    LayerTouchDispatcher::getInstance()->onLayerRemoved(layer);
}

void UILayerManager::clearRemovedLayers() {
    // Releasing may free layers whose children leave in turn; they wait for the next call.
    std::vector<Layer*> removed;
    removed.swap(m_removed);
    for (Layer* layer : removed)
        layer->release();
}

void UILayerManager::clean() {
    clearRemovedLayers();
    std::vector<Layer*> layers;
    layers.swap(m_layers);
    for (Layer* layer : layers) {
        LayerTouchDispatcher::getInstance()->onLayerRemoved(layer);
        layer->release();
    }
    clearRemovedLayers();
}
