#pragma once

#include <string>
#include <vector>

#include "tools/respack/AtlasPacker.h"
#include "tools/respack/FrameCatalogue.h"
#include "tools/respack/PackOutput.h"
#include "tools/respack/PlaceholderPainter.h"
#include "tools/respack/SdlHandles.h"

namespace respack {

// A picture painted elsewhere that goes on an atlas page under its frame name.
struct NamedPicture {
    std::string name;
    SurfacePtr picture;  // RGBA8888
};

// Writes one atlas: its frames painted on one page "<base>.png" and its "<base>.plist".
class AtlasWriter {
public:
    AtlasWriter(const PlaceholderPainter& painter, AtlasPacker packer = AtlasPacker());

    // Throws, naming the atlas and the line of its first frame, when the frames do not fit a page.
    void write(const std::string& atlasBase, const std::vector<FrameDef>& frames, PackOutput& out) const;

    // The same for pictures painted already, copied as they are; `where` names their source in
    // the error.
    static void writePictures(const std::string& atlasBase, const std::vector<NamedPicture>& pictures,
                              const std::string& where, PackOutput& out,
                              const AtlasPacker& packer = AtlasPacker());

private:
    const PlaceholderPainter& m_painter;
    AtlasPacker m_packer;
};

}  // namespace respack
