/*
 * Storage for the mutable statics; the URL starts empty, the time zero.
 */
#include "frame/GameConstants.h"

std::string GameConstants::s_newApkUrl;
std::atomic<int64_t> GameConstants::lastGetMailsTime{0};
