// Pictures: a file decoded as it is (PNG or JPEG), and as a packed ".bin" (a JPEG colour part and a
// PNG alpha part), the fallback of a ".pvr" name.
#include <string>

#include "FuzzSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "frame/engine/PackedTextureLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::quietLogs(), true);
    (void)s_ready;

    engine::Image image;
    if (image.initWithImageData(data, size)) {
        engine::RefPtr<engine::Texture2D> texture =
            engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
        texture->initWithImage(image);
    }

    engine::RefPtr<engine::Texture2D> packed =
        engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
    PackedTextureLoader::loadFromMemory(data, size, *packed);
    return 0;
}
