#pragma once

#include "battle/BaseZombie.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

// One zombie or battle object on the screen. For now the node that carries its zombie, as the
// boss mission sends it to the zombie driver; nothing is drawn yet.
class ZombieView : public engine::Node {
public:
    // The view of a zombie (retained). Auto-released; null without a zombie.
    static ZombieView* createZombieView(BaseZombie* zombie, bool noModules, bool sendSignal);

    // Pause or resume the current animation.
    void pause() {}
    void resume() {}
    BaseZombie* getZombie() const { return m_zombie.get(); }

private:
    engine::RefPtr<BaseZombie> m_zombie;
};
