/*
 * Keeps guns and items per player in two database tables, using prepared statements with bound
 * values. Rows are read by position, so the column order in each SELECT must match the field order
 * of Gun or Item. Parameters count from 1, columns from 0.
 */
#include "tools/localserver/ArmouryStore.h"

#include "tools/localserver/Database.h"

namespace localserver {

std::vector<ArmouryStore::Gun> ArmouryStore::guns(int64_t player) {
    Statement s = m_db.prepare(
        "SELECT gun_type, level, ammo, heat, heat_update_time FROM guns WHERE player = ? ORDER BY gun_type");
    s.bind(1, player);
    std::vector<Gun> list;
    while (s.step())
        list.push_back({s.getInt(0), s.getInt(1), s.getInt(2), s.getInt(3), s.getInt(4)});
    return list;
}

std::optional<ArmouryStore::Gun> ArmouryStore::gun(int64_t player, int64_t gunType) {
    Statement s = m_db.prepare(
        "SELECT gun_type, level, ammo, heat, heat_update_time FROM guns WHERE player = ? AND gun_type = ?");
    s.bind(1, player).bind(2, gunType);
    if (!s.step()) return std::nullopt;
    return Gun{s.getInt(0), s.getInt(1), s.getInt(2), s.getInt(3), s.getInt(4)};
}

void ArmouryStore::saveGun(int64_t player, const Gun& g) {
    // Replaces the whole row, so the caller must fill every field: a Gun with only its type and
    // level set would store ammo and heat as 0.
    m_db.prepare(
            "INSERT OR REPLACE INTO guns(player, gun_type, level, ammo, heat, heat_update_time) VALUES(?, ?, "
            "?, ?, ?, ?)")
        .bind(1, player)
        .bind(2, g.gunType)
        .bind(3, g.level)
        .bind(4, g.ammo)
        .bind(5, g.heat)
        .bind(6, g.heatUpdateTime)
        .run();
}

std::vector<ArmouryStore::Item> ArmouryStore::items(int64_t player) {
    Statement s = m_db.prepare("SELECT item_type, amount FROM items WHERE player = ? ORDER BY item_type");
    s.bind(1, player);
    std::vector<Item> list;
    while (s.step())
        list.push_back({s.getInt(0), s.getInt(1)});
    return list;
}

int64_t ArmouryStore::addItem(int64_t player, int64_t itemType, int64_t amount) {
    // Here excluded.amount is the amount passed in: with 3 stored, adding 2 leaves 5. A negative
    // amount lowers the total, with no floor applied here.
    m_db.prepare(
            "INSERT INTO items(player, item_type, amount) VALUES(?, ?, ?) "
            "ON CONFLICT(player, item_type) DO UPDATE SET amount = amount + excluded.amount")
        .bind(1, player)
        .bind(2, itemType)
        .bind(3, amount)
        .run();
    // Reads the total back; the insert above has made sure of a row.
    Statement s = m_db.prepare("SELECT amount FROM items WHERE player = ? AND item_type = ?");
    s.bind(1, player).bind(2, itemType);
    s.step();
    return s.getInt(0);
}

}  // namespace localserver
