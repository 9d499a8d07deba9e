#pragma once

// Every sound of the game by id.
enum SoundID {
    SND_CLICK = 0,
    SND_NONE = 64,
};
