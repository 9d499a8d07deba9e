#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace respack {

struct PackOptions {
    std::filesystem::path sourceDir;  // resources/: the catalogues and files/
    std::filesystem::path outDir;     // the pack
    std::filesystem::path fontDir;    // where the TrueType sources live
    // The list of files made by the last run; files it lists that this run no longer makes are
    // removed from the pack. Empty: no list, nothing removed.
    std::filesystem::path stampFile;
};

// Builds the whole pack from the sources: sounds.txt, fonts.txt, frames.txt, zombies.txt (the
// zombie atlases and outlines), scenes.txt (the scene pictures and their maps), the files/ tree,
// settings.json, the tuning data under data/ (see TuningDataWriter) and the local game server's
// first world (localserver/world.json, copied as it is).
// Every catalogue is read before anything is written, so a bad line leaves the pack as it was.
class PackBuilder {
public:
    static constexpr const char* PLACEHOLDER_FONT = "DejaVuSans.ttf";
    static constexpr int JPEG_QUALITY = 90;
    static constexpr const char* LOCAL_SERVER_WORLD = "localserver/world.json";

    explicit PackBuilder(PackOptions options);

    // Throws SourceError for a bad catalogue line, std::runtime_error for anything else.
    // Returns the pack paths written.
    std::vector<std::string> run() const;

private:
    void removeStale(const std::vector<std::string>& written) const;

    PackOptions m_options;
};

}  // namespace respack
