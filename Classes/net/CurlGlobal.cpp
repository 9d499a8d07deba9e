/*
 * Initialises libcurl under std::call_once, so concurrent first callers wait for it.
 */
#include "net/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

void CurlGlobal::init() {
    static std::once_flag s_once;
    std::call_once(s_once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}
