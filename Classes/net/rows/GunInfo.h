#pragma once

// A gun of the login reply ("getGuns"). A plain value; texts are UTF-8.
struct GunInfo {
    int gunType = 0;
    int level = 0;
    int heat = 0;
    int heatUpdateTime = 0;
    int ammo = 0;
};
