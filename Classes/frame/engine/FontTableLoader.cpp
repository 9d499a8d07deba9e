/*
 * Turns the pack's JSON list into registrations in the engine's font table. load() finds and reads
 * the file, then loadText() parses it and checks each entry on its own.
 */
#include "frame/engine/FontTableLoader.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/files/BoundedJson.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/FontTable.h"

namespace {
constexpr const char* TAG = "fonts";
}  // namespace

bool FontTableLoader::load() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(FONT_LIST);
    if (!files->isFileExist(path)) {
        engine::log(TAG, "no %s in the resource pack; every font name takes the default font", FONT_LIST);
        return false;
    }
    return loadText(files->getStringFromFile(path));
}

bool FontTableLoader::loadText(const std::string& text) {
    const auto root = engine::parseBoundedJson<nlohmann::json>(text);
    // An array must be refused here, because items() would walk it too and give the indices "0",
    // "1" as font names.
    if (root.is_discarded() || !root.is_object()) {
        engine::log(TAG, "%s is not a JSON object of font names; no font is registered", FONT_LIST);
        return false;
    }
    bool ok = true;
    for (const auto& [name, path] : root.items()) {
        if (!path.is_string() || path.get<std::string>().empty()) {
            engine::log(TAG, "%s: font \"%s\" has no path; it takes the default font", FONT_LIST,
                        name.c_str());
            // A bad entry does not stop the loop: {"A": 5, "B": "b.ttf"} still registers B, and
            // the result is false.
            ok = false;
            continue;
        }
        engine::FontTable::getInstance()->registerFont(name, path.get<std::string>());
    }
    return ok;
}
