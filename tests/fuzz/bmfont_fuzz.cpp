// Bitmap fonts (.fnt text): the parse, then a label laid out and drawn in the font.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/labels/BMFontCache.h"
#include "engine/labels/BMFontConfiguration.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace {

// Takes each input down two routes: parsed directly in memory, then written to a scratch file that
// LabelBMFont loads by path. Text that does not parse ends the run before anything is cached.
// Otherwise pagePicture() stands in for each page the font names, and the label is created and
// drawn at two widths. The caches and the pool are emptied last because each input reuses the same
// path.
engine::Texture2D* pagePicture() {
    static engine::Texture2D* s_texture = [] {
        auto* texture = new engine::Texture2D();
        // Four bytes a pixel: 128 * 128 * 4 = 65536 bytes, all 0xFF.
        texture->initWithData(std::vector<uint8_t>(128 * 128 * 4, 0xFF), 128, 128, false);
        return texture;
    }();
    return s_texture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::quietLogs(), true);
    (void)s_ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz_support::scratchDir() + "font.fnt";

    std::string error;
    auto font = engine::BMFontConfiguration::parse(text, path, &error);
    if (!font) return 0;
    // The last two characters, é and 中, lie outside ASCII; the label text below holds them too, as
    // UTF-8 bytes.
    for (char32_t c : {U'a', U' ', U'0', U'\u00e9', U'\u4e2d'})
        font->glyph(c);
    font->kerning(U'A', U'V');

    // Every page is served from the cache, so any page name the input gives loads.
    for (const std::string& page : font->getPageFiles())
        engine::TextureCache::getInstance()->addTexture(pagePicture(), page);
    fuzz_support::writeFile(path, data, size);
    for (float lineWidth : {0.f, 37.f}) {
        engine::LabelBMFont* label = engine::LabelBMFont::create(
            "Zombies AVA 0123\n\xc3\xa9t\xc3\xa9 \xe4\xb8\xad long line that wraps", path, lineWidth,
            engine::TextHAlignment::CENTER);
        // Leaves only the loop, so the clean-up below still runs.
        if (!label) break;
        engine::NullRenderer renderer;
        label->visit(renderer, engine::AffineTransform::IDENTITY);
    }
    engine::AutoreleasePool::getInstance()->clear();
    engine::BMFontCache::getInstance()->purge();
    engine::TextureCache::getInstance()->removeAllTextures();
    return 0;
}
