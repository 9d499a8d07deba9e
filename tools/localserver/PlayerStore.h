#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/localserver/PlayerRecord.h"

namespace localserver {

class Database;

// The players table: accounts, sessions, names, balances and lifetime statistics.
class PlayerStore {
public:
    explicit PlayerStore(Database& db) : m_db(db) {}

    struct NewAccount {
        int64_t id = 0;
        std::string key;  // given to the device once; only its digest is kept
    };
    // A new player with a fresh id and account key.
    NewAccount create(const std::string& deviceId, int64_t now);
    // A seeded player (no one holds its key).
    int64_t createSeeded(const PlayerRecord& record, int64_t now);

    std::optional<PlayerRecord> find(int64_t id);
    // The player whose id text this is ("100001"), if any.
    std::optional<PlayerRecord> findByText(const std::string& idText);

    // The world table: every player, most battles won first, then most kills, then the id.
    std::vector<PlayerRecord> ranked(int limit);

    bool keyMatches(int64_t id, const std::string& key);
    // A new session for the player, replacing the last one; notes the login time.
    std::string openSession(int64_t id, int64_t now);
    bool sessionMatches(int64_t id, const std::string& session);

    void setName(int64_t id, const std::string& name);
    void addBalance(int64_t id, int64_t cash, int64_t gold);
    void update(const PlayerRecord& record);  // every field but the id and the secrets

private:
    Database& m_db;
};

}  // namespace localserver
