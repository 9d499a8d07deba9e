#include "frame/BinaryUtils.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "frame/EndianUtil.h"

namespace {
// The inclusive range first..last as a mask, or 0 when it is not a range of 0..63.
uint64_t rangeMask(int first, int last) {
    if (first < 0 || last > 63 || last < first) return 0;
    const int width = last - first + 1;
    const uint64_t low = width == 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
    return low << first;
}

template <class T>
T toBigEndian(T value) {
    if (!EndianUtil::isLittleEndian()) return value;
    if constexpr (sizeof(T) == 2) return EndianUtil::revertEndian16(value);
    if constexpr (sizeof(T) == 4) return EndianUtil::revertEndian32(value);
    if constexpr (sizeof(T) == 8) return EndianUtil::revertEndian64(value);
}

template <class Signed, class Unsigned>
int writeBig(uint8_t* buffer, int offset, Signed value) {
    const Unsigned raw = toBigEndian(static_cast<Unsigned>(value));
    std::memcpy(buffer + offset, &raw, sizeof raw);
    return static_cast<int>(sizeof raw);
}

template <class Signed, class Unsigned>
int readBig(const uint8_t* buffer, int offset, Signed& out) {
    Unsigned raw = 0;
    std::memcpy(&raw, buffer + offset, sizeof raw);
    out = static_cast<Signed>(toBigEndian(raw));
    return static_cast<int>(sizeof raw);
}
}  // namespace

void arrayCopy(uint8_t* dst, const uint8_t* src, std::size_t length) {
    if (length) std::memmove(dst, src, length);
}

int arraySearch(const int* values, int value, int n) {
    for (int i = 0; i < n; ++i)
        if (values[i] == value) return i;
    return -1;
}

void setBit(int64_t& target, int64_t value, int first, int last) {
    const uint64_t mask = rangeMask(first, last);
    if (value == 0 || mask == 0) return;
    target = static_cast<int64_t>(static_cast<uint64_t>(target) |
                                  ((static_cast<uint64_t>(value) << first) & mask));
}

int64_t getBit(int64_t value, int first, int last) {
    const uint64_t mask = rangeMask(first, last);
    if (value == 0 || mask == 0) return 0;
    return static_cast<int64_t>((static_cast<uint64_t>(value) & mask) >> first);
}

int writeString(uint8_t* buffer, int offset, const void* bytes, int n) {
    if (n > 0) std::memcpy(buffer + offset, bytes, static_cast<std::size_t>(n));
    return n;
}

int readString(const uint8_t* buffer, int offset, void* out, int n) {
    if (n > 0) std::memcpy(out, buffer + offset, static_cast<std::size_t>(n));
    return n;
}

int writeChar(uint8_t* buffer, int offset, char value) {
    buffer[offset] = static_cast<uint8_t>(value);
    return 1;
}

int readChar(const uint8_t* buffer, int offset, char& out) {
    out = static_cast<char>(buffer[offset]);
    return 1;
}

int writeInt16(uint8_t* buffer, int offset, int16_t value) {
    return writeBig<int16_t, uint16_t>(buffer, offset, value);
}
int writeInt32(uint8_t* buffer, int offset, int32_t value) {
    return writeBig<int32_t, uint32_t>(buffer, offset, value);
}
int writeInt64(uint8_t* buffer, int offset, int64_t value) {
    return writeBig<int64_t, uint64_t>(buffer, offset, value);
}
int readInt16(const uint8_t* buffer, int offset, int16_t& out) {
    return readBig<int16_t, uint16_t>(buffer, offset, out);
}
int readInt32(const uint8_t* buffer, int offset, int32_t& out) {
    return readBig<int32_t, uint32_t>(buffer, offset, out);
}
int readInt64(const uint8_t* buffer, int offset, int64_t& out) {
    return readBig<int64_t, uint64_t>(buffer, offset, out);
}

int gunzip(const uint8_t* data, std::size_t length, std::vector<uint8_t>& out) {
    constexpr std::size_t STEP = 4096;
    out.clear();
    z_stream stream{};
    int status = inflateInit2(&stream, 15 + 32);  // 32: detect a zlib or gzip header
    if (status != Z_OK) return status;
    std::vector<uint8_t> buffer(std::max<std::size_t>(length * 4, STEP));
    std::size_t produced = 0;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(length);
    do {
        if (buffer.size() - produced < STEP) buffer.resize(std::max(produced + STEP, buffer.size() * 2));
        stream.next_out = buffer.data() + produced;
        stream.avail_out = static_cast<uInt>(STEP);
        status = inflate(&stream, Z_NO_FLUSH);
        produced += STEP - stream.avail_out;
        if (status == Z_NEED_DICT) status = Z_DATA_ERROR;
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&stream);
            return status == Z_BUF_ERROR ? Z_DATA_ERROR : status;  // no progress: the input is cut short
        }
    } while (status != Z_STREAM_END);
    inflateEnd(&stream);
    buffer.resize(produced);
    out.swap(buffer);
    return Z_OK;
}
