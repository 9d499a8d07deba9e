#pragma once

#include <string>

// Fills the engine's font table from the resource pack's font list, "Font/fonts.json": an object
// of font names to pack paths, e.g. {"Arial": "Font/DejaVuSans.ttf"}.
class FontTableLoader {
public:
    static constexpr const char* FONT_LIST = "Font/fonts.json";

    // Registers every name of the list; false (logged) when the list is missing or malformed, or
    // holds an entry that is not a name and a path.
    static bool load();
    // The same from the list's text.
    static bool loadText(const std::string& text);
};
