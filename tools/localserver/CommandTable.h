#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/localserver/Json.h"

namespace localserver {

struct CommandContext;
class Params;

// The commands the server answers, by name. A handler returns the command's result object
// (starting with the error pair of Rows::result) and throws BadParams for a member that is not
// what the request table says.
class CommandTable {
public:
    using Handler = std::function<Json(CommandContext&, const std::string& name, const Params&)>;

    struct Entry {
        Handler handler;
        bool actsForPlayer = true;  // refused with 406 unless the envelope's session names a player
    };

    // Every command of the game, registered by its family.
    static const CommandTable& standard();

    void add(const std::string& name, Handler handler, bool actsForPlayer = true);
    const Entry* find(const std::string& name) const;

private:
    std::map<std::string, Entry> m_entries;
};

}  // namespace localserver
