#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One preloaded effect: the whole file's bytes, queued as they are.
class ResourceBuffer {
public:
    explicit ResourceBuffer(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    const uint8_t* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::vector<uint8_t> m_bytes;
};
