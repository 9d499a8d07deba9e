/*
 * Keeps each battle report as a gzip file and finds it again through an SQLite index beside the
 * files. add() makes the id, writes the file and then inserts the row; the two newest queries give
 * back an id, and read() turns an id into bytes. One mutex guards the shared database connection
 * around the statements, while report files are read and written outside it.
 */
#include "tools/localserver/battle/BattleStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/localserver/Secrets.h"
#include "tools/localserver/battle/ReportHeader.h"

namespace localserver {

namespace {
// Sixteen random bytes, at two hexadecimal digits each, give the 32 digits of an id.
constexpr std::size_t ID_BYTES = 16;

std::string makeFolder(const std::string& storeDir) {
    const std::filesystem::path folder = std::filesystem::path(storeDir) / BattleStore::FOLDER;
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    // Success is judged by the folder being there, so one that existed before is fine; `failed`
    // only keeps create_directories() from throwing.
    if (!std::filesystem::is_directory(folder))
        throw DatabaseError("cannot make the folder " + folder.string());
    return folder.string();
}

constexpr const char* SCHEMA = R"SQL(
CREATE TABLE IF NOT EXISTS reports(
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  id TEXT NOT NULL UNIQUE,
  file TEXT NOT NULL,
  level INTEGER NOT NULL,
  scene INTEGER NOT NULL,
  device_id TEXT NOT NULL,
  generated INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS reports_by_level ON reports(level, scene);
)SQL";

// Writes the whole file and syncs it before it is renamed into place, so an indexed report is
// never a partial one.
void writeDurably(const std::string& path, const std::string& bytes) {
    // The partial file sits in the same folder as the final one, so the rename stays within one
    // file system and swaps the name in one step.
    const std::string partial = path + ".partial";
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + partial);
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A short write is no failure: `done` moves on and the loop sends the rest. An error or a
        // zero count ends it.
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when the write or the sync
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        throw std::runtime_error("cannot write " + path);
    }
}
}  // namespace

BattleStore::BattleStore(const std::string& storeDir)
    : m_folder(makeFolder(storeDir)), m_db((std::filesystem::path(m_folder) / INDEX_FILE).string()) {
    m_db.exec("PRAGMA journal_mode=WAL");
    m_db.exec("PRAGMA synchronous=FULL");
    m_db.exec(SCHEMA);
}

std::string BattleStore::add(const std::string& gzip, const ReportHeader& header, bool generated) {
    const std::string id = Secrets::randomHex(ID_BYTES);
    const std::string file = id + ".gz";
    // The file goes first, so a row never names a file that is not yet written. If the insert
    // fails, the file stays without a row and no lookup reaches it.
    writeDurably((std::filesystem::path(m_folder) / file).string(), gzip);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_db.prepare("INSERT INTO reports(id, file, level, scene, device_id, generated) VALUES(?, ?, ?, ?, ?, ?)")
        .bind(1, id)
        .bind(2, file)
        .bind(3, header.level)
        .bind(4, header.sceneType)
        .bind(5, header.deviceId)
        .bind(6, generated ? 1 : 0)
        .run();
    return id;
}

// The caller holds m_mutex and has bound the query; no row gives nullopt.
std::optional<std::string> BattleStore::first(Statement& query) {
    if (!query.step()) return std::nullopt;
    return query.getText(0);
}

std::optional<std::string> BattleStore::newest(int level, int scene) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // seq grows with each insert, so the highest one is the newest.
    Statement query =
        m_db.prepare("SELECT id FROM reports WHERE level = ? AND scene = ? ORDER BY seq DESC LIMIT 1");
    query.bind(1, level).bind(2, scene);
    return first(query);
}

std::optional<std::string> BattleStore::newestUploadOfLevel(int level) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement query =
        m_db.prepare("SELECT id FROM reports WHERE level = ? AND generated = 0 ORDER BY seq DESC LIMIT 1");
    query.bind(1, level);
    return first(query);
}

std::optional<std::string> BattleStore::read(const std::string& id) {
    std::string file;
    {
        // The lock covers only the lookup; the file's bytes are read after it is released.
        std::lock_guard<std::mutex> lock(m_mutex);
        Statement query = m_db.prepare("SELECT file FROM reports WHERE id = ?");
        query.bind(1, id);
        const std::optional<std::string> found = first(query);
        if (!found) return std::nullopt;
        file = *found;
    }
    std::ifstream in(std::filesystem::path(m_folder) / file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace localserver
