// Animation documents (the XML the animation player loads): the document read, then an instance
// of it played for a while and drawn.
#include <string>

#include "FuzzSupport.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/null/NullRenderer.h"
#include "flash/Flash.h"
#include "flash/FlashInstance.h"
#include "flash/FlashLoader.h"
#include "frame/ResourceManager.h"

namespace {

// Loads each input from one scratch file and, if both a document and an instance result, updates
// and draws the instance in turn, then seeks it to set positions. The search paths and the picture
// sheet live in singletons, so setUp() fills them once, before the first load, and later inputs
// share them.
void setUp() {
    fuzz_support::quietLogs();
    engine::FileUtils::getInstance()->setSearchPaths({fuzz_support::scratchDir(), BC_RESOURCE_DIR});
    // The sheet of the marker pictures the shipped documents show.
    ResourceManager::getInstance()->loadPlist(nullptr, "Images/plist/ui_shared.plist",
                                              "Images/plist/ui_shared.png", true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (setUp(), true);
    (void)s_ready;
    const std::string path = fuzz_support::scratchDir() + "animation.xml";
    fuzz_support::writeFile(path, data, size);

    FlashLoader loader;
    std::unique_ptr<Flash> flash = loader.load(path);
    if (flash) {
        std::unique_ptr<FlashInstance> instance = flash->createInstance(nullptr);
        if (instance) {
            engine::NullRenderer renderer;
            // A zero step, ordinary frames and a 2.5 s stall, about 2.58 s in all; drawing after
            // each step covers the states in between.
            for (float dt : {0.f, 1.f / 30.f, 1.f / 30.f, 2.5f, 1.f / 60.f}) {
                instance->update(dt);
                instance->getNode()->visit(renderer, engine::AffineTransform::IDENTITY);
            }
            instance->updateToPercent(0.5f);
            // Seeks outside the usual range: a frame before the first, then a time of a billion.
            instance->updateToFrame(-3.f);
            instance->updateTo(1e9f);
            instance->apply();
            instance->getDuration();
        }
    }
    // Runs even when nothing loaded, so autoreleased objects do not pile up from one input to the
    // next.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
