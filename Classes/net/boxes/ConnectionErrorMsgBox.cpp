/*
 * Replaces the base box's single button with two, both handing the failed batch back to CmdSender:
 * one to send it again, the other to give it up.
 */
#include "net/boxes/ConnectionErrorMsgBox.h"

#include "engine/base/Create.h"
#include "frame/SoundPlayer.h"
#include "net/CmdSender.h"
#include "net/NetworkUpdater.h"

ConnectionErrorMsgBox* ConnectionErrorMsgBox::create() {
    return engine::createWithInit<ConnectionErrorMsgBox>();
}

void ConnectionErrorMsgBox::initOKButton() {
    // Made first so that getButtons() starts with retry; the offsets of -129 and 129 put the pair
    // evenly about the frame's centre.
    addCaptionButton("retry", 0.88f, -129.f, 24.f, menu_selector(ConnectionErrorMsgBox::okCallback));
    addCaptionButton("cancel", 0.88f, 129.f, 24.f, menu_selector(ConnectionErrorMsgBox::cancelCallback));
}

void ConnectionErrorMsgBox::okCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK);
    // Sent before the box goes: a box that leaves with its batch still waiting drops it.
    CmdSender::getInstance()->resend();
    close();
}

void ConnectionErrorMsgBox::cancelCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK);
    close();
    NetworkUpdater::getInstance()->clearFinalCallBack();
    CmdSender::getInstance()->abandonFailedBatch();
}
