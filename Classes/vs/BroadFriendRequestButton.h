#pragma once

#include "engine/ui/MenuItemSprite.h"
#include "net/rows/RequestInfo.h"

// One friend request's row in the mail list: who asks, with the "New" tag every request shows.
// The row has no action of its own; its accept and reject buttons sit beside it.
class BroadFriendRequestButton : public engine::MenuItemSprite {
public:
    static BroadFriendRequestButton* create();
    bool init(engine::Ref* target, const RequestInfo& request);
};
