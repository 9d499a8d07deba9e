#pragma once

#include <string>
#include <vector>

#include "tools/respack/AtlasPacker.h"

namespace respack {

struct PlistFrame {
    std::string name;
    PackRect rect;
};

// The XML property list of an atlas page, as texture packers write it (format 2): per frame its
// rectangle on the page, no trimming, no rotation.
class PlistWriter {
public:
    // `textureFileName` is the page picture's name relative to the plist's folder.
    static std::string write(const std::vector<PlistFrame>& frames, const std::string& textureFileName,
                             int pageWidth, int pageHeight);
};

}  // namespace respack
