#include "battle/view/ZombieView.h"

ZombieView* ZombieView::createZombieView(BaseZombie* zombie, bool, bool) {
    if (!zombie) return nullptr;
    auto* view = new ZombieView();
    view->m_zombie.reset(zombie);
    view->init();
    view->autorelease();
    return view;
}
