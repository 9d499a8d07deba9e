#include "frame/widgets/WaitingPane.h"

#include "engine/base/Create.h"
#include "net/NetworkUpdater.h"

WaitingPane* WaitingPane::create() {
    return engine::createWithInit<WaitingPane>();
}

void WaitingPane::onEnter() {
    Layer::onEnter();
    NetworkUpdater::getInstance()->setWaitingPane(this);
}

void WaitingPane::onExit() {
    Layer::onExit();
    NetworkUpdater* network = NetworkUpdater::getInstance();
    if (network->getWaitingPane() == this) network->setWaitingPane(nullptr);
}
