/*
 * Reads a world's SQLite file directly, without the server or the client, so that a test can
 * compare whole worlds or check one stored number. Each function opens its own read-only
 * connection and closes it before returning, so calls share no state and a missing file is
 * reported instead of created.
 */
#pragma once

#include <sqlite3.h>

#include <string>

// Every row of every table of a world file as text, for tests that check a world is unchanged.
inline std::string dumpWorld(const std::string& file) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it must be closed
        // all the same.
        sqlite3_close(db);
        return "cannot open " + file;
    }
    sqlite3_stmt* tables = nullptr;
    // Tables are ordered by name and rows by rowid, so two dumps of the same content compare equal
    // as strings.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &tables,
                       nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
        out += "[" + table + "]\n";
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &rows,
                           nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(rows); ++c) {
                // A null pointer here stands for an SQL NULL; building a std::string from it would
                // be undefined.
                const unsigned char* text = sqlite3_column_text(rows, c);
                out += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            out += "\n";
        }
        sqlite3_finalize(rows);
    }
    sqlite3_finalize(tables);
    sqlite3_close(db);
    return out;
}

// One number from the world, or -1.
inline long long queryWorld(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    long long value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            value = sqlite3_column_int64(s, 0);
        // After a failed prepare the statement is null, and finalizing null does nothing.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return value;
}
