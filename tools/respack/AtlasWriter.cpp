/*
 * Puts a set of pictures on one sheet and writes the sheet as a PNG with a plist that records
 * where each picture lies. The write method paints the catalogue frames and passes them to the
 * static writePictures, which also serves pictures painted elsewhere. Sizes, packed rectangles and
 * plist entries are matched by index alone, so their order must not change between the steps.
 */
#include "tools/respack/AtlasWriter.h"

#include <stdexcept>

#include "tools/respack/PlistWriter.h"

namespace respack {

// Only a reference to the painter is kept, so the painter must outlive this writer.
AtlasWriter::AtlasWriter(const PlaceholderPainter& painter, AtlasPacker packer)
    : m_painter(painter), m_packer(packer) {}

void AtlasWriter::write(const std::string& atlasBase, const std::vector<FrameDef>& frames,
                        PackOutput& out) const {
    std::vector<NamedPicture> pictures;
    for (const FrameDef& frame : frames)
        pictures.push_back(NamedPicture{frame.name, m_painter.paint(frame)});
    // The list must not be empty, because its first frame supplies the source line for the error.
    writePictures(atlasBase, pictures, frames.front().where, out, m_packer);
}

void AtlasWriter::writePictures(const std::string& atlasBase, const std::vector<NamedPicture>& pictures,
                                const std::string& where, PackOutput& out, const AtlasPacker& packer) {
    std::vector<PackSize> sizes;
    for (const NamedPicture& picture : pictures)
        sizes.push_back(PackSize{picture.picture->w, picture.picture->h});
    const auto page = packer.pack(sizes);
    if (!page) {
        throw std::runtime_error(where + ": atlas '" + atlasBase + "': its " +
                                 std::to_string(pictures.size()) + " frames do not fit on one " +
                                 std::to_string(AtlasPacker::MAX_PAGE) + " x " +
                                 std::to_string(AtlasPacker::MAX_PAGE) + " page");
    }

    SurfacePtr sheet = makeRgbaSurface(page->width, page->height);
    std::vector<PlistFrame> entries;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SDL_Surface* art = pictures[i].picture.get();
        // Without blending the blit copies alpha as it is, so half-transparent pixels reach the
        // sheet unchanged.
        SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_NONE);
        const PackRect& rect = page->rects[i];
        SDL_Rect at{rect.x, rect.y, rect.width, rect.height};
        SDL_BlitSurface(art, nullptr, sheet.get(), &at);
        entries.push_back(PlistFrame{pictures[i].name, rect});
    }

    // The plist names its picture without the folder: base "ui/menu" writes "ui/menu.png" but
    // records "menu.png".
    const std::size_t slash = atlasBase.rfind('/');
    const std::string pageName =
        (slash == std::string::npos ? atlasBase : atlasBase.substr(slash + 1)) + ".png";
    out.write(atlasBase + ".png", encodePng(sheet.get()));
    out.write(atlasBase + ".plist", PlistWriter::write(entries, pageName, page->width, page->height));
}

}  // namespace respack
