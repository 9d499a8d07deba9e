/*
 * Puts files into the pack folder under checked, unique paths. Both write overloads end in
 * writeRaw, which first has claim check and record the path and only then touches the disk, so a
 * refused path leaves no folder or file behind.
 */
#include "tools/respack/PackOutput.h"

#include <fstream>
#include <stdexcept>

namespace respack {

namespace fs = std::filesystem;

PackOutput::PackOutput(fs::path root) : m_root(std::move(root)) {}

bool PackOutput::isPackPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // Runs up to and including size(): for "a/" start reaches 2, the length, so the empty last
    // part is still seen and refused. With < it would pass.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void PackOutput::claim(const std::string& path) {
    if (!isPackPath(path)) throw std::runtime_error("'" + path + "' is not a path inside the pack");
    // The set finds duplicates; m_written keeps the order, which a hash set would lose.
    if (!m_claimed.insert(path).second) {
        throw std::runtime_error("'" + path + "' is made twice: two sources name the same pack file");
    }
    m_written.push_back(path);
}

void PackOutput::writeRaw(const std::string& path, const char* data, std::size_t size) {
    claim(path);
    const fs::path target = m_root / path;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) throw std::runtime_error(target.parent_path().string() + ": " + error.message());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // Closing flushes, so the one check below covers a failed open, write and flush.
    out.close();
    if (!out) throw std::runtime_error(target.string() + ": cannot be written");
}

void PackOutput::write(const std::string& path, const std::vector<uint8_t>& bytes) {
    writeRaw(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void PackOutput::write(const std::string& path, const std::string& text) {
    writeRaw(path, text.data(), text.size());
}

}  // namespace respack
