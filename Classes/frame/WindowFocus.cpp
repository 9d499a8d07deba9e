/*
 * Couples window focus to the background music through two flags kept in JniUtils.
 */
#include "frame/WindowFocus.h"

#include "frame/SoundPlayer.h"
#include "net/platform/JniUtils.h"

void WindowFocus::onChanged(bool hasFocus) {
    JniUtils::s_bWindowHasFocus = hasFocus;
    if (hasFocus) {
        if (JniUtils::s_bBgMusicPaused) {
            // Cleared so that a repeated focus gain does not resume the music again.
            JniUtils::s_bBgMusicPaused = false;
            SoundPlayer::resumeBgm();
        }
        return;
    }
    SoundPlayer::pauseBGMusic();
    JniUtils::s_bBgMusicPaused = true;
}
