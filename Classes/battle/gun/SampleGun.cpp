/*
 * Drops the pending bullet at the moment the recoil would send it, so only the animation remains.
 */
#include "battle/gun/SampleGun.h"

#include "engine/base/Create.h"

SampleGun* SampleGun::create(GunData* gunData) {
    return engine::createWith<SampleGun>([gunData](SampleGun& gun) { return gun.init(gunData); });
}

void SampleGun::onEachBullet() {
    releaseCurrentShot();
}
