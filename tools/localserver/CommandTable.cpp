/*
 * Maps command names to handlers: each command family registers its own entries, and the batch
 * processor looks them up by name.
 */
#include "tools/localserver/CommandTable.h"

#include "tools/localserver/commands/AccountCommands.h"
#include "tools/localserver/commands/ArmouryCommands.h"
#include "tools/localserver/commands/BattleCommands.h"
#include "tools/localserver/commands/FriendCommands.h"
#include "tools/localserver/commands/MailCommands.h"
#include "tools/localserver/commands/RankCommands.h"
#include "tools/localserver/commands/RewardCommands.h"

namespace localserver {

const CommandTable& CommandTable::standard() {
    // The first call builds the table while concurrent callers wait; it is const afterwards, so
    // worker threads read it without a lock.
    static const CommandTable s_table = [] {
        CommandTable table;
        AccountCommands::addTo(table);
        BattleCommands::addTo(table);
        FriendCommands::addTo(table);
        MailCommands::addTo(table);
        ArmouryCommands::addTo(table);
        RankCommands::addTo(table);
        RewardCommands::addTo(table);
        return table;
    }();
    return s_table;
}

void CommandTable::add(const std::string& name, Handler handler, bool actsForPlayer) {
    // A name registered twice keeps the later handler.
    m_entries[name] = Entry{std::move(handler), actsForPlayer};
}

// Null for an unknown name; the nodes of a std::map stay put, so callers may keep the pointer.
const CommandTable::Entry* CommandTable::find(const std::string& name) const {
    const auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : &it->second;
}

}  // namespace localserver
