#pragma once

// The two font names of the screens.
class FontConstant {
public:
    // The bitmap font of numbers and captions.
    static constexpr const char* BMFONT_VURUVA_2014 = "Font/VURUVA_2014.fnt";
    // The TrueType font of text labels such as player names.
    static constexpr const char* DEFAULT_TTFONT = "Arial";
};
