#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "tools/localserver/Database.h"

namespace localserver {

struct ReportHeader;

// The battle reports of the local battle server: each one a gzip file in <store>/battle/ under an
// id the store made (32 random hexadecimal digits), and an index of their levels and scenes in
// <store>/battle/reports.sqlite. A report is looked up only by the index: a file is opened only
// under a name the store wrote, never one built from a request.
class BattleStore {
public:
    static constexpr const char* FOLDER = "battle";
    static constexpr const char* INDEX_FILE = "reports.sqlite";

    // Opens the index, making the folder and the file when missing; throws DatabaseError.
    explicit BattleStore(const std::string& storeDir);

    // Keeps the gzip bytes (their header already read) and returns the new id; throws
    // std::runtime_error when the file cannot be written.
    std::string add(const std::string& gzip, const ReportHeader& header, bool generated);
    // The newest report of the level and scene, uploaded or generated.
    std::optional<std::string> newest(int level, int scene);
    // The newest uploaded report of the level, in any scene.
    std::optional<std::string> newestUploadOfLevel(int level);
    // The gzip bytes of a report this store made; nullopt for any other id.
    std::optional<std::string> read(const std::string& id);

private:
    std::optional<std::string> first(Statement& query);

    std::string m_folder;
    std::mutex m_mutex;  // one connection, used by every request thread
    Database m_db;
};

}  // namespace localserver
