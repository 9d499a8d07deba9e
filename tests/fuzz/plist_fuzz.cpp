// Property lists, and the same text read as a texture packer's atlas.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/PropertyList.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

namespace {

// Reads every value the way the engine's readers do.
void walk(const engine::PlistValue& value, int depth) {
    // The conversions are called whatever kind the value is, so the fallbacks are exercised too;
    // the results are dropped.
    value.toNumber(0.0);
    value.toBool(false);
    value.get("frames");
    // Members and items are both visited without asking the kind; an empty collection ends the
    // recursion there.
    for (const auto& member : value.members())
        walk(member.second, depth + 1);
    for (const auto& item : value.items())
        walk(item, depth + 1);
}

// Makes the picture on the first call and hands out the same one afterwards; its buffer is 256 *
// 128 * 4 = 131072 bytes.
engine::Texture2D* atlasPicture() {
    static engine::Texture2D* s_texture = [] {
        auto* texture = new engine::Texture2D();
        texture->initWithData(std::vector<uint8_t>(256 * 128 * 4, 0x80), 256, 128, false);
        return texture;
    }();
    return s_texture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::quietLogs(), true);
    (void)s_ready;
    const std::string text(reinterpret_cast<const char*>(data), size);

    engine::PlistValue root;
    std::string error;
    // A failed parse does not end the run: the same text still goes to the atlas reader below.
    if (engine::PlistParser::parse(text, root, error)) walk(root, 0);

    const std::string path = fuzz_support::scratchDir() + "atlas.plist";
    fuzz_support::writeFile(path, data, size);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (frames->addSpriteFramesWithFile(path, atlasPicture())) {
        frames->spriteFrameByName("frame.png");
        frames->removeSpriteFramesFromFile(path);
    }
    // Also runs after a failed add, so no frame of this input stays in the shared cache for the
    // next.
    frames->removeSpriteFrames();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
