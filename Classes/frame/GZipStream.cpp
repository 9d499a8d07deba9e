#include "frame/GZipStream.h"

#include <zlib.h>

#include <type_traits>

#include "engine/base/Log.h"

namespace {
constexpr const char* TAG = "GZipStream";

template <class T>
T swapped(T value) {
    using U = std::make_unsigned_t<T>;
    const U raw = static_cast<U>(value);
    if constexpr (sizeof(T) == 1) return value;
    if constexpr (sizeof(T) == 2) return static_cast<T>(EndianUtil::revertEndian16(raw));
    if constexpr (sizeof(T) == 4) return static_cast<T>(EndianUtil::revertEndian32(raw));
    if constexpr (sizeof(T) == 8) return static_cast<T>(EndianUtil::revertEndian64(raw));
}
}  // namespace

std::unique_ptr<GZipStream> GZipStream::open(const std::string& path, int mode, BinaryByteOrder order) {
    gzFile file = gzopen(path.c_str(), mode == GZM_WRITE ? "wb" : "rb");
    if (!file) {
        engine::log(TAG, "%s with error num %d", "Cannot open gzip file", 0);
        return nullptr;
    }
    return std::unique_ptr<GZipStream>(new GZipStream(file, order));
}

GZipStream::~GZipStream() {
    if (m_file) gzclose(static_cast<gzFile>(m_file));
}

bool GZipStream::close() {
    if (!m_file) return false;
    const int result = gzclose(static_cast<gzFile>(m_file));
    m_file = nullptr;
    if (result != Z_OK) {
        engine::log(TAG, "%s with error num %d", "Cannot close gzip file", result);
        return false;
    }
    return true;
}

int GZipStream::getError() const {
    if (!m_file) return 0;
    int error = Z_OK;
    gzerror(static_cast<gzFile>(m_file), &error);
    return error;
}

void GZipStream::logFailure(const char* message) const {
    engine::log(TAG, "%s with error num %d", message, getError());
}

int GZipStream::readData(void* buffer, unsigned count) {
    if (!m_file) return -1;
    const int read = gzread(static_cast<gzFile>(m_file), buffer, count);
    if (read < 0) logFailure("Read gzip failed");
    return read;
}

bool GZipStream::writeData(const void* bytes, unsigned count) {
    if (!m_file) return false;
    if (gzwrite(static_cast<gzFile>(m_file), bytes, count) > 0) return true;
    logFailure("Write gzip failed");
    return false;
}

bool GZipStream::readBytes(void* buffer, unsigned count) {
    return readData(buffer, count) >= 0;
}

bool GZipStream::writeBytes(const void* bytes, unsigned count) {
    return writeData(bytes, count);
}

template <class T>
bool GZipStream::readValue(T& value) {
    T raw{};
    if (readData(&raw, sizeof raw) != static_cast<int>(sizeof raw)) return false;
    value = m_order == EndianUtil::getEndianType() ? raw : swapped(raw);
    return true;
}

template <class T>
bool GZipStream::writeValue(T value) {
    const T raw = m_order == EndianUtil::getEndianType() ? value : swapped(value);
    return writeData(&raw, sizeof raw);
}

bool GZipStream::readByte(uint8_t& value) {
    return readValue(value);
}
bool GZipStream::readShort(int16_t& value) {
    return readValue(value);
}
bool GZipStream::readInt(int32_t& value) {
    return readValue(value);
}
bool GZipStream::readLongLong(int64_t& value) {
    return readValue(value);
}
bool GZipStream::writeByte(uint8_t value) {
    return writeValue(value);
}
bool GZipStream::writeShort(int16_t value) {
    return writeValue(value);
}
bool GZipStream::writeInt(int32_t value) {
    return writeValue(value);
}
bool GZipStream::writeLongLong(int64_t value) {
    return writeValue(value);
}
