#pragma once

namespace engine {
class Node;
}

// Counts, per owning node, the textures and atlases that screens load, and drops from the
// engine's caches what no owner uses any more. For now only the release that layers call when
// they leave the scene; the counting comes with the screens' resource loading.
class ResourceManager {
public:
    static ResourceManager* getInstance();

    // Drops the resources counted for the owner.
    void releaseResources(engine::Node* owner);

private:
    ResourceManager() = default;
};
