/*
 * Gives the tool tests scratch folders, whole-file reads, and picture and sound decoders built on
 * SDL_image and libvorbisfile. Sound is decoded from memory: the callbacks share one MemoryFile,
 * whose position moves as the library reads and seeks. Data that does not decode gives an empty
 * result, whereas a file that cannot be opened throws.
 */
#include "ToolTestSupport.h"

#include <SDL_image.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

namespace tools_test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> s_counter{0};
    // The process id keeps parallel test processes apart, and the counter keeps folders within one
    // process apart.
    m_path = fs::temp_directory_path() /
             ("respack_test_" + std::to_string(::getpid()) + "_" + std::to_string(s_counter++));
    // Process ids are reused, so a killed run may have left a folder of this name behind.
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the test program.
    fs::remove_all(m_path, ignored);
}

void TempDir::write(const std::string& relative, const std::string& text) const {
    const fs::path file = m_path / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of this statement, so the file can be
    // read as soon as write returns.
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string readText(const fs::path& path) {
    const auto bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

respack::SurfacePtr decodePicture(const uint8_t* data, std::size_t size) {
    SDL_RWops* ops = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close ops whether or not decoding succeeds, so it is not closed here.
    respack::SurfacePtr decoded(IMG_Load_RW(ops, 1));
    if (!decoded) return nullptr;
    // RGBA32 means the bytes R, G, B, A in memory order on either endianness, which is what
    // pixelAt reads.
    return respack::SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

respack::SurfacePtr decodePicture(const std::vector<uint8_t>& bytes) {
    return decodePicture(bytes.data(), bytes.size());
}

respack::Colour pixelAt(SDL_Surface* rgba, int x, int y) {
    // Rows are pitch bytes apart, which may be more than 4 times the width. The surface must have
    // 4 bytes a pixel and contain (x, y).
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
    return respack::Colour{p[0], p[1], p[2], p[3]};
}

namespace {

// Borrows the caller's bytes. The position stays between 0 and the size, so the subtraction in
// memoryRead cannot wrap.
struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    std::size_t position;
};

size_t memoryRead(void* into, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    // With 10 bytes left, a request for 4096 copies 10 and the next one copies 0, which means end
    // of file.
    const std::size_t length = std::min(size * count, file->bytes->size() - file->position);
    std::memcpy(into, file->bytes->data() + file->position, length);
    file->position += length;
    return size ? length / size : 0;
}

int memorySeek(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file->position)
                                                  : static_cast<ogg_int64_t>(file->bytes->size());
    // The position just past the last byte is allowed: libvorbisfile seeks to the end to learn the
    // length.
    if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(file->bytes->size())) return -1;
    file->position = static_cast<std::size_t>(base + offset);
    return 0;
}

long memoryTell(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->position);
}

}  // namespace

std::optional<DecodedSound> decodeVorbis(const std::vector<uint8_t>& bytes) {
    MemoryFile file{&bytes, 0};
    OggVorbis_File vorbis;
    // There is no close callback, as the bytes belong to the caller.
    const ov_callbacks callbacks{memoryRead, memorySeek, nullptr, memoryTell};
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) return std::nullopt;
    DecodedSound sound;
    const vorbis_info* info = ov_info(&vorbis, -1);
    sound.channels = info->channels;
    sound.rate = info->rate;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // The count is in samples per channel. The buffers belong to the decoder and last only
        // until the next call, so the samples are copied at once.
        const long count = ov_read_float(&vorbis, &pcm, 4096, &section);
        // A negative count is a gap or damaged data; the whole decode then fails rather than
        // returning a shortened sound.
        if (count < 0) {
            ov_clear(&vorbis);
            return std::nullopt;
        }
        if (count == 0) break;
        sound.samples.insert(sound.samples.end(), pcm[0], pcm[0] + count);
    }
    ov_clear(&vorbis);
    return sound;
}

fs::path fontDir() {
    return BC_FONT_DIR;
}

}  // namespace tools_test
