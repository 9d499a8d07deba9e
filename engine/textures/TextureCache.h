#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// Textures by key. The key of a picture file is `FileUtils::fullPathForFilename` of its name, made
// absolute and lexically normal, so two spellings of one file ("ui/a.png", "ui/../ui/a.png", its
// absolute path) share a texture.
//
// Loading: the file is decoded as a picture; when that fails, the fallback loader (if one is set)
// gets a chance. The game plugs its packed-texture format in there.
//
// Reloading: `reloadAllTextures` loads every file-backed texture again the same way, into the same
// Texture2D object (its version grows), so nodes keep their textures after a backend lost its
// context.
class TextureCache {
public:
    // Gets the file's path as asked and its full path; returns new pixels for the texture, or false.
    using FallbackLoader =
        std::function<bool(const std::string& path, const std::string& fullPath, Texture2D& texture)>;

    static TextureCache* getInstance();

    // The key of a file name: its full path, absolute and lexically normal.
    static std::string keyFor(const std::string& path);

    // The cached texture of the file, loading it on first use; null when it cannot be loaded (the
    // caller logs it).
    Texture2D* addImage(const std::string& path);
    // Caches a texture made elsewhere under a key (not reloadable from a file).
    void addTexture(Texture2D* texture, const std::string& key);
    Texture2D* textureForKey(const std::string& path) const;
    // No-op for an absent key or texture.
    void removeTextureForKey(const std::string& path);
    void removeTexture(Texture2D* texture);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t size() const { return m_textures.size(); }

    void setFallbackLoader(FallbackLoader loader) { m_fallback = std::move(loader); }
    // Loads every file-backed texture again; returns how many reloaded.
    int reloadAllTextures();

private:
    TextureCache() = default;
    bool load(const std::string& path, const std::string& fullPath, Texture2D& texture) const;

    struct Entry {
        RefPtr<Texture2D> texture;
        std::string sourcePath;  // empty for textures added with addTexture
    };
    std::map<std::string, Entry> m_textures;
    FallbackLoader m_fallback;
};

}  // namespace engine
