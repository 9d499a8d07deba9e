/*
 * Makes the loop a two-step cycle: the first call fires and arms the timer, and the timed second
 * call clears both flags without arming another, so the next shot needs a new openFire.
 */
#include "battle/gun/HandGun.h"

#include "engine/base/Create.h"
#include "frame/widgets/AnimatedSprite.h"

HandGun* HandGun::create(GunData* gunData) {
    return engine::createWith<HandGun>([gunData](HandGun& gun) { return gun.init(gunData); });
}

void HandGun::fireLoop() {
    engine::RefPtr<GameGun> keep(this);
    if (m_looping) {
        // The shot interval has passed: the pull is over.
        m_looping = false;
        getGunSprite()->stopAnimate(0);
        m_firing = 0;
    } else if (m_firing == 1) {
        m_looping = true;
        startShot();
        restartFireLoop();
    } else {
        getGunSprite()->stopAnimate(0);
    }
}
