#pragma once

#include "engine/base/Ref.h"

class Cmd;

// Signs the player in on the game server before the first frame, through the game's own command
// sender, as the hub will once it is built: when the server answers the reachability test, a
// player without an account registers (the id goes to the preferences, the account key to the
// protected store) and then logs in with the stored key, which opens the session every later
// batch carries. Each step waits for its answer, bounded by the game-server time-outs; a server
// that does not answer leaves the game offline, without an error box.
class AccountStart : public engine::Ref {
public:
    enum class Outcome { OFFLINE, REGISTERED_AND_LOGGED_IN, LOGGED_IN, FAILED };

    static Outcome run();

private:
    AccountStart() = default;

    // Sends one batch of `cmd` and dispatches its answer; false when it did not come in time.
    bool exchange(Cmd* cmd);
    void onPing(bool reachable);
    void onRegister(Cmd* cmd);
    void onLogin(Cmd* cmd);

    bool m_reachable = false;
    bool m_registered = false;
    bool m_loggedIn = false;
};
