#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/EndianUtil.h"

enum GZipMode {
    GZM_READ = 0,  // any value other than GZM_WRITE reads
    GZM_WRITE = 1,
};

// One open gzip file (zlib's gz-file interface) with typed reads and writes. Multi-byte values
// are stored in the stream's byte order and swapped on their way when the host's differs.
// Failures of zlib are logged as "<message> with error num <zlib error>"; the result (null, false
// or -1) tells the caller.
class GZipStream {
public:
    // Opens the file "wb" (zlib's default level) for GZM_WRITE, else "rb"; null when it cannot be
    // opened. Reading goes through zlib, which also reads a file that is not gzip as it is.
    static std::unique_ptr<GZipStream> open(const std::string& path, int mode, BinaryByteOrder order);
    ~GZipStream();  // closes the file when `close` was not called
    GZipStream(const GZipStream&) = delete;
    GZipStream& operator=(const GZipStream&) = delete;

    // True when the file was closed cleanly (for a written file: everything reached it).
    bool close();

    // What zlib's read returns: the bytes read, 0 at the end, -1 on an error.
    int readData(void* buffer, unsigned count);
    // True when zlib wrote anything.
    bool writeData(const void* bytes, unsigned count);
    // True unless the read failed.
    bool readBytes(void* buffer, unsigned count);
    bool writeBytes(const void* bytes, unsigned count);

    // True only when the whole value was read.
    bool readByte(uint8_t& value);
    bool readShort(int16_t& value);
    bool readInt(int32_t& value);
    bool readLongLong(int64_t& value);
    bool writeByte(uint8_t value);
    bool writeShort(int16_t value);
    bool writeInt(int32_t value);
    bool writeLongLong(int64_t value);

    // zlib's error number for the file (0 when none).
    int getError() const;

private:
    GZipStream(void* file, BinaryByteOrder order) : m_file(file), m_order(order) {}
    template <class T>
    bool readValue(T& value);
    template <class T>
    bool writeValue(T value);
    void logFailure(const char* message) const;

    void* m_file;  // gzFile
    BinaryByteOrder m_order;
};
