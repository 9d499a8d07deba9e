/*
 * Keeps two records in step: a list of names per owner, and a count per name over all owners. The
 * create and load methods record the names first and then ask the engine's caches or files for the
 * object, while releaseResources walks the owner's list and takes the counts back down. Names that
 * load nothing are logged through one helper. Owners serve purely as map keys here.
 */
#include "frame/ResourceManager.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/LayoutUtil.h"
#include "frame/engine/PackedTextureLoader.h"

using engine::Node;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;

namespace {
const char* TAG = "ResourceManager";
}

ResourceManager* ResourceManager::getInstance() {
    static ResourceManager s_instance;
    return &s_instance;
}

ResourceHolder& ResourceManager::holderFor(Node* owner) {
    auto& holder = m_holders[owner];
    // operator[] leaves a null pointer for a new owner, so the holder is made on first use.
    if (!holder) holder = std::make_unique<ResourceHolder>();
    return *holder;
}

void ResourceManager::addTexture(Node* owner, const std::string& name, bool global) {
    if (name.empty()) return;
    // A null owner makes the name global even when the flag is false, since there would be no node
    // to release it.
    if (global || !owner) {
        m_globalTextures.insert(name);
        return;
    }
    // The list entry and the count must change together. An owner that records a name twice adds 2
    // to the count, and its release takes both off again.
    holderFor(owner).textures.push_back(name);
    ++m_textureCounts[name];
}

void ResourceManager::addPlistFile(Node* owner, const std::string& name, bool global) {
    if (name.empty()) return;
    if (global || !owner) {
        m_globalPlists.insert(name);
        return;
    }
    holderFor(owner).plists.push_back(name);
    ++m_plistCounts[name];
}

void ResourceManager::addGlobalTexture(const std::string& name) {
    m_globalTextures.insert(name);
}

void ResourceManager::addGlobalPlistFile(const std::string& name) {
    m_globalPlists.insert(name);
}

void ResourceManager::reportMissing(const std::string& name) {
    // insert().second is true only the first time a name goes in, which limits the log to one line
    // per name.
    if (m_reportedMissing.insert(name).second) engine::log(TAG, "missing resource: %s", name.c_str());
}

Sprite* ResourceManager::createSprite(const std::string& name) {
    // Atlas frames come first because a frame's name need not exist as a picture file.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name))
        return Sprite::createWithSpriteFrame(frame);
    Sprite* sprite = Sprite::create(name);
    if (!sprite) reportMissing(name);
    return sprite;
}

Sprite* ResourceManager::createSprite(Node* owner, const std::string& name, bool global) {
    // The name is recorded before the lookup, so it is counted even if the sprite comes from an
    // atlas frame or cannot be made.
    addTexture(owner, name, global);
    return createSprite(name);
}

SpriteFrame* ResourceManager::createFrame(const std::string& name) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (SpriteFrame* frame = frames->spriteFrameByName(name)) return frame;
    engine::Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (!texture) {
        reportMissing(name);
        return nullptr;
    }
    const engine::Size size = texture->getContentSize();
    SpriteFrame* frame = SpriteFrame::create(texture, engine::Rect(0.f, 0.f, size.width, size.height));
    // Storing the frame under the picture's name lets the next call return at the first lookup.
    frames->addSpriteFrame(frame, name);
    return frame;
}

SpriteFrame* ResourceManager::createFrame(Node* owner, const std::string& name, bool global) {
    addTexture(owner, name, global);
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name)) return frame;
    SpriteFrame* frame = createFrame(name);
    // The frame made from the whole picture is counted like an atlas of that name, so that its
    // release drops the frame as well.
    if (frame) addPlistFile(owner, name, global);
    return frame;
}

void ResourceManager::loadPlist(Node* owner, const std::string& plist, const std::string& picture,
                                bool global) {
    // Both names are recorded before loading, so a failed load still leaves entries that
    // releaseResources will balance.
    addTexture(owner, picture, global);
    addPlistFile(owner, plist, global);
    if (!SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, picture)) reportMissing(plist);
}

void ResourceManager::loadPlistFromZCI(Node* owner, const std::string& plist, const std::string& picture,
                                       bool global) {
    addTexture(owner, picture, global);
    addPlistFile(owner, plist, global);
    TextureCache* cache = TextureCache::getInstance();
    // A picture already cached under this name is reused, and the packed file is not read again.
    engine::Texture2D* texture = cache->textureForKey(picture);
    if (!texture) {
        // adopt takes over the reference that new created, so the early return below frees the
        // texture.
        auto loaded = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
        if (!PackedTextureLoader::loadZCI(engine::FileUtils::getInstance()->fullPathForFilename(picture),
                                          *loaded)) {
            reportMissing(picture);
            return;
        }
        // The key must be the same name that addTexture recorded, because releaseResources removes
        // the texture by it. The raw pointer is also used after `loaded` goes out of scope, so it
        // depends on the cache's reference.
        cache->addTexture(loaded.get(), picture);
        texture = loaded.get();
    }
    if (!SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture)) reportMissing(plist);
}

engine::LabelAtlas* ResourceManager::createLabelAtlas(Node* owner, const std::string& text,
                                                      const std::string& charMapFile, int itemWidth,
                                                      int itemHeight, int startChar, bool global) {
    // The method is static, so it fetches the instance to reach the counts.
    ResourceManager* self = getInstance();
    self->addTexture(owner, charMapFile, global);
    engine::LabelAtlas* label =
        engine::LabelAtlas::create(text, charMapFile, itemWidth, itemHeight, startChar);
    if (!label) self->reportMissing(charMapFile);
    return label;
}

Sprite* ResourceManager::getNewBackFrame(Node* owner, bool leftTop, bool rightTop, bool leftBottom,
                                         bool rightBottom) {
    Sprite* panel = createSprite(owner, "attribute_bg.png");
    if (!panel) return nullptr;
    auto addNail = [&](void (*place)(Node*, float, float), float dx, float dy) {
        // Each nail records the picture again: with all four flags set, "nail.png" gains 4 counts
        // for this owner.
        Sprite* nail = createSprite(owner, "nail.png");
        if (!nail) return;
        // The nail is attached first because the layout function receives only the nail and has to
        // reach the panel through its parent.
        panel->addChild(nail);
        place(nail, dx, dy);
    };
    // The signs move each nail inward from its corner: positive x from the left, negative y from
    // the top.
    if (leftTop) addNail(&LayoutUtil::layoutParentLeftTop, 18.f, -18.f);
    if (rightTop) addNail(&LayoutUtil::layoutParentRightTop, -18.f, -18.f);
    if (leftBottom) addNail(&LayoutUtil::layoutParentLeftBottom, 31.f, 18.f);
    if (rightBottom) addNail(&LayoutUtil::layoutParentRightBottom, -18.f, 18.f);
    return panel;
}

// Owners are told apart by address alone, so a node must release before it is destroyed; otherwise
// a later node at the same address would inherit its list.
void ResourceManager::releaseResources(Node* owner) {
    auto it = m_holders.find(owner);
    if (it == m_holders.end()) return;
    // The list is moved out and its map entry erased before the walk, so a second call for the
    // same owner finds nothing and cannot lower the counts twice.
    std::unique_ptr<ResourceHolder> holder = std::move(it->second);
    m_holders.erase(it);

    for (const std::string& name : holder->textures) {
        auto count = m_textureCounts.find(name);
        if (count == m_textureCounts.end()) continue;
        // If two owners recorded a picture once each, the first release takes 2 to 1 and keeps it,
        // and the second reaches 0 and removes it.
        if (--count->second <= 0) {
            TextureCache::getInstance()->removeTextureForKey(name);
            m_textureCounts.erase(count);
        }
    }
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const std::string& name : holder->plists) {
        auto count = m_plistCounts.find(name);
        if (count == m_plistCounts.end()) continue;
        if (--count->second <= 0) {
            // A picture-name "atlas" (a frame made from a whole picture) is no atlas file: its one
            // frame is dropped by name, or it would keep the picture alive in the frame cache.
            if (frames->isAtlasLoaded(name))
                frames->removeSpriteFramesFromFile(name);
            else
                frames->removeSpriteFrameByName(name);
            m_plistCounts.erase(count);
        }
    }
}

int ResourceManager::textureCount(const std::string& name) const {
    // find is used so that asking about an unknown name adds no entry to the map.
    auto it = m_textureCounts.find(name);
    return it == m_textureCounts.end() ? 0 : it->second;
}

int ResourceManager::plistCount(const std::string& name) const {
    auto it = m_plistCounts.find(name);
    return it == m_plistCounts.end() ? 0 : it->second;
}

// Clears only the bookkeeping. Textures and frames already in the engine's caches stay there, and
// a missing name can be logged again.
void ResourceManager::reset() {
    m_textureCounts.clear();
    m_plistCounts.clear();
    m_holders.clear();
    m_globalTextures.clear();
    m_globalPlists.clear();
    m_reportedMissing.clear();
}
