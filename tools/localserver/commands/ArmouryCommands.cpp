/*
 * Answers the commands for guns, armour, buffs and items. Handlers check their numbers through
 * inRange(), which throws before anything is changed, then save through ctx.armoury or
 * ctx.players. Changes to the player are made on a copy of ctx.me(), stored, and followed by
 * refreshCaller(), so the reply shows the saved state. No handler takes payment: gold and cash are
 * reported as they stand.
 */
#include "tools/localserver/commands/ArmouryCommands.h"

#include <sstream>
#include <vector>

#include "tools/localserver/CommandContext.h"
#include "tools/localserver/CommandTable.h"
#include "tools/localserver/Params.h"
#include "tools/localserver/Rows.h"

namespace localserver {

namespace {

// Both bounds are allowed values. The exception carries the member's name and range, and callers
// do not catch it here.
int64_t inRange(const Params& p, const char* key, int64_t low, int64_t high) {
    const int64_t n = p.integer(key);
    if (n < low || n > high)
        throw BadParams(std::string("member \"") + key + "\" is not from " + std::to_string(low) + " to " +
                        std::to_string(high));
    return n;
}

int64_t gunType(const Params& p) {
    return inRange(p, "gun_type", 1, ArmouryCommands::MAX_GUN);
}

// Unpacks the comma-separated text in me.buffer. A slot holds -1 while locked, 0 when open but
// empty, and otherwise the buff's number. Text "5,0" gives 5, 0 and then -1 for any slots left;
// entries beyond BUFF_SLOTS are ignored.
std::vector<int64_t> buffSlots(const PlayerRecord& me) {
    std::vector<int64_t> slots(ArmouryCommands::BUFF_SLOTS, -1);
    std::stringstream in(me.buffer);
    std::string part;
    // atoll() gives 0 for a part that is not a number, which reads as an open, empty slot.
    for (std::size_t i = 0; i < slots.size() && std::getline(in, part, ','); ++i)
        slots[i] = std::atoll(part.c_str());
    return slots;
}

// Writes out every slot, locked ones included, because buffSlots() tells slots apart by position
// alone.
void saveBuffSlots(CommandContext& ctx, const std::vector<int64_t>& slots) {
    PlayerRecord me = ctx.me();
    me.buffer.clear();
    for (std::size_t i = 0; i < slots.size(); ++i)
        me.buffer += (i ? "," : "") + std::to_string(slots[i]);
    ctx.players.update(me);
    ctx.refreshCaller();
}

// Locked and empty slots are left out, so a place in this list is not a slot number.
Json equippedBuffs(CommandContext& ctx, const std::string& name) {
    Json list = Json::array();
    for (const int64_t buff : buffSlots(ctx.me()))
        if (buff > 0) list.push_back(buff);
    Json out = Rows::result(name);
    out["equiped_buf"] = std::move(list);
    return out;
}

Json gunSlots(CommandContext& ctx, const std::string& name) {
    Json out = Rows::result(name);
    out["data"] = Json::array({ctx.me().gun1, ctx.me().gun2});
    return out;
}

// A gun with no stored row comes back with its type set and the other fields at their defaults.
// Nothing is saved here; the caller must do that.
ArmouryStore::Gun gunOf(CommandContext& ctx, int64_t type) {
    return ctx.armoury.gun(ctx.me().id, type).value_or(ArmouryStore::Gun{type});
}

Json selectGun(CommandContext& ctx, const std::string& name, const Params& p) {
    // Zero is accepted here, unlike in gunType(), which starts at 1.
    const int64_t gun = inRange(p, "gun_type", 0, ArmouryCommands::MAX_GUN);
    const int64_t slot = inRange(p, "slot", 0, ArmouryCommands::GUN_SLOTS - 1);
    PlayerRecord me = ctx.me();
    (slot == 0 ? me.gun1 : me.gun2) = gun;
    ctx.players.update(me);
    ctx.refreshCaller();
    return gunSlots(ctx, name);
}

// Saves the gun with the ammo it already has and reports that count; the request's only member
// read is the gun's type.
Json buyAmmo(CommandContext& ctx, const std::string& name, const Params& p) {
    const ArmouryStore::Gun gun = gunOf(ctx, gunType(p));
    ctx.armoury.saveGun(ctx.me().id, gun);
    Json out = Rows::result(name);
    out["gun_type"] = gun.gunType;
    out["ammo"] = gun.ammo;
    out["cash"] = ctx.me().cash;
    return out;
}

Json upgradeGun(CommandContext& ctx, const std::string& name, const Params& p) {
    ArmouryStore::Gun gun = gunOf(ctx, gunType(p));
    // At the top level the gun stays as it is and the reply is still a success.
    if (gun.level < ArmouryCommands::MAX_GUN_LEVEL) ++gun.level;
    ctx.armoury.saveGun(ctx.me().id, gun);
    Json out = Rows::result(name);
    out["gun_type"] = gun.gunType;
    out["level"] = gun.level;
    out["cash"] = ctx.me().cash;
    return out;
}

Json unlockGun(CommandContext& ctx, const std::string& name, const Params& p) {
    // A gun already stored keeps its level, ammo and heat, so repeating the command resets
    // nothing.
    const ArmouryStore::Gun gun = gunOf(ctx, gunType(p));
    ctx.armoury.saveGun(ctx.me().id, gun);
    Json out = Rows::result(name);
    out["gun_type"] = gun.gunType;
    out["level"] = gun.level;
    out["ammo"] = gun.ammo;
    out["heat"] = gun.heat;
    out["gold"] = ctx.me().gold;
    out["cash"] = ctx.me().cash;
    return out;
}

Json coolDown(CommandContext& ctx, const std::string& name, const Params& p) {
    ArmouryStore::Gun gun = gunOf(ctx, gunType(p));
    gun.heat = 0;
    // The time is stored with the heat, so the zero is tied to this moment.
    gun.heatUpdateTime = ctx.now;
    ctx.armoury.saveGun(ctx.me().id, gun);
    Json out = Rows::result(name);
    out["gun_type"] = gun.gunType;
    out["heat"] = gun.heat;
    out["cash"] = ctx.me().cash;
    return out;
}

Json upgradeArmor(CommandContext& ctx, const std::string& name, const Params&) {
    PlayerRecord me = ctx.me();
    ++me.armorLevel;
    ctx.players.update(me);
    ctx.refreshCaller();
    Json out = Rows::result(name);
    out["gold"] = ctx.me().gold;
    return out;
}

// Changes nothing and reports only the player's cash.
Json repairArmor(CommandContext& ctx, const std::string& name, const Params&) {
    Json out = Rows::result(name);
    out["cash"] = ctx.me().cash;
    return out;
}

Json unlockBufSlot(CommandContext& ctx, const std::string& name, const Params& p) {
    const int64_t slot = inRange(p, "slot", 0, ArmouryCommands::BUFF_SLOTS - 1);
    std::vector<int64_t> slots = buffSlots(ctx.me());
    // Only a locked slot changes; one already open keeps its buff.
    if (slots[slot] < 0) slots[slot] = 0;
    saveBuffSlots(ctx, slots);
    Json out = Rows::result(name);
    out["gold"] = ctx.me().gold;
    return out;
}

Json equipBuf(CommandContext& ctx, const std::string& name, const Params& p) {
    const int64_t slot = inRange(p, "slot", 0, ArmouryCommands::BUFF_SLOTS - 1);
    // Starts at 1 because 0 marks an empty slot.
    const int64_t buff = inRange(p, "buf", 1, 1000);
    std::vector<int64_t> slots = buffSlots(ctx.me());
    slots[slot] = buff;
    saveBuffSlots(ctx, slots);
    return equippedBuffs(ctx, name);
}

Json unequipBuf(CommandContext& ctx, const std::string& name, const Params& p) {
    const int64_t buff = inRange(p, "buf", 1, 1000);
    std::vector<int64_t> slots = buffSlots(ctx.me());
    // Clears each slot that holds the buff, should it be in several. They become 0 and so stay
    // open, and locked slots never match because the buff is at least 1.
    for (int64_t& slot : slots)
        if (slot == buff) slot = 0;
    saveBuffSlots(ctx, slots);
    return equippedBuffs(ctx, name);
}

Json buyItem(CommandContext& ctx, const std::string& name, const Params& p) {
    // The item number is checked while the arguments are evaluated, so a bad one throws before
    // addItem() runs.
    ctx.armoury.addItem(ctx.me().id, inRange(p, "item", 0, 1000), 1);
    Json out = Rows::result(name);
    out["gold"] = ctx.me().gold;
    out["cash"] = ctx.me().cash;
    return out;
}

// The slot number is only checked: nothing is stored, and the reply lists both gun slots.
Json unlockGunSlot(CommandContext& ctx, const std::string& name, const Params& p) {
    (void)inRange(p, "slot", 0, ArmouryCommands::GUN_SLOTS - 1);
    Json out = gunSlots(ctx, name);
    out["gold"] = ctx.me().gold;
    return out;
}

}  // namespace

// Each of these handlers works on ctx.me(), so none is added with the `false` that commands
// without a player use.
void ArmouryCommands::addTo(CommandTable& table) {
    table.add("selectGun", selectGun);
    table.add("buyAmmo", buyAmmo);
    table.add("upgradeGun", upgradeGun);
    table.add("unlockGun", unlockGun);
    table.add("coolDown", coolDown);
    table.add("upgradeArmor", upgradeArmor);
    table.add("repairArmor", repairArmor);
    table.add("unlockBufSlot", unlockBufSlot);
    table.add("equipBuf", equipBuf);
    table.add("unequipBuf", unequipBuf);
    table.add("buyItem", buyItem);
    table.add("unlockGunSlot", unlockGunSlot);
}

}  // namespace localserver
