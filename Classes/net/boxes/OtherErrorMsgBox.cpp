#include "net/boxes/OtherErrorMsgBox.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "frame/SoundPlayer.h"
#include "net/CmdSender.h"

OtherErrorMsgBox* OtherErrorMsgBox::create() {
    return engine::createWithInit<OtherErrorMsgBox>();
}

void OtherErrorMsgBox::initOKButton() {
    addIconButton("Retry.png", -85.f, 10.f, menu_selector(OtherErrorMsgBox::okCallback));
    addIconButton("Exit.png", 85.f, 10.f, menu_selector(OtherErrorMsgBox::exitCallback));
}

void OtherErrorMsgBox::okCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK);
    // Sent before the box goes: a box that leaves with its batch still waiting drops it.
    CmdSender::getInstance()->resend();
    close();
}

void OtherErrorMsgBox::exitCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK);
    engine::Director::getInstance()->end();
}
