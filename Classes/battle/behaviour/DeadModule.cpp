/*
 * Looks up the dead sound and its delay by race, and stays silent when the view sends no signals.
 */
#include "battle/behaviour/DeadModule.h"

#include "battle/view/ZombieView.h"
#include "frame/SoundPlayer.h"

bool DeadModule::switchIn() {
    if (m_view->willSendSignal()) {
        const int race = m_view->getZombie()->getRace();
        SoundPlayer::play(ZombieView::ZOMBIE_SOUND[race][ZBAS_DEAD], 1, ZombieView::ZOMBIE_SOUND_DELAY[race]);
    }
    return true;
}
