/*
 * Puts SDL and SDL_ttf resources into owning handles, turns their failures into exceptions and
 * encodes surfaces to PNG or JPEG bytes. SDL_image writes to an SDL_RWops, so encodeToMemory
 * builds one whose callbacks share a VectorStream: the target vector and the current position. The
 * encoder closes that stream itself, which frees the SDL_RWops but leaves the vector to be
 * returned.
 */
#include "tools/respack/SdlHandles.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace respack {

TtfLibrary::TtfLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

// A constructor that throws leaves no object to destroy, so this runs only after a TTF_Init that
// succeeded.
TtfLibrary::~TtfLibrary() {
    TTF_Quit();
}

SurfacePtr makeRgbaSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

FontPtr openFont(const std::filesystem::path& file, int size) {
    FontPtr font(TTF_OpenFont(file.string().c_str(), size));
    if (!font) throw std::runtime_error(file.string() + ": cannot open the font: " + TTF_GetError());
    return font;
}

namespace {

// An SDL_RWops that appends to a byte vector, for the encoders of SDL_image.
struct VectorStream {
    // Not owned; points at the local vector in encodeToMemory.
    std::vector<uint8_t>* bytes;
    std::size_t position;
};

Sint64 streamSize(SDL_RWops* ops) {
    return static_cast<Sint64>(static_cast<VectorStream*>(ops->hidden.unknown.data1)->bytes->size());
}

// May move past the end without growing the vector; the next write does that. SDL_SetError returns
// -1, the result SDL expects for a failed seek.
Sint64 streamSeek(SDL_RWops* ops, Sint64 offset, int whence) {
    auto* stream = static_cast<VectorStream*>(ops->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(stream->position)
                                          : static_cast<Sint64>(stream->bytes->size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    stream->position = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(stream->position);
}

// The stream is for writing only, so a read delivers nothing.
size_t streamRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t streamWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    auto* stream = static_cast<VectorStream*>(ops->hidden.unknown.data1);
    const std::size_t length = size * count;
    // Grows only by what is missing, since an encoder may seek back and overwrite. With 100 bytes,
    // position 90 and 20 bytes to write, the size becomes 110: ten bytes replaced, ten added.
    if (stream->bytes->size() < stream->position + length) stream->bytes->resize(stream->position + length);
    std::memcpy(stream->bytes->data() + stream->position, data, length);
    stream->position += length;
    return count;
}

int streamClose(SDL_RWops* ops) {
    SDL_FreeRW(ops);
    return 0;
}

template <typename Encode>
std::vector<uint8_t> encodeToMemory(const char* what, Encode encode) {
    std::vector<uint8_t> bytes;
    VectorStream stream{&bytes, 0};
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) throw std::runtime_error(std::string("cannot allocate a stream: ") + SDL_GetError());
    ops->size = streamSize;
    ops->seek = streamSeek;
    ops->read = streamRead;
    ops->write = streamWrite;
    ops->close = streamClose;
    // The callbacks find their state through this pointer, so stream and bytes must outlive the
    // encode call.
    ops->hidden.unknown.data1 = &stream;
    if (encode(ops) != 0)
        throw std::runtime_error(std::string("cannot encode ") + what + ": " + IMG_GetError());
    return bytes;
}

}  // namespace

std::vector<uint8_t> encodePng(SDL_Surface* surface) {
    // The 1 tells SDL_image to close the stream when it is done, so ops must not be used after
    // this call.
    return encodeToMemory("a PNG", [surface](SDL_RWops* ops) { return IMG_SavePNG_RW(surface, ops, 1); });
}

std::vector<uint8_t> encodeJpeg(SDL_Surface* surface, int quality) {
    return encodeToMemory(
        "a JPEG", [surface, quality](SDL_RWops* ops) { return IMG_SaveJPG_RW(surface, ops, 1, quality); });
}

}  // namespace respack
