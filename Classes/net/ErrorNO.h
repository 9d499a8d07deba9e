#pragma once

// Error numbers of the game server's replies, and the two this side adds.
enum ErrorNO : int {
    ERRNO_NO_NETWORK = -2,         // the device has no network; nothing was sent
    ERRNO_CONNECTION_FAILED = -1,  // no usable reply: transport failure, HTTP error, not a reply
    ERRNO_OK = 0,
    ERRNO_SESSION_INVALID = 406,
    ERRNO_APK_EXPIRED = 407,
    ERRNO_DATA_UPDATE = 408,
    ERRNO_SERVER_MAINTAIN = 503,
    ERRNO_PLAYER_NOT_FOUND = 806,
    ERRNO_CANNOT_ADD_SELF = 807,
    ERRNO_ALREADY_FRIEND = 808,
    ERRNO_BAD_PARAMS = 827,
};

// An error that concerns the whole server rather than one command: wherever it stands in a
// batch's reply, it decides how the batch ends.
inline bool isServerWideError(int errorNO) {
    return errorNO == ERRNO_SERVER_MAINTAIN || errorNO == ERRNO_SESSION_INVALID ||
           errorNO == ERRNO_APK_EXPIRED;
}
