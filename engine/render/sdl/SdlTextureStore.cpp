/*
 * Keeps the SDL copies that one renderer draws from and makes each when a draw first asks for it.
 * A request discards the copies of an outdated version, then looks for the exact variant, and
 * converts and uploads the pixels only when none is found. All live stores share one list, through
 * which the destruction of a texture reaches each of them. Copies are freed through `destroy`,
 * which first lets the renderer draw what it has queued, so the SDL renderer must outlive them.
 */
#include "engine/render/sdl/SdlTextureStore.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/textures/Texture2D.h"

namespace engine {

namespace {

// Texture2D has one destroy listener; it forwards to every live store. Never destroyed, so that
// textures released during static destruction still find it.
std::vector<SdlTextureStore*>& liveStores() {
    static auto* s_stores = new std::vector<SdlTextureStore*>();
    return *s_stores;
}

// A texture may have copies in several stores, so each is asked; `drop` does nothing where the id
// is unknown.
void onTextureDestroyed(uint64_t id) {
    for (SdlTextureStore* store : liveStores())
        store->drop(id);
}

}  // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer, std::function<void()> beforeFree)
    : m_renderer(renderer), m_beforeFree(std::move(beforeFree)) {
    // Only the first live store installs the listener; the destructor of the last one takes it
    // away.
    if (liveStores().empty()) Texture2D::setDestroyListener(onTextureDestroyed);
    liveStores().push_back(this);
}

SdlTextureStore::~SdlTextureStore() {
    // Runs `m_beforeFree` for each copy, so whatever that callback uses must still be alive here.
    clear();
    auto& stores = liveStores();
    stores.erase(std::remove(stores.begin(), stores.end(), this), stores.end());
    if (stores.empty()) Texture2D::setDestroyListener(nullptr);
}

// Each call gets its own tick, so `lastUse` orders the copies without ties. The returned texture
// stays the store's and is valid only until its copy is dropped, evicted or cleared.
SDL_Texture* SdlTextureStore::acquire(const Texture2D& texture, const TextureVariant& variant) {
    ++m_tick;
    auto it = m_resident.find(texture.getId());
    if (it != m_resident.end() && it->second.version != texture.getVersion()) {
        drop(texture.getId());
        it = m_resident.end();
    }
    if (it == m_resident.end()) {
        Resident resident;
        resident.version = texture.getVersion();
        resident.linear = texture.isLinearFiltered();
        it = m_resident.emplace(texture.getId(), std::move(resident)).first;
    }
    Resident& resident = it->second;
    // A change of filter needs no new upload: SDL keeps the scale mode per texture, so existing
    // copies are switched in place.
    if (resident.linear != texture.isLinearFiltered()) {
        resident.linear = texture.isLinearFiltered();
        for (Copy& copy : resident.copies)
            if (copy.texture)
                SDL_SetTextureScaleMode(copy.texture,
                                        resident.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    for (Copy& copy : resident.copies) {
        if (copy.variant == variant) {
            copy.lastUse = m_tick;
            return copy.texture;
        }
    }

    // Room is made before the upload: with 16 look copies held, one goes and the new one brings
    // the count back to 16. Failed look copies count too, since their null entries are stored the
    // same way.
    if (variant.look != Look::NORMAL && m_lookCopies >= MAX_LOOK_COPIES) evictLookCopies();
    // A failed upload is remembered as a null copy, so it is not retried (and logged) every frame;
    // a new version or a device reset tries again. Eviction never removes the entry itself.
    SDL_Texture* made = upload(texture, variant);
    m_resident[texture.getId()].copies.push_back(Copy{variant, made, m_tick});
    if (variant.look != Look::NORMAL) ++m_lookCopies;
    return made;
}

SDL_Texture* SdlTextureStore::upload(const Texture2D& texture, const TextureVariant& variant) {
    const int w = texture.getPixelsWide();
    const int h = texture.getPixelsHigh();
    const std::vector<uint8_t>& pixels = texture.getPixels();
    // Four bytes per texel, so 64x32 needs exactly 8192 bytes; with fewer, the conversion below
    // would read past the end.
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<std::size_t>(w) * h * 4) return nullptr;

    // ARGB8888 is what SDL's renderers blend fastest (the software one about twice as fast as
    // from RGBA byte order); the swizzle is paid once per upload.
    SDL_Texture* made =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!made) {
        log("SdlRenderer", "cannot create a %dx%d texture: %s", w, h, SDL_GetError());
        return nullptr;
    }
    const bool premultiplied = texture.hasPremultipliedAlpha();
    std::vector<uint8_t> converted;
    if (needsConversion(premultiplied, variant.look, variant.form))
        converted = convertTexels(pixels, premultiplied, variant.look, variant.tint, variant.form);
    // Empty pixels were ruled out above, so an empty `converted` means that no conversion was
    // needed.
    const std::vector<uint8_t>& source = converted.empty() ? pixels : converted;
    std::vector<uint8_t> argb(source.size());
    const int pitch = w * 4;
    // RGBA32 names a byte order and ARGB8888 a packed 32-bit value, so SDL picks the swizzle that
    // fits the machine's endianness.
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, source.data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                          argb.data(), pitch) != 0 ||
        SDL_UpdateTexture(made, nullptr, argb.data(), pitch) != 0) {
        log("SdlRenderer", "cannot upload a %dx%d texture: %s", w, h, SDL_GetError());
        // Freed directly rather than through `destroy`: no queued quad can use a texture that was
        // never handed out.
        SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_SetTextureScaleMode(made, texture.isLinearFiltered() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    ++m_uploads;
    return made;
}

void SdlTextureStore::evictLookCopies() {
    // Frees the least recently used copy with a look.
    Resident* owner = nullptr;
    std::size_t index = 0;
    unsigned long oldest = ~0ul;
    for (auto& [id, resident] : m_resident) {
        for (std::size_t i = 0; i < resident.copies.size(); ++i) {
            const Copy& copy = resident.copies[i];
            if (copy.variant.look != Look::NORMAL && copy.lastUse < oldest) {
                oldest = copy.lastUse;
                owner = &resident;
                index = i;
            }
        }
    }
    if (!owner) return;
    destroy(owner->copies[index].texture);
    owner->copies.erase(owner->copies.begin() + static_cast<std::ptrdiff_t>(index));
    --m_lookCopies;
}

void SdlTextureStore::drop(uint64_t textureId) {
    auto it = m_resident.find(textureId);
    if (it == m_resident.end()) return;
    for (Copy& copy : it->second.copies) {
        // The count must fall with the copies, null ones included; if it stayed high, `acquire`
        // would evict copies while there was still room.
        if (copy.variant.look != Look::NORMAL) --m_lookCopies;
        destroy(copy.texture);
    }
    m_resident.erase(it);
}

void SdlTextureStore::clear() {
    for (auto& [id, resident] : m_resident)
        for (Copy& copy : resident.copies)
            destroy(copy.texture);
    m_resident.clear();
    m_lookCopies = 0;
}

// Null entries of failed uploads are left out, so this can be lower than the number of copies
// listed.
std::size_t SdlTextureStore::size() const {
    std::size_t count = 0;
    for (const auto& [id, resident] : m_resident)
        for (const Copy& copy : resident.copies)
            count += copy.texture ? 1 : 0;
    return count;
}

// The callback comes first because queued quads may still point to this texture, and they must be
// drawn before it goes.
void SdlTextureStore::destroy(SDL_Texture* texture) {
    if (!texture) return;
    if (m_beforeFree) m_beforeFree();
    SDL_DestroyTexture(texture);
}

}  // namespace engine
