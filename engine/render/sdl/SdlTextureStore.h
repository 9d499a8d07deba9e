#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/TexelConversion.h"

namespace engine {

class Texture2D;

// Which copy of a texture a draw needs: the alpha form and the look (with its tint).
struct TextureVariant {
    TexelForm form = TexelForm::STRAIGHT;
    Look look = Look::NORMAL;
    Color4B tint{0, 0, 0, 0};  // meaningful for TINT_MIX only

    bool operator==(const TextureVariant& o) const {
        return form == o.form && look == o.look && tint == o.tint;
    }
};

// The SDL copies of our textures for one SDL_Renderer, uploaded on first use.
//
// Copies are keyed by texture id and variant. A texture whose version changed gets new copies on
// its next use; a destroyed texture's copies are freed (through Texture2D's destroy listener).
// Copies with a look are derived on the CPU; at most MAX_LOOK_COPIES of them are kept, the least
// recently used going first.
class SdlTextureStore {
public:
    static constexpr std::size_t MAX_LOOK_COPIES = 16;

    // `beforeFree` runs before any SDL texture is destroyed (the renderer flushes queued draws).
    SdlTextureStore(SDL_Renderer* renderer, std::function<void()> beforeFree);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // The SDL texture for the variant, uploaded or derived if needed; null when SDL fails (logged
    // once; tried again after a new version or `clear`).
    SDL_Texture* acquire(const Texture2D& texture, const TextureVariant& variant);
    // Frees every copy of a texture.
    void drop(uint64_t textureId);
    // Frees every copy (the device was lost or reset); they are made again on next use.
    void clear();

    // SDL textures currently held.
    std::size_t size() const;
    // Uploads done so far (each new copy counts once).
    unsigned long getUploadCount() const { return m_uploads; }

private:
    struct Copy {
        TextureVariant variant;
        SDL_Texture* texture = nullptr;
        unsigned long lastUse = 0;
    };
    struct Resident {
        uint32_t version = 0;
        bool linear = true;
        std::vector<Copy> copies;
    };

    SDL_Texture* upload(const Texture2D& texture, const TextureVariant& variant);
    void evictLookCopies();
    void destroy(SDL_Texture* texture);

    SDL_Renderer* m_renderer;
    std::function<void()> m_beforeFree;
    std::unordered_map<uint64_t, Resident> m_resident;
    std::size_t m_lookCopies = 0;
    unsigned long m_uploads = 0;
    unsigned long m_tick = 0;
};

}  // namespace engine
