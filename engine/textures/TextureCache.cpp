#include "engine/textures/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache s_cache;
    return &s_cache;
}

bool TextureCache::load(const std::string& path, const std::string& fullPath, Texture2D& texture) const {
    Image image;
    if (image.initWithImageFile(fullPath) && texture.initWithImage(image)) return true;
    return m_fallback && m_fallback(path, fullPath, texture);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string key = FileUtils::getInstance()->fullPathForFilename(path);
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second.texture.get();

    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!load(path, key, *texture)) return nullptr;
    Texture2D* result = texture.get();
    m_textures[key] = Entry{std::move(texture), path};
    return result;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty()) return;
    m_textures[FileUtils::getInstance()->fullPathForFilename(key)] = Entry{RefPtr<Texture2D>(texture), {}};
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(path));
    return it == m_textures.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (path.empty()) return;
    m_textures.erase(FileUtils::getInstance()->fullPathForFilename(path));
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.texture.get() == texture)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.texture->getReferenceCount() == 1)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() { m_textures.clear(); }

int TextureCache::reloadAllTextures() {
    int reloaded = 0;
    for (auto& [key, entry] : m_textures) {
        if (entry.sourcePath.empty()) continue;
        if (load(entry.sourcePath, key, *entry.texture))
            ++reloaded;
        else
            log("TextureCache", "cannot reload %s", key.c_str());
    }
    return reloaded;
}

}  // namespace engine
