#pragma once

#include <string>

// A mail between players ("getMails"). A plain value; texts are UTF-8.
struct MailInfo {
    int mid = 0;               // mail id
    std::string sender;        // sender id
    std::string receiver;      // receiver id
    std::string content;       // sent as base64
    int when = 0;              // time
    bool read = false;         // true when "unread" is 0 or missing
    std::string senderName;    // sent as base64
    std::string receiverName;  // sent as base64
};
