#pragma once

#include <cstddef>
#include <vector>

class Layer;

// The process-wide stack of live layers, top first, that the touch and Back-key routers walk.
// Each listed layer holds one reference taken by the stack. A layer that leaves the stack goes to
// the removed list with that reference, which `clearRemovedLayers` drops at the end of the frame
// (the per-frame hook calls it), so a layer closed inside its own handler stays valid until then.
//
// A layer is kept below the layers inside it (its descendants in the node tree), so that it never
// swallows their touches, whatever order they were made or entered in: children enter the scene
// before their parent, and a parent made after its children starts above them.
class UILayerManager {
public:
    static UILayerManager* getInstance();

    // Retains and puts the layer on top, but under its listed descendants. A listed layer stays
    // where it is unless a descendant of its is below it. Either way the layer's listed ancestors
    // go under it if they were above (a layer made before its parent).
    void addLayerToTop(Layer* layer);
    // Puts a listed layer on top together with its listed descendants, which keep their order
    // above it (no change of reference); an unlisted one is left alone.
    void moveLayerToTop(Layer* layer);
    // Moves the layer to the removed list and makes the touch router forget its touches.
    void removeLayer(Layer* layer);
    // Releases the layers removed during the frame.
    void clearRemovedLayers();
    // Application teardown: the removed layers, then every listed one, are released.
    void clean();

    Layer* getTopLayer() const { return m_layers.empty() ? nullptr : m_layers.front(); }
    // The i-th layer from the top (0 = top), or null out of range.
    Layer* getLayer(int i) const;
    std::size_t size() const { return m_layers.size(); }
    bool empty() const { return m_layers.empty(); }
    bool containsLayer(const Layer* layer) const;
    std::size_t removedCount() const { return m_removed.size(); }

private:
    UILayerManager() = default;
    // Moves a listed layer to just under its lowest listed descendant, when one is below it.
    void keepBelowDescendants(Layer* layer);
    // Left alone at process exit: the engine may be gone by then; `clean` is the teardown.
    ~UILayerManager() = default;

    std::vector<Layer*> m_layers;   // top first
    std::vector<Layer*> m_removed;  // in order of removal
};
