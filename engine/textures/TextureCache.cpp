/*
 * Maps normalized file paths to textures that the cache holds a reference to. Access by name goes
 * through keyFor, so adding, finding and removing agree on the key, while addImage and
 * reloadAllTextures share load. Callers get plain pointers: a texture that nothing else holds is
 * gone once its entry is erased.
 */
#include "engine/textures/TextureCache.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache s_cache;
    return &s_cache;
}

std::string TextureCache::keyFor(const std::string& path) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return full;
    // "a/../b.png", "./b.png" and a relative search path name the same file as its absolute path.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(full, error);
    if (error) absolute = full;
    return absolute.lexically_normal().string();
}

bool TextureCache::load(const std::string& path, const std::string& fullPath, Texture2D& texture) const {
    Image image;
    // The fallback runs when decoding fails and also when the texture refuses the decoded image.
    if (image.initWithImageFile(fullPath) && texture.initWithImage(image)) return true;
    return m_fallback && m_fallback(path, fullPath, texture);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string key = keyFor(path);
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second.texture.get();

    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    // An entry is stored only after a successful load, so a failed file is tried again on the next
    // call.
    if (!load(path, key, *texture)) return nullptr;
    Texture2D* result = texture.get();
    m_textures[key] = Entry{std::move(texture), path};
    return result;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty()) return;
    // Replaces an entry already under this key. The empty source path makes reloadAllTextures skip
    // it.
    m_textures[keyFor(key)] = Entry{RefPtr<Texture2D>(texture), {}};
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto it = m_textures.find(keyFor(path));
    return it == m_textures.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (path.empty()) return;
    m_textures.erase(keyFor(path));
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // One texture may sit under several keys, so the loop goes on after a match; erase returns
        // the next valid iterator.
        if (it->second.texture.get() == texture)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // The 1 is the entry's own reference. A texture just returned by addImage that nobody has
        // retained yet also counts 1 and is dropped.
        if (it->second.texture->getReferenceCount() == 1)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

int TextureCache::reloadAllTextures() {
    int reloaded = 0;
    for (auto& [key, entry] : m_textures) {
        if (entry.sourcePath.empty()) continue;
        // The fallback gets the name as it was first asked for, next to the full path. A texture
        // that fails to reload stays in the cache.
        if (load(entry.sourcePath, key, *entry.texture))
            ++reloaded;
        else
            log("TextureCache", "cannot reload %s", key.c_str());
    }
    return reloaded;
}

}  // namespace engine
