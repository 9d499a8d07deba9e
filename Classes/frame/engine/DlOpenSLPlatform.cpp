/*
 * Backs the OpenSL platform interface with the dynamic loader and the engine's file access. A
 * library can be opened and probed, but createEngine returns false on every path.
 */
#include "frame/engine/DlOpenSLPlatform.h"

#include <dlfcn.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace {
constexpr const char* TAG = "OPENSL_ENGINE";
}  // namespace

OpenSLPlatform::LibraryHandle DlOpenSLPlatform::openLibrary(const std::string& name, std::string& error) {
    // RTLD_NOW resolves the library's undefined symbols at once, so a failure shows up here and
    // not at a later call.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Read once and kept, because dlerror clears the error and a second call would return
        // null.
        const char* text = dlerror();
        error = text ? text : "unknown loader error";
    }
    return handle;
}

void DlOpenSLPlatform::closeLibrary(LibraryHandle library) {
    if (library) dlclose(library);
}

bool DlOpenSLPlatform::createEngine(LibraryHandle library) {
    if (!library || !dlsym(library, "slCreateEngine")) {
        engine::log(TAG, "the library has no slCreateEngine");
        return false;
    }
    engine::log(TAG, "no OpenSL ES bindings in this build; effects stay with the default player");
    return false;
}

bool DlOpenSLPlatform::readAsset(const std::string& path, std::vector<uint8_t>& out) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    // On a missing file `out` is left untouched.
    if (!files->isFileExist(full)) return false;
    files->getFileData(full, out);
    return true;
}
