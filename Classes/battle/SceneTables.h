#pragma once

// The six battle scenes: their folder names under "Images/scene/" and the spawn point, where
// zombies appear at depth 60, in the background's coordinates (y up from the picture's bottom).
// Header only, without engine types: the resource tool paints the pictures and maps around the
// same points.

enum SceneType {
    ST_COUNTRY_NIGHT = 0,
    ST_CEMETERY = 1,
    ST_DUSK_TOWN = 2,
    ST_COUNTRY = 3,  // two walk paths
    ST_HOLE = 4,
    ST_CASTLE = 5,
    SCENE_COUNT,
};

inline constexpr const char* SCENE_NAMES[SCENE_COUNT] = {"country_night", "cemetery", "dusk_town",
                                                         "country",       "hole",     "castle"};
inline constexpr int SCENE_SPAWN_X[SCENE_COUNT] = {1220, 1200, 1347, 1241, 1010, 1655};
inline constexpr int SCENE_SPAWN_Y[SCENE_COUNT] = {609, 700, 635, 710, 730, 693};
