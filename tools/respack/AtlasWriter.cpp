#include "tools/respack/AtlasWriter.h"

#include <stdexcept>

#include "tools/respack/PlistWriter.h"

namespace respack {

AtlasWriter::AtlasWriter(const PlaceholderPainter& painter, AtlasPacker packer)
    : m_painter(painter), m_packer(packer) {}

void AtlasWriter::write(const std::string& atlasBase, const std::vector<FrameDef>& frames,
                        PackOutput& out) const {
    std::vector<PackSize> sizes;
    for (const FrameDef& frame : frames)
        sizes.push_back(PackSize{frame.width, frame.height});
    const auto page = m_packer.pack(sizes);
    if (!page) {
        throw std::runtime_error(frames.front().where + ": atlas '" + atlasBase + "': its " +
                                 std::to_string(frames.size()) + " frames do not fit on one " +
                                 std::to_string(AtlasPacker::MAX_PAGE) + " x " +
                                 std::to_string(AtlasPacker::MAX_PAGE) + " page");
    }

    SurfacePtr picture = makeRgbaSurface(page->width, page->height);
    std::vector<PlistFrame> entries;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SurfacePtr art = m_painter.paint(frames[i]);
        SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_NONE);
        const PackRect& rect = page->rects[i];
        SDL_Rect at{rect.x, rect.y, rect.width, rect.height};
        SDL_BlitSurface(art.get(), nullptr, picture.get(), &at);
        entries.push_back(PlistFrame{frames[i].name, rect});
    }

    const std::size_t slash = atlasBase.rfind('/');
    const std::string pageName =
        (slash == std::string::npos ? atlasBase : atlasBase.substr(slash + 1)) + ".png";
    out.write(atlasBase + ".png", encodePng(picture.get()));
    out.write(atlasBase + ".plist", PlistWriter::write(entries, pageName, page->width, page->height));
}

}  // namespace respack
