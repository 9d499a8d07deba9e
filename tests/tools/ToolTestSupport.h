#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/respack/Colour.h"
#include "tools/respack/SdlHandles.h"

namespace tools_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes a text file below the folder, making its folders.
    void write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path m_path;
};

std::vector<uint8_t> readBytes(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);

// Decodes PNG or JPEG bytes to RGBA8888; null when they do not decode.
respack::SurfacePtr decodePicture(const uint8_t* data, std::size_t size);
respack::SurfacePtr decodePicture(const std::vector<uint8_t>& bytes);
respack::Colour pixelAt(SDL_Surface* rgba, int x, int y);

// An Ogg Vorbis file decoded with libvorbisfile; nothing when it does not decode.
struct DecodedSound {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // the first channel
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};
std::optional<DecodedSound> decodeVorbis(const std::vector<uint8_t>& bytes);

// The DejaVu font folder found at configure time.
std::filesystem::path fontDir();

}  // namespace tools_test
