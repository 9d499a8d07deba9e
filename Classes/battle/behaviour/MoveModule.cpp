#include "battle/behaviour/MoveModule.h"

#include "battle/view/ZombieView.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"

void MoveModule::init(ZombieView* view) {
    ZombieModule::init(view);
    m_soundTimer = 1.f;
}

bool MoveModule::walk(float dt) {
    ZombieView* view = m_view;
    engine::RefPtr<ZombieView> keep(view);
    if (view->getZDistance() > View3D::ZERO_POINT) {
        view->setZDistance(view->getZDistance() - view->getZombie()->getSpeed() * dt);
        view->sendXSig(0.f);
    }
    if (view->getZDistance() <= View3D::ZERO_POINT)
        view->changeState(view->getZombie()->getRace() == ZR_CROW ? ZBS_STAND : ZBS_ATTACK);
    m_soundTimer -= dt;
    // A silent view (the VS replay's copies) draws no gap: its draws would shift the lrand48
    // stream of the player's own battle, which the opponent's replay must not touch.
    if (m_soundTimer <= 0.f && view->willSendSignal()) {
        SoundPlayer::play(ZombieView::ZOMBIE_SOUND[view->getZombie()->getRace()][ZBAS_MOVE], 1, 0);
        m_soundTimer = static_cast<float>(Utils::random(2000, 8000)) / 1000.f;
    }
    return view->getState() == ZBS_MOVE;
}

void MoveModule::update(float dt) {
    walk(dt);
}
