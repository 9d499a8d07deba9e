#pragma once

#include <cstdint>
#include <vector>

namespace respack {

// Encodes mono samples as an Ogg Vorbis file. The stream serial is given so the bytes depend only
// on the input.
class VorbisWriter {
public:
    static std::vector<uint8_t> encode(const std::vector<float>& samples, int sampleRate, uint32_t serial,
                                       float quality = 0.3f);
};

}  // namespace respack
