#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "frame/ResourceHolder.h"

namespace engine {
class LabelAtlas;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

// Counts, per picture and per atlas name, how many owner nodes use it, and drops it from the
// engine's caches when the last owner releases it (a layer releases its resources when it leaves
// the scene). Global names are kept for the whole run and never counted.
//
// Every sprite, frame, atlas and character-map label of the screens is made through here. A
// resource that cannot be found logs one line naming it, once per run.
class ResourceManager {
public:
    static ResourceManager* getInstance();

    void addTexture(engine::Node* owner, const std::string& name, bool global = false);
    void addPlistFile(engine::Node* owner, const std::string& name, bool global = false);
    void addGlobalTexture(const std::string& name);
    void addGlobalPlistFile(const std::string& name);

    // A sprite of the cached frame of that name, else of the picture file; null when neither exists.
    engine::Sprite* createSprite(const std::string& name);
    engine::Sprite* createSprite(engine::Node* owner, const std::string& name, bool global = false);
    // The cached frame of that name, else a frame covering the whole picture of that name, cached
    // under the name; null when neither exists.
    engine::SpriteFrame* createFrame(const std::string& name);
    engine::SpriteFrame* createFrame(engine::Node* owner, const std::string& name, bool global = false);
    // Records the picture and the atlas for the owner, then loads the atlas with that picture.
    void loadPlist(engine::Node* owner, const std::string& plist, const std::string& picture,
                   bool global = false);
    // As loadPlist, with the picture read from its packed ".bin" file.
    void loadPlistFromZCI(engine::Node* owner, const std::string& plist, const std::string& picture,
                          bool global = false);
    static engine::LabelAtlas* createLabelAtlas(engine::Node* owner, const std::string& text,
                                                const std::string& charMapFile, int itemWidth, int itemHeight,
                                                int startChar, bool global = false);
    // The "attribute_bg.png" panel with a "nail.png" in each corner whose flag is set.
    engine::Sprite* getNewBackFrame(engine::Node* owner, bool leftTop, bool rightTop, bool leftBottom,
                                    bool rightBottom);

    // Drops one count of every name the owner recorded; a name whose count reaches 0 leaves the
    // engine's caches. Nothing happens for an owner that recorded nothing.
    void releaseResources(engine::Node* owner);

    int textureCount(const std::string& name) const;
    int plistCount(const std::string& name) const;
    bool hasHolder(const engine::Node* owner) const { return m_holders.count(owner) > 0; }
    // Forgets every count, holder and global name (tests; the game never empties it).
    void reset();

private:
    ResourceManager() = default;
    ResourceHolder& holderFor(engine::Node* owner);
    void reportMissing(const std::string& name);

    std::map<std::string, int> m_textureCounts;
    std::map<std::string, int> m_plistCounts;
    std::map<const engine::Node*, std::unique_ptr<ResourceHolder>> m_holders;
    std::set<std::string> m_globalTextures;
    std::set<std::string> m_globalPlists;
    std::set<std::string> m_reportedMissing;
};
