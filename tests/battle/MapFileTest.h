#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/TempDir.h"

// An engine with a scratch folder as the only search path, an empty outline cache and the log
// captured, for the map-file readers. Fixtures are written byte by byte in the tests.
class MapFileTest : public testing_support::EngineTest {
public:
    // 32-bit big-endian signed words, as the binary maps hold them.
    static std::vector<uint8_t> words(std::initializer_list<int32_t> values);

protected:
    void SetUp() override;
    void TearDown() override;

    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void writeFile(const std::string& name, const std::string& text) const;

    // Log lines that contain the text.
    int loggedCount(const std::string& text) const;

    testing_support::TempDir m_dir;
    std::vector<std::string> m_log;
};
