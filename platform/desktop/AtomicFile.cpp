/*
 * Replaces a file's content in one step, and reads files, clears leftovers and moves files aside.
 * The writer fills a temporary file beside the target, flushes it, renames it over the target and
 * flushes the directory, so a reader opening the path gets the old content or the new, not a
 * mixture. An interrupted writer can leave its temporary file behind; removeStaleTempFiles() finds
 * it by name, so both rely on TEMP_SUFFIX.
 */
#include "platform/desktop/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

namespace {
constexpr const char* TEMP_SUFFIX = ".tmp-";

// Gives "a" for "a/b", "." for "b" and "/" for "/b", so the result can always be opened as a
// directory name.
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // A write may take fewer bytes than offered, so the loop goes on from where it stopped. An
        // interrupted call is simply tried again.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool fsyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& data, std::string& error) {
    // The temporary file sits in the target's directory because rename() cannot cross file
    // systems. mkostemp() fills in the six X's in place, hence the writable, null-terminated copy.
    std::string tempName = path + TEMP_SUFFIX + "XXXXXX";
    std::vector<char> temp(tempName.begin(), tempName.end());
    temp.push_back('\0');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);  // created 0600
    if (fd < 0) {
        error = errnoText("cannot create a temporary file");
        return false;
    }
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    if (!ok) error = errnoText("cannot set the file mode");
    if (ok && !writeAll(fd, data)) {
        ok = false;
        error = errnoText("cannot write");
    }
    // Flushed before the rename; otherwise a power cut could leave the new name on data that never
    // reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errnoText("cannot flush to disk");
    }
    // The descriptor is closed on failure too, but a close error is kept only when no earlier step
    // has failed.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errnoText("cannot close");
    }
    if (ok && ::rename(temp.data(), path.c_str()) != 0) {
        ok = false;
        error = errnoText("cannot rename into place");
    }
    if (!ok) {
        ::unlink(temp.data());
        return false;
    }
    if (!fsyncDirectory(directoryOf(path))) {
        // The new file is in place; only its survival of a power cut is in doubt.
        error = errnoText("cannot flush the directory");
        return false;
    }
    return true;
}

ReadResult readWholeFile(const std::string& path, std::string& out, std::string& error) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file has its own result, and the error text is left untouched.
        if (errno == ENOENT) return ReadResult::MISSING;
        error = errnoText("cannot open");
        return ReadResult::FAILED;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // The output may already hold the part read before the failure, so callers should use
            // it only on OK.
            error = errnoText("cannot read");
            ::close(fd);
            return ReadResult::FAILED;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::OK;
}

void removeStaleTempFiles(const std::string& path) {
    const std::string dir = directoryOf(path);
    const auto slash = path.find_last_of('/');
    // For "save/a.dat" the prefix is "a.dat.tmp-", which leaves other files' temporaries alone. A
    // write in progress to the same path matches too, so the two must not overlap.
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + TEMP_SUFFIX;
    DIR* handle = ::opendir(dir.c_str());
    if (!handle) return;
    while (const dirent* entry = ::readdir(handle)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0)
            ::unlink((dir + "/" + entry->d_name).c_str());
    }
    ::closedir(handle);
}

std::string setFileAside(const std::string& path, const std::string& suffix) {
    for (int i = 0; i < 100; ++i) {
        std::string target = path + suffix;
        if (i > 0) target += "." + std::to_string(i);
        struct stat info {};
        // rename() would overwrite an existing target, so taken names are skipped: with suffix
        // ".old", "a.old" is tried first, then "a.old.1" up to "a.old.99". lstat() also counts a
        // dangling link as taken.
        if (::lstat(target.c_str(), &info) == 0) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        // A failed rename gives up at once with an empty string, the same answer as when all the
        // names are taken.
        return std::string();
    }
    return std::string();
}

}  // namespace platform
