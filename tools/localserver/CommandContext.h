#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tools/localserver/ArmouryStore.h"
#include "tools/localserver/ClaimStore.h"
#include "tools/localserver/FriendStore.h"
#include "tools/localserver/MailStore.h"
#include "tools/localserver/PackFacts.h"
#include "tools/localserver/PlayerRecord.h"
#include "tools/localserver/PlayerStore.h"
#include "tools/localserver/WeeklyStore.h"
#include "tools/localserver/World.h"

namespace localserver {

// What a command handler works with: the world's tables, the time of the batch, the pack's facts
// and the player the envelope's session names (none for an unsigned request).
struct CommandContext {
    explicit CommandContext(World& w)
        : world(w),
          players(w.db()),
          friends(w.db()),
          mails(w.db()),
          weekly(w.db()),
          claims(w.db()),
          armoury(w.db()) {}

    World& world;
    PlayerStore players;
    FriendStore friends;
    MailStore mails;
    WeeklyStore weekly;
    ClaimStore claims;
    ArmouryStore armoury;

    int64_t now = 0;  // the server clock when the batch began
    const PackFacts* pack = nullptr;
    std::string envelopeUser;  // the envelope's "userid"
    std::optional<PlayerRecord> caller;
    std::function<void(const std::string&)> log;

    // The signed-in player; handlers of commands that act for a player are only called with one.
    PlayerRecord& me() { return *caller; }
    // Re-reads the caller after a handler changed its row.
    void refreshCaller() {
        if (caller) caller = players.find(caller->id);
    }
    // A player's name, "" for the administrators (id 0) or an unknown id.
    std::string nameOf(int64_t id) {
        if (id == MailStore::ADMIN_SENDER) return "";
        const auto player = players.find(id);
        return player ? player->name : "";
    }
};

}  // namespace localserver
