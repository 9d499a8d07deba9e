/*
 * Keeps mails as rows of one table: send adds a row marked unread, inbox reads back one receiver's
 * rows, and markRead and remove change the single row picked by mail id and receiver together.
 */
#include "tools/localserver/MailStore.h"

#include "tools/localserver/Database.h"

namespace localserver {

int64_t MailStore::send(int64_t sender, int64_t receiver, const std::string& content, int64_t now) {
    m_db.prepare("INSERT INTO mails(sender, receiver, content, at, unread) VALUES(?, ?, ?, ?, 1)")
        .bind(1, sender)
        .bind(2, receiver)
        .bind(3, content)
        .bind(4, now)
        .run();
    // Must follow the insert directly, since another insert through m_db would change the answer.
    return m_db.lastInsertId();
}

std::vector<MailStore::Mail> MailStore::inbox(int64_t receiver) {
    Statement s = m_db.prepare(
        "SELECT mid, sender, receiver, content, at, unread FROM mails WHERE receiver = ? ORDER BY mid");
    s.bind(1, receiver);
    std::vector<Mail> list;
    // The indexes follow the SELECT list and the braces fill Mail in declaration order, so all
    // three must change together.
    while (s.step())
        list.push_back({s.getInt(0), s.getInt(1), s.getInt(2), s.getText(3), s.getInt(4), s.getInt(5) != 0});
    return list;
}

void MailStore::markRead(int64_t receiver, int64_t mid) {
    m_db.prepare("UPDATE mails SET unread = 0 WHERE mid = ? AND receiver = ?")
        .bind(1, mid)
        .bind(2, receiver)
        .run();
}

void MailStore::remove(int64_t receiver, int64_t mid) {
    m_db.prepare("DELETE FROM mails WHERE mid = ? AND receiver = ?").bind(1, mid).bind(2, receiver).run();
}

}  // namespace localserver
