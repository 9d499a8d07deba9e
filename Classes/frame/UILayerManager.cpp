/*
 * Keeps the stack as a vector with the top at index 0 and pairs each listing with one retain.
 * Adding and raising only reorder pointers, while removal passes the reference on to a second list
 * for a later release. Both ways out of the stack also notify LayerTouchDispatcher.
 */
#include "frame/UILayerManager.h"

#include <algorithm>

#include "engine/nodes/Node.h"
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

namespace {
// Starts at the node's parent, so a layer does not count as inside itself.
bool isInside(const engine::Node* node, const Layer* ancestor) {
    for (const engine::Node* n = node->getParent(); n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}
}  // namespace

void UILayerManager::addLayerToTop(Layer* layer) {
    if (!layer) return;
    if (!containsLayer(layer)) {
        layer->retain();
        m_layers.insert(m_layers.begin(), layer);
    }
    // The layer settles first, then its ancestors from the nearest outwards. With C inside L
    // inside P, [L, P, C] becomes [P, C, L] here and [C, L, P] after the loop.
    keepBelowDescendants(layer);
    for (engine::Node* n = layer->getParent(); n; n = n->getParent())
        if (auto* ancestor = dynamic_cast<Layer*>(n)) keepBelowDescendants(ancestor);
}

// With B and C inside A, [A, B, C, D] becomes [B, C, A, D]: the layers passed over keep their
// order.
void UILayerManager::keepBelowDescendants(Layer* layer) {
    const auto at = std::find(m_layers.begin(), m_layers.end(), layer);
    if (at == m_layers.end()) return;
    auto lowest = m_layers.end();
    for (auto it = at + 1; it != m_layers.end(); ++it)
        if (isInside(*it, layer)) lowest = it;
    if (lowest == m_layers.end()) return;
    std::rotate(at, at + 1, lowest + 1);  // the layer ends just under its lowest descendant
}

// With C inside L, [X, C, L, Y] becomes [C, L, X, Y].
void UILayerManager::moveLayerToTop(Layer* layer) {
    if (!layer || !containsLayer(layer)) return;
    std::vector<Layer*> group;
    std::vector<Layer*> rest;
    for (Layer* listed : m_layers) {
        if (listed == layer) continue;
        (isInside(listed, layer) ? group : rest).push_back(listed);
    }
    group.push_back(layer);
    group.insert(group.end(), rest.begin(), rest.end());
    m_layers.swap(group);
}

void UILayerManager::removeLayer(Layer* layer) {
    auto it = std::find(m_layers.begin(), m_layers.end(), layer);
    if (it == m_layers.end()) return;
    // The reference moves along with the pointer, so the layer is still alive when the dispatcher
    // is told.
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
    // Emptied before the loop, so a removeLayer call made during a release finds nothing listed
    // and returns early.
    layers.swap(m_layers);
    for (Layer* layer : layers) {
        LayerTouchDispatcher::getInstance()->onLayerRemoved(layer);
        layer->release();
    }
    // Takes the layers that reached the removed list while the loop was releasing.
    clearRemovedLayers();
}
