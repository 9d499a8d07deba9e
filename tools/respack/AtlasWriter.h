#pragma once

#include <string>
#include <vector>

#include "tools/respack/AtlasPacker.h"
#include "tools/respack/FrameCatalogue.h"
#include "tools/respack/PackOutput.h"
#include "tools/respack/PlaceholderPainter.h"

namespace respack {

// Writes one atlas: its frames painted on one page "<base>.png" and its "<base>.plist".
class AtlasWriter {
public:
    AtlasWriter(const PlaceholderPainter& painter, AtlasPacker packer = AtlasPacker());

    // Throws, naming the atlas and the line of its first frame, when the frames do not fit a page.
    void write(const std::string& atlasBase, const std::vector<FrameDef>& frames, PackOutput& out) const;

private:
    const PlaceholderPainter& m_painter;
    AtlasPacker m_packer;
};

}  // namespace respack
