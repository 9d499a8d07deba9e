/*
 * Inherits the whole layout and the OK button; only the callback differs, ending the director
 * instead of removing the box.
 */
#include "net/boxes/ServerMaintainMsgBox.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "frame/SoundPlayer.h"

ServerMaintainMsgBox* ServerMaintainMsgBox::create() {
    return engine::createWithInit<ServerMaintainMsgBox>();
}

void ServerMaintainMsgBox::okCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK);
    engine::Director::getInstance()->end();
}
