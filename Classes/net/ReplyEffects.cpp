/*
 * Copies each collected value to its process-wide place; one that was not collected leaves the
 * current setting as it is.
 */
#include "net/ReplyEffects.h"

#include "frame/GameConstants.h"
#include "frame/TimeUtils.h"
#include "net/CmdSender.h"

void ReplyEffects::publish() const {
    if (serverClock) {
        TimeUtils::s_serverTimeNow = serverClock->timeNow;
        // Device minus server: a device clock of 1000 against a server time of 940 stores 60.
        TimeUtils::s_phoneServerTimeDiff = serverClock->deviceTime - serverClock->timeNow;
        TimeUtils::s_nextCalcRankTime = serverClock->timeNext;
    }
    if (mailsFetchTime) GameConstants::lastGetMailsTime = *mailsFetchTime;
    if (newApkUrl) GameConstants::s_newApkUrl = *newApkUrl;
    if (sessionID) CmdSender::getInstance()->setSessionID(*sessionID);
    if (switchToIpEndpoint) CmdSender::getInstance()->useIpEndpoint();
}
