// The first mission's battle on a launched game, started as the hub's Battle button starts it.
#pragma once

#include "bench/support/GameLaunch.h"

class BaseMission;
class GameScene;

namespace bench {

struct FirstBattle {
    BaseMission* mission = nullptr;
    // Null where the battle was not built.
    GameScene* scene = nullptr;
};

// The launch a battle starts from: the desktop's preference store in the data folder keeps what
// the battle writes (the lessons learnt among it), and one frame is run.
LaunchOptions battleLaunch(bool offscreen = false);

// The battle's work only: no log lines, no sounds; and a returning player, whom no lesson stops.
void quietReturningPlayer();

// What the hub's Battle button does, then the frames until GameScene::scene() has built the battle
// behind its loading screen.
FirstBattle startFirstBattle(GameLaunch& launch);

}  // namespace bench
