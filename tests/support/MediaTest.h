#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace media_test {

using TempDir = testing_support::TempDir;

// RGBA8888 pixels, rows from the top.
using Pixels = std::vector<uint8_t>;

// `w` x `h` pixels of one colour.
Pixels solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

// Pictures written with SDL_image; `withAlpha` false writes 24-bit RGB. False when writing fails.
bool writePng(const std::string& path, int w, int h, const Pixels& rgba, bool withAlpha = true);
bool writeJpeg(const std::string& path, int w, int h, const Pixels& rgba, int quality = 95);
bool writeText(const std::string& path, const std::string& text);

// The committed fixtures of the engine tests.
std::string fixturePath(const std::string& name);

// EngineTest with a scratch folder as the only search path, empty texture and frame caches, no
// fallback loader, and every log line captured.
class MediaTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The log lines (tag: message) since the test began or since the last `clearLog`.
    const std::vector<std::string>& logLines() const { return m_log; }
    void clearLog() { m_log.clear(); }

    TempDir m_dir;
    std::vector<std::string> m_log;
};

}  // namespace media_test
