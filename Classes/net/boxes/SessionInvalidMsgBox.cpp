/*
 * Overrides only the OK action: the inherited button and text stay, but a tap ends the director
 * without calling close().
 */
#include "net/boxes/SessionInvalidMsgBox.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "frame/SoundPlayer.h"

SessionInvalidMsgBox* SessionInvalidMsgBox::create() {
    return engine::createWithInit<SessionInvalidMsgBox>();
}

void SessionInvalidMsgBox::okCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK);
    engine::Director::getInstance()->end();
}
