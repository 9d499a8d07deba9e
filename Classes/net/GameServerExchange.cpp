/*
 * Posts one JSON body over HTTP and blocks the calling thread until the transfer ends. libcurl
 * hands the header lines and body bytes to one CappedReply, while the progress callback polls the
 * caller's cancel flag. Afterwards the size cap is judged first, then the decoding, then libcurl's
 * own code; only a transfer that passes all three gets a body and a status.
 */
#include "net/GameServerExchange.h"

#include <curl/curl.h>

#include <memory>

#include "net/CappedReply.h"
#include "net/CurlGlobal.h"

namespace {
struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// A non-zero return makes libcurl abort the transfer, so a cancel ends as an ordinary failed
// result.
int onProgress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load(std::memory_order_acquire) ? 1 : 0;
}

std::size_t onHeader(char* line, std::size_t size, std::size_t count, void* reply) {
    static_cast<CappedReply*>(reply)->onHeaderLine(line, size * count);
    return size * count;
}
}  // namespace

// Returning fewer bytes than were offered makes libcurl stop with a write error; the reason is
// then read from the reply's flags.
std::size_t GameServerExchange::curl_write(char* data, std::size_t size, std::size_t count, void* user) {
    const std::size_t bytes = size * count;
    return static_cast<CappedReply*>(user)->append(data, bytes) ? bytes : 0;
}

GameServerExchange::Result GameServerExchange::post(const Request& request, const std::atomic<bool>& cancel) {
    CurlGlobal::init();
    Result result;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "no HTTP handle";
        return result;
    }
    std::unique_ptr<curl_slist, HeaderListDeleter> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"));
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    // libcurl does not copy the body, so the request must stay unchanged until the transfer
    // returns.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // Inflated here, not by libcurl, so that the bytes are counted both as they come and inflated.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, CappedReply::ACCEPTED_ENCODINGS);
    curl_easy_setopt(c, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which matters on worker threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    CappedReply reply(request.maxReplyBytes);
    // A reply that announces a length past the cap is refused before its body.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &reply);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, curl_write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    // The cast only fits the option's void pointer; onProgress just loads the flag.
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));

    const CURLcode outcome = curl_easy_perform(c);
    // Set before the early returns, so failed results carry the counts too.
    result.received = reply.received();
    result.inflated = reply.inflated();
    // Checked before the general outcome, because a refused write would otherwise show up as a
    // mere write error.
    if (reply.tooLarge() || outcome == CURLE_FILESIZE_EXCEEDED) {
        result.tooLarge = true;
        result.error = "the reply is larger than " + std::to_string(request.maxReplyBytes) + " bytes";
        return result;
    }
    if (reply.undecodable()) {
        result.error = "the reply's content encoding cannot be decoded";
        return result;
    }
    if (outcome != CURLE_OK) {
        result.error = curl_easy_strerror(outcome);
        return result;
    }
    // An HTTP error such as 500 also counts as transferred; the caller has to look at the status.
    result.transferred = true;
    result.body = reply.takeBody();
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    return result;
}
