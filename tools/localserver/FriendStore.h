#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace localserver {

class Database;

// Friendships (kept both ways) and friend requests.
class FriendStore {
public:
    explicit FriendStore(Database& db) : m_db(db) {}

    struct Request {
        int64_t rno = 0;
        int64_t owner = 0;   // who asked
        int64_t target = 0;  // who is asked
        int64_t result = 0;  // PENDING, ACCEPTED or REJECTED
        int64_t when = 0;
    };
    static constexpr int PENDING = 0;
    static constexpr int ACCEPTED = 1;
    static constexpr int REJECTED = 2;

    bool areFriends(int64_t a, int64_t b);
    std::vector<int64_t> friendsOf(int64_t player);
    void befriend(int64_t a, int64_t b, int64_t now);
    void unfriend(int64_t a, int64_t b);

    // A pending request from owner to target, made unless one is pending already.
    void request(int64_t owner, int64_t target, int64_t now);
    std::vector<Request> pendingFor(int64_t target);
    std::optional<Request> findRequest(int64_t rno);
    void settle(int64_t rno, int result);

private:
    Database& m_db;
};

}  // namespace localserver
