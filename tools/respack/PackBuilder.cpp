/*
 * Turns a source folder into a finished pack: parse everything, write everything, then clean up
 * after the previous run. A single PackOutput takes the files, and its list of written paths ties
 * the steps together: it stops a TrueType file being copied twice, tells removeStale what is
 * current, becomes the new stamp file and is the result. removeStale has to run between the last
 * write and the rewriting of the stamp, because it needs the full new list and the old stamp.
 */
#include "tools/respack/PackBuilder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/respack/AtlasWriter.h"
#include "tools/respack/BitmapFontBuilder.h"
#include "tools/respack/Colour.h"
#include "tools/respack/FileCopier.h"
#include "tools/respack/FontCatalogue.h"
#include "tools/respack/FrameCatalogue.h"
#include "tools/respack/PackOutput.h"
#include "tools/respack/PackedPictureWriter.h"
#include "tools/respack/PlaceholderPainter.h"
#include "tools/respack/SceneCatalogue.h"
#include "tools/respack/SceneWriter.h"
#include "tools/respack/SoundCatalogue.h"
#include "tools/respack/SoundSynth.h"
#include "tools/respack/SourceReader.h"
#include "tools/respack/TuningDataWriter.h"
#include "tools/respack/VorbisWriter.h"
#include "tools/respack/ZombieCatalogue.h"
#include "tools/respack/ZombieFigurePainter.h"
#include "tools/respack/ZombieWriter.h"

namespace respack {

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

PackBuilder::PackBuilder(PackOptions options) : m_options(std::move(options)) {}

std::vector<std::string> PackBuilder::run() const {
    const fs::path& source = m_options.sourceDir;
    if (!fs::is_directory(source)) throw std::runtime_error(source.string() + ": no such source folder");
    const auto sounds = SoundCatalogue::parse(SourceReader::read(source / "sounds.txt"));
    const auto fonts = FontCatalogue::parse(SourceReader::read(source / "fonts.txt"));
    const auto frames = FrameCatalogue::parse(SourceReader::read(source / "frames.txt"));
    const auto zombies = ZombieCatalogue::parse(SourceReader::read(source / "zombies.txt"));
    const auto scenes = SceneCatalogue::parse(SourceReader::read(source / "scenes.txt"));
    // Checked here and not in the write loop below, so a folder that is refused stops the run
    // while the pack is still untouched. The tuning data is built early for the same reason and
    // written near the end.
    for (const ZombieFolderDef& folder : zombies)
        ZombieFigurePainter::check(folder);
    const auto tuningData = TuningDataWriter::build(source);

    PackOutput out(m_options.outDir);
    // The encoder's last argument comes from the pack path alone, so adding or reordering sounds
    // does not change it for the others.
    for (const SoundDef& sound : sounds) {
        out.write(sound.path, VorbisWriter::encode(SoundSynth::render(sound), SoundSynth::SAMPLE_RATE,
                                                   stableHash(sound.path)));
    }

    for (const BitmapFontDef& font : fonts.bitmaps) {
        BitmapFontBuilder::build(font, m_options.fontDir / font.ttfFile, out);
    }
    if (!fonts.trueTypes.empty()) {
        // An ordered object keeps the names in catalogue order; the plain json type would sort
        // them by key.
        nlohmann::ordered_json table = nlohmann::ordered_json::object();
        for (const TrueTypeFontDef& font : fonts.trueTypes) {
            const fs::path file = m_options.fontDir / font.ttfFile;
            if (!fs::is_regular_file(file))
                throw std::runtime_error(font.where + ": no font file " + file.string());
            // The same file may serve several names; copy it once.
            if (std::find(out.written().begin(), out.written().end(), font.packPath) == out.written().end()) {
                // A second write of the same path would make PackOutput throw. Two names sharing
                // one packPath give one file and two table entries.
                out.write(font.packPath, readBytes(file));
            }
            table[font.name] = font.packPath;
        }
        out.write(FontCatalogue::FONT_TABLE, table.dump(2) + "\n");
    }

    // The placeholder font is opened only when there are frames to paint.
    if (!frames.empty()) {
        const PlaceholderPainter painter(m_options.fontDir / PLACEHOLDER_FONT);
        std::vector<std::string> atlasOrder;
        std::map<std::string, std::vector<FrameDef>> atlases;
        for (const FrameDef& frame : frames) {
            if (frame.standalone()) {
                SurfacePtr picture = painter.paint(frame);
                if (frame.packed())
                    out.write(frame.standalonePath(), PackedPictureWriter::encode(picture.get()));
                else if (frame.jpeg())
                    out.write(frame.standalonePath(), encodeJpeg(picture.get(), JPEG_QUALITY));
                else
                    out.write(frame.standalonePath(), encodePng(picture.get()));
            } else {
                auto& list = atlases[frame.atlas];
                // The lookup above has just made the list if it was missing, so an empty one means
                // the first frame of this atlas. The map sorts by name; atlasOrder keeps the order
                // of the catalogue.
                if (list.empty()) atlasOrder.push_back(frame.atlas);
                list.push_back(frame);
            }
        }
        const AtlasWriter writer(painter);
        for (const std::string& atlas : atlasOrder)
            writer.write(atlas, atlases[atlas], out);
    }

    for (const ZombieFolderDef& folder : zombies)
        ZombieWriter::write(folder, out);
    for (const SceneDef& scene : scenes)
        SceneWriter::write(scene, out);

    FileCopier::copyTree(source / "files", out);
    // The game reads its settings from the pack.
    if (fs::is_regular_file(source / TuningDataWriter::SETTINGS_FILE))
        out.write(TuningDataWriter::SETTINGS_FILE, readBytes(source / TuningDataWriter::SETTINGS_FILE));
    for (const auto& [path, bytes] : tuningData)
        out.write(path, bytes);
    // The local game server's first world travels with the pack, for the runner to seed from.
    if (fs::is_regular_file(source / LOCAL_SERVER_WORLD))
        out.write(LOCAL_SERVER_WORLD, readBytes(source / LOCAL_SERVER_WORLD));

    // A run that threw earlier never gets here, so it deletes nothing and leaves the old stamp in
    // place.
    removeStale(out.written());
    if (!m_options.stampFile.empty()) {
        std::vector<std::string> sorted = out.written();
        std::sort(sorted.begin(), sorted.end());
        std::ostringstream list;
        for (const std::string& path : sorted)
            list << path << "\n";
        std::ofstream stamp(m_options.stampFile, std::ios::binary | std::ios::trunc);
        stamp << list.str();
        // Closing flushes the buffer, so the check below also sees a write that fails late.
        stamp.close();
        if (!stamp) throw std::runtime_error(m_options.stampFile.string() + ": cannot be written");
    }
    return out.written();
}

// If the old stamp lists a.png and b.png and this run wrote only b.png, a.png is deleted. Files
// that the stamp does not name, such as ones put there by hand, are left alone.
void PackBuilder::removeStale(const std::vector<std::string>& written) const {
    if (m_options.stampFile.empty()) return;
    std::ifstream previous(m_options.stampFile);
    if (!previous) return;
    const std::set<std::string> current(written.begin(), written.end());
    std::string path;
    while (std::getline(previous, path)) {
        // The stamp is a plain text file: a line such as ../x, which would name something outside
        // the pack, is skipped.
        if (current.count(path) || !PackOutput::isPackPath(path)) continue;
        fs::path file = m_options.outDir / path;
        std::error_code ignored;
        // A file that is already gone is no error. After ui/old/a.png the loop tries ui/old, then
        // ui, and stops at the first folder that still holds something; is_empty gives false on an
        // error, which ends the loop too.
        fs::remove(file, ignored);
        // Folders left empty go too, up to the pack's root.
        for (fs::path folder = file.parent_path();
             folder != m_options.outDir && fs::is_empty(folder, ignored); folder = folder.parent_path()) {
            if (!fs::remove(folder, ignored)) break;
        }
    }
}

}  // namespace respack
