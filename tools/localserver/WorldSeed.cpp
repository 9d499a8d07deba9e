/*
 * Turns the JSON text of a world file into a checked seed and writes that seed into a database.
 * load reads the file and passes its text to parse, which throws at the first wrong member, so a
 * seed that comes back has passed all the checks. Inside the seed, players are referred to by
 * name; apply creates them first, notes their new ids by name and resolves the later references
 * through that map. What is meant for future players goes into the meta table as JSON texts.
 */
#include "tools/localserver/WorldSeed.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/localserver/ClaimStore.h"
#include "tools/localserver/Clock.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/FriendStore.h"
#include "tools/localserver/PlayerStore.h"
#include "tools/localserver/Utf8.h"
#include "tools/localserver/WorldRules.h"

namespace localserver {

namespace {
// Reads typed members from the parsed JSON and turns a wrong one into an exception with the origin
// and the member's path in front, such as "players[2].kill".
class SeedReader {
public:
    explicit SeedReader(std::string origin) : m_origin(std::move(origin)) {}

    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error(m_origin + ": " + where + " " + what);
    }
    int64_t count(const Json& object, const char* key, const std::string& where, int64_t fallback = 0) const {
        // Only a missing member gets the fallback. One that is present with the wrong type, such
        // as null or 5.0, is refused.
        if (!object.contains(key)) return fallback;
        const Json& value = object[key];
        if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 1000000000)
            fail(where + "." + key, "is not a whole number from 0 to 1000000000");
        return value.get<int64_t>();
    }
    std::string text(const Json& object, const char* key, const std::string& where) const {
        // There is no fallback here: a missing text is an error, unlike a missing count or list.
        if (!object.contains(key) || !object[key].is_string()) fail(where + "." + key, "is not a text");
        return object[key].get<std::string>();
    }
    const Json& array(const Json& object, const char* key) const {
        // Static because the method returns a reference, which must outlive the call. A missing
        // list thus reads as an empty one, and the loops over it do nothing.
        static const Json EMPTY = Json::array();
        if (!object.contains(key)) return EMPTY;
        if (!object[key].is_array()) fail(key, "is not a list");
        return object[key];
    }
    WeeklyResult week(const Json& player, const char* key, const std::string& where) const {
        // player, week, level and lastUpdate stay 0 here; apply fills them in for the rows of
        // seeded players. A missing object gives a result of zeros.
        WeeklyResult w;
        if (!player.contains(key)) return w;
        const Json& o = player[key];
        if (!o.is_object()) fail(where + "." + key, "is not an object");
        const std::string at = where + "." + key;
        w.kill = count(o, "kill", at);
        w.criticalHit = count(o, "critical_hit", at);
        w.headShot = count(o, "head_shot", at);
        w.mission = count(o, "mission", at);
        w.bossKill = count(o, "boss_kill", at);
        w.battleCount = count(o, "battle_count", at);
        w.battleWin = count(o, "battle_win", at);
        return w;
    }

private:
    std::string m_origin;
};
}  // namespace

WorldSeed WorldSeed::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

WorldSeed WorldSeed::parse(const std::string& text, const std::string& origin) {
    const SeedReader r(origin);
    // The false switches off the library's own parse exceptions. Broken JSON comes back as a
    // discarded value and is reported through fail, with the origin in the message.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) r.fail("the world", "is not a JSON object");

    WorldSeed seed;
    std::map<std::string, bool> names;
    const Json& players = r.array(root, "players");
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string where = "players[" + std::to_string(i) + "]";
        const Json& p = players[i];
        if (!p.is_object()) r.fail(where, "is not an object");
        SeedPlayer player;
        PlayerRecord& rec = player.record;
        rec.name = r.text(p, "name", where);
        // The null list means that only the form of the name is checked here.
        if (!WorldRules::isNameAcceptable(rec.name, nullptr))
            r.fail(where + ".name",
                   "must be 1 to " + std::to_string(WorldRules::NAME_LENGTH) + " UTF-8 characters");
        // The lookup inserts a new name with the value false, so only a second player with the
        // same name finds true. Unique names are needed because apply keys the ids by name.
        if (names[rec.name]) r.fail(where + ".name", "is used twice");
        names[rec.name] = true;
        // A missing level becomes 1, while the other counts start from 0.
        rec.level = r.count(p, "level", where, 1);
        rec.exp = r.count(p, "exp", where);
        rec.cash = r.count(p, "cash", where);
        rec.gold = r.count(p, "gold", where);
        rec.vip = r.count(p, "vip", where);
        rec.mission = r.count(p, "mission", where);
        rec.battleCount = r.count(p, "battle_count", where);
        rec.battleWin = r.count(p, "battle_win", where);
        rec.kill = r.count(p, "kill", where);
        rec.criticalHit = r.count(p, "critical_hit", where);
        rec.headShot = r.count(p, "head_shot", where);
        rec.bossKill = r.count(p, "boss_kill", where);
        player.thisWeek = r.week(p, "this_week", where);
        player.lastWeek = r.week(p, "last_week", where);
        seed.m_players.push_back(player);
    }
    // Must stay below the player loop, since names is complete only after it. The check also
    // protects apply, where ids[name] would quietly make an entry with id 0 for a name that no
    // player has.
    const auto knownName = [&](const Json& value, const std::string& where) {
        if (!value.is_string() || !names.count(value.get<std::string>()))
            r.fail(where, "is not a seeded player's name");
        return value.get<std::string>();
    };
    const Json& friends = r.array(root, "friends");
    for (std::size_t i = 0; i < friends.size(); ++i) {
        const std::string where = "friends[" + std::to_string(i) + "]";
        if (!friends[i].is_array() || friends[i].size() != 2) r.fail(where, "is not a pair of names");
        seed.m_friends.emplace_back(knownName(friends[i][0], where), knownName(friends[i][1], where));
    }
    const Json& greeters = r.array(root, "new_player_requests_from");
    for (std::size_t i = 0; i < greeters.size(); ++i)
        seed.m_greeters.push_back(
            knownName(greeters[i], "new_player_requests_from[" + std::to_string(i) + "]"));
    const Json& newFriends = r.array(root, "new_player_friends");
    for (std::size_t i = 0; i < newFriends.size(); ++i)
        seed.m_newcomerFriends.push_back(
            knownName(newFriends[i], "new_player_friends[" + std::to_string(i) + "]"));
    const Json& mails = r.array(root, "new_player_mails");
    for (std::size_t i = 0; i < mails.size(); ++i) {
        const std::string where = "new_player_mails[" + std::to_string(i) + "]";
        if (!mails[i].is_object()) r.fail(where, "is not an object");
        const std::string from = r.text(mails[i], "from", where);
        // "0" stands for the administrators and is not looked up. For other senders only the check
        // matters, as the name is already in from.
        if (from != "0") knownName(mails[i]["from"], where + ".from");
        const std::string content = r.text(mails[i], "content", where);
        if (!Utf8::isValid(content) || Utf8::length(content) > WorldRules::MAIL_LENGTH)
            r.fail(where + ".content",
                   "must be UTF-8 of at most " + std::to_string(WorldRules::MAIL_LENGTH) + " characters");
        seed.m_newcomerMails.emplace_back(from, content);
    }
    // Read from the root object, so the path in a message starts with "the world".
    seed.m_newcomerLastWeek = r.week(root, "new_player_last_week", "the world");
    const Json& codes = r.array(root, "gift_codes");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::string where = "gift_codes[" + std::to_string(i) + "]";
        if (!codes[i].is_object()) r.fail(where, "is not an object");
        SeedCode code{r.text(codes[i], "code", where), r.count(codes[i], "cash", where),
                      r.count(codes[i], "gold", where)};
        if (code.code.empty() || Utf8::length(code.code) > WorldRules::GIFT_CODE_LENGTH ||
            !Utf8::isValid(code.code))
            r.fail(where + ".code",
                   "must be 1 to " + std::to_string(WorldRules::GIFT_CODE_LENGTH) + " characters");
        seed.m_codes.push_back(code);
    }
    if (root.contains("weekly_rewards")) {
        const Json& rewards = root["weekly_rewards"];
        if (!rewards.is_object()) r.fail("weekly_rewards", "is not an object");
        // When weekly_rewards is present, both kinds are set, and one that is left out becomes an
        // empty list. When it is absent, m_weeklyRewards stays an empty object. Members of other
        // names are ignored.
        for (const char* kind : {"friends", "world"}) {
            Json list = Json::array();
            for (const Json& amount : r.array(rewards, kind)) {
                if (!amount.is_number_integer() || amount.get<int64_t>() < 0)
                    r.fail(std::string("weekly_rewards.") + kind, "holds something other than whole numbers");
                list.push_back(amount.get<int64_t>());
            }
            seed.m_weeklyRewards[kind] = list;
        }
    }
    return seed;
}

void WorldSeed::apply(Database& db, const Clock& clock) const {
    const int64_t now = clock.now();
    // The weeks are relative to the moment of seeding: if now falls in week 2900, this_week is
    // stored under 2900 and last_week under 2899.
    const int64_t week = Calendar::weekIndex(now);
    PlayerStore players(db);
    WeeklyStore weekly(db);
    std::map<std::string, int64_t> ids;
    for (const SeedPlayer& p : m_players) {
        const int64_t id = players.createSeeded(p.record, now);
        ids[p.record.name] = id;
        for (const auto& [result, inWeek] : {std::pair<const WeeklyResult&, int64_t>{p.thisWeek, week},
                                             std::pair<const WeeklyResult&, int64_t>{p.lastWeek, week - 1}}) {
            // A week with neither battles nor kills gets no row, so the player has no rank in it.
            // Other counts, such as missions, do not make a row by themselves.
            if (result.battleCount == 0 && result.kill == 0) continue;
            WeeklyResult row = result;
            row.player = id;
            row.week = inWeek;
            // The world file has no level per week, so the player's own level is used.
            row.level = p.record.level;
            row.lastUpdate = now;
            weekly.add(row);
        }
    }
    FriendStore friends(db);
    // Both names were checked in parse, so these lookups find ids made in the loop above.
    for (const auto& [a, b] : m_friends)
        friends.befriend(ids[a], ids[b], now);
    Json greeterIds = Json::array();
    for (const std::string& name : m_greeters)
        greeterIds.push_back(ids[name]);
    ClaimStore claims(db);
    for (const SeedCode& code : m_codes)
        claims.addGiftCode(code.code, code.cash, code.gold);
    const auto setMeta = [&](const char* key, const std::string& value) {
        db.prepare("INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)")
            .bind(1, std::string(key))
            .bind(2, value)
            .run();
    };
    // Written even without greeters, as the text "[]", so the key exists after any seeding.
    setMeta("greeters", greeterIds.dump());
    Json welcome = Json::object();
    welcome["friends"] = Json::array();
    for (const std::string& name : m_newcomerFriends)
        welcome["friends"].push_back(ids[name]);
    welcome["mails"] = Json::array();
    for (const auto& [from, content] : m_newcomerMails)
        welcome["mails"].push_back(
            Json{{"sender", from == "0" ? int64_t{0} : ids[from]}, {"content", content}});
    const WeeklyResult& w = m_newcomerLastWeek;
    // Only the counts are kept. Player, week, level and update time are left out, as the seed has
    // no values for them.
    welcome["last_week"] =
        Json{{"kill", w.kill},           {"critical_hit", w.criticalHit}, {"head_shot", w.headShot},
             {"mission", w.mission},     {"boss_kill", w.bossKill},       {"battle_count", w.battleCount},
             {"battle_win", w.battleWin}};
    setMeta("welcome", welcome.dump());
    setMeta("weekly_rewards", m_weeklyRewards.dump());
}

}  // namespace localserver
