#pragma once

// The two fonts of the screens.
class FontConstant {
public:
    // Bitmap font of number and caption labels.
    static constexpr const char* BMFONT_VURUVA_2014 = "Font/VURUVA_2014.fnt";
    // TrueType font of text labels such as player names.
    static constexpr const char* DEFAULT_TTFONT = "Arial";
};
