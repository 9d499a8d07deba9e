#pragma once

#include <nlohmann/json.hpp>

namespace localserver {

// Replies keep their members in the order written, as the game's records list them.
using Json = nlohmann::ordered_json;

}  // namespace localserver
