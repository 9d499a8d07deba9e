#pragma once

// The six battle scenes. Header only, without engine types.

enum SceneType {
    ST_COUNTRY_NIGHT = 0,
    ST_CEMETERY = 1,
    ST_DUSK_TOWN = 2,
    ST_COUNTRY = 3,  // two walk paths
    ST_HOLE = 4,
    ST_CASTLE = 5,
    SCENE_COUNT,
};
