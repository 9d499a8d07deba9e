#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

class Database;

// Mails between players; sender 0 is the administrators.
class MailStore {
public:
    static constexpr int64_t ADMIN_SENDER = 0;

    explicit MailStore(Database& db) : m_db(db) {}

    struct Mail {
        int64_t mid = 0;
        int64_t sender = 0;
        int64_t receiver = 0;
        std::string content;  // UTF-8
        int64_t when = 0;
        bool unread = true;
    };

    int64_t send(int64_t sender, int64_t receiver, const std::string& content, int64_t now);
    // The receiver's mails, oldest first.
    std::vector<Mail> inbox(int64_t receiver);
    // Both act only on a mail the player received; another's mail, or none, is left alone.
    void markRead(int64_t receiver, int64_t mid);
    void remove(int64_t receiver, int64_t mid);

private:
    Database& m_db;
};

}  // namespace localserver
