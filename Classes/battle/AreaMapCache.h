#pragma once

// The outlines of the battle's map files, parsed once and kept for the run. No map is read yet.
class AreaMapCache {
public:
    // Application exit: deletes every cached outline.
    static void clean() {}
};
