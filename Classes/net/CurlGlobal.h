#pragma once

// libcurl's global initialisation, done once per process before the first transfer of any of
// the game's HTTP clients. Any thread may call; later calls do nothing.
class CurlGlobal {
public:
    static void init();
};
