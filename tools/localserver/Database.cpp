/*
 * Wraps the SQLite C API so that each handle has one owner and a failed open, prepare, bind or
 * step arrives as DatabaseError. Database holds the connection, Statement one prepared statement
 * on it, and Transaction brackets a group of them.
 */
#include "tools/localserver/Database.h"

#include <sqlite3.h>

namespace localserver {

namespace {
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw DatabaseError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}
}  // namespace

Database::Database(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. The message is copied before
        // the close that frees it, and the close is done here because a throwing constructor gets
        // no destructor call.
        const std::string reason = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError("cannot open " + path + ": " + reason);
    }
    // Waits up to five seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(m_db, 5000);
}

Database::~Database() {
    sqlite3_close_v2(m_db);
}

void Database::exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        throw DatabaseError("\"" + sql.substr(0, 60) + "\": " + reason);
    }
}

Statement Database::prepare(const std::string& sql) {
    return Statement(m_db, sql);
}

int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const {
    return sqlite3_changes(m_db);
}

Statement::Statement(sqlite3* db, const std::string& sql) : m_db(db), m_sql(sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK)
        fail(db, "cannot prepare \"" + sql.substr(0, 60) + "\"");
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_sql(std::move(other.m_sql)) {
    // The moved-from object then finalizes null, which does nothing; otherwise the statement would
    // be finalized twice.
    other.m_stmt = nullptr;
}

Statement& Statement::bind(int index, int64_t value) {
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) fail(m_db, "cannot bind");
    return *this;
}

Statement& Statement::bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be bound; the explicit
    // length keeps embedded zero bytes.
    if (sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail(m_db, "cannot bind");
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(m_stmt);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    fail(m_db, "\"" + m_sql.substr(0, 60) + "\" failed");
}

void Statement::run() {
    while (step()) {
    }
}

int64_t Statement::getInt(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

std::string Statement::getText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // The byte count is asked for after the text, since fetching the text may convert the value.
    // NULL reads as an empty string; isNull tells the two apart.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)))
                : std::string();
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& db) : m_db(db) {
    // IMMEDIATE takes the write lock at once, so a clash with another writer shows here and not
    // halfway through the work.
    m_db.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (m_done) return;
    // An exception leaving a destructor would end the program.
    try {
        m_db.exec("ROLLBACK");
    } catch (const DatabaseError&) {
        // A failed commit may have ended the transaction already.
    }
}

void Transaction::commit() {
    m_db.exec("COMMIT");
    // Set only after COMMIT succeeded, so a failed one still leads to the ROLLBACK.
    m_done = true;
}

}  // namespace localserver
