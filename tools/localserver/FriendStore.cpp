/*
 * Stores a friendship as two mirrored rows, so either player's list is one query on column a.
 * Requests live in a table of their own and leave PENDING through settle, which does not touch
 * friendships: accepting one takes a befriend call as well.
 */
#include "tools/localserver/FriendStore.h"

#include "tools/localserver/Database.h"

namespace localserver {

bool FriendStore::areFriends(int64_t a, int64_t b) {
    // One direction is enough, because befriend writes both rows and unfriend deletes both.
    Statement s = m_db.prepare("SELECT 1 FROM friends WHERE a = ? AND b = ?");
    s.bind(1, a).bind(2, b);
    return s.step();
}

std::vector<int64_t> FriendStore::friendsOf(int64_t player) {
    Statement s = m_db.prepare("SELECT b FROM friends WHERE a = ? ORDER BY since, b");
    s.bind(1, player);
    std::vector<int64_t> ids;
    while (s.step())
        ids.push_back(s.getInt(0));
    return ids;
}

void FriendStore::befriend(int64_t a, int64_t b, int64_t now) {
    // For players 3 and 8 this writes (3, 8) and (8, 3). They are two statements, so the caller's
    // transaction is what keeps them together.
    for (const auto& [x, y] : {std::pair<int64_t, int64_t>{a, b}, {b, a}})
        m_db.prepare("INSERT OR IGNORE INTO friends(a, b, since) VALUES(?, ?, ?)")
            .bind(1, x)
            .bind(2, y)
            .bind(3, now)
            .run();
}

void FriendStore::unfriend(int64_t a, int64_t b) {
    m_db.prepare("DELETE FROM friends WHERE (a = ? AND b = ?) OR (a = ? AND b = ?)")
        .bind(1, a)
        .bind(2, b)
        .bind(3, b)
        .bind(4, a)
        .run();
}

void FriendStore::request(int64_t owner, int64_t target, int64_t now) {
    Statement pending = m_db.prepare("SELECT 1 FROM requests WHERE owner = ? AND target = ? AND result = ?");
    pending.bind(1, owner).bind(2, target).bind(3, PENDING);
    // Only a pending request in the same direction stops a new one; after a rejection the owner
    // can ask again.
    if (pending.step()) return;
    m_db.prepare("INSERT INTO requests(owner, target, result, at) VALUES(?, ?, ?, ?)")
        .bind(1, owner)
        .bind(2, target)
        .bind(3, PENDING)
        .bind(4, now)
        .run();
}

std::vector<FriendStore::Request> FriendStore::pendingFor(int64_t target) {
    // The columns stand in the order of Request's fields, which are filled by position below.
    Statement s = m_db.prepare(
        "SELECT rno, owner, target, result, at FROM requests WHERE target = ? AND result = ? ORDER BY rno");
    s.bind(1, target).bind(2, PENDING);
    std::vector<Request> list;
    while (s.step())
        list.push_back({s.getInt(0), s.getInt(1), s.getInt(2), s.getInt(3), s.getInt(4)});
    return list;
}

std::optional<FriendStore::Request> FriendStore::findRequest(int64_t rno) {
    Statement s = m_db.prepare("SELECT rno, owner, target, result, at FROM requests WHERE rno = ?");
    s.bind(1, rno);
    if (!s.step()) return std::nullopt;
    return Request{s.getInt(0), s.getInt(1), s.getInt(2), s.getInt(3), s.getInt(4)};
}

void FriendStore::settle(int64_t rno, int result) {
    // An unknown rno updates no row and raises no error.
    m_db.prepare("UPDATE requests SET result = ? WHERE rno = ?").bind(1, result).bind(2, rno).run();
}

}  // namespace localserver
