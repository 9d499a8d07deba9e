#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Byte and bit helpers of the battle-report format: big-endian values at byte offsets of a
// buffer, and bit fields of 64-bit stamps. Each write and read returns the number of bytes it
// covered; the caller provides a buffer large enough.

void arrayCopy(uint8_t* dst, const uint8_t* src, std::size_t length);
// The index of the first value equal to `value` among the first n, or -1.
int arraySearch(const int* values, int value, int n);

// target |= (value << first) masked to the inclusive bit range first..last (bit 0 is the least
// significant); the range is not cleared first. A value of 0, last < first or a range outside
// 0..63 changes nothing.
void setBit(int64_t& target, int64_t value, int first, int last);
// (value masked to first..last) >> first; 0 for a value of 0, last < first or a bad range.
int64_t getBit(int64_t value, int first, int last);

int writeString(uint8_t* buffer, int offset, const void* bytes, int n);
int readString(const uint8_t* buffer, int offset, void* out, int n);
int writeChar(uint8_t* buffer, int offset, char value);
int readChar(const uint8_t* buffer, int offset, char& out);
int writeInt16(uint8_t* buffer, int offset, int16_t value);
int writeInt32(uint8_t* buffer, int offset, int32_t value);
int writeInt64(uint8_t* buffer, int offset, int64_t value);
int readInt16(const uint8_t* buffer, int offset, int16_t& out);
int readInt32(const uint8_t* buffer, int offset, int32_t& out);
int readInt64(const uint8_t* buffer, int offset, int64_t& out);

// Inflates zlib or gzip data (the header tells which). Returns 0 (Z_OK) with the bytes in `out`,
// or the decompressor's error with `out` empty.
int gunzip(const uint8_t* data, std::size_t length, std::vector<uint8_t>& out);
