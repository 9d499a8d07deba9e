#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace respack {

// The pack folder being written: every file goes through here, so the run knows what it made and
// two sources can never write the same file.
class PackOutput {
public:
    explicit PackOutput(std::filesystem::path root);

    // A path inside the pack: relative, '/'-separated, without empty, "." or ".." parts.
    static bool isPackPath(const std::string& path);

    // Writes the file below the root, making its folders. Throws for a path outside the pack, a
    // path already written in this run, or a write error.
    void write(const std::string& path, const std::vector<uint8_t>& bytes);
    void write(const std::string& path, const std::string& text);

    const std::filesystem::path& root() const { return m_root; }
    // The pack paths written so far, in order.
    const std::vector<std::string>& written() const { return m_written; }

private:
    void claim(const std::string& path);
    void writeRaw(const std::string& path, const char* data, std::size_t size);

    std::filesystem::path m_root;
    std::vector<std::string> m_written;
    std::unordered_set<std::string> m_claimed;
};

}  // namespace respack
