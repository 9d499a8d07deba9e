/*
 * Silences the log and gives fuzz targets a scratch folder with helpers to write, read and delete
 * files. The folder is made on the first call of scratchDir and kept for the whole process. The
 * read and write helpers take full paths, while removeScratchFiles takes only the start of a name.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"

namespace fuzz_support {

void quietLogs() {
    engine::setLogSink([](const char*, const std::string&) {});
}

const std::string& scratchDir() {
    // Never destroyed: the exit handler that removes the folder runs after static destructors.
    static const std::string* s_dir = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/bc-fuzz-XXXXXX";
        // mkdtemp writes the chosen name over the six X in place, so the pattern has to be a
        // writable string.
        if (!::mkdtemp(pattern.data())) std::abort();
        auto* dir = new std::string(pattern + "/");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDir(), ignored);
        });
        return dir;
    }();
    return *s_dir;
}

void writeFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void writeFile(const std::string& path, const std::string& text) {
    writeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void removeScratchFiles(const std::string& prefix) {
    std::error_code error;
    // rfind with position 0 can match only at the start of the name. If the folder cannot be
    // listed, the error code form gives an empty range instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(scratchDir(), error))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            std::filesystem::remove_all(entry.path(), error);
}

}  // namespace fuzz_support
