/*
 * The base init() calls the initOKButton() override, so a refresh icon takes the place of the OK
 * caption; its callback asks for the download before it ends the director.
 */
#include "net/boxes/ApkExpireMsgBox.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "frame/GameConstants.h"
#include "frame/SoundPlayer.h"
#include "net/platform/JniUtils.h"

ApkExpireMsgBox* ApkExpireMsgBox::create() {
    return engine::createWithInit<ApkExpireMsgBox>();
}

void ApkExpireMsgBox::initOKButton() {
    addIconButton("Refresh.png", 0.f, 50.f, menu_selector(ApkExpireMsgBox::okCallback));
}

void ApkExpireMsgBox::okCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK);
    JniUtils::downloadNewApk(GameConstants::s_newApkUrl);
    engine::Director::getInstance()->end();
}
