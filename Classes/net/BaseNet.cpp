/*
 * Sends HTTP requests on worker threads and reports the result through a callback. request()
 * copies all that the transfer needs into a Job on the caller's thread; the worker then owns the
 * Job and runs it as a POST or GET, a download or an upload. commonOptions sets up what these
 * share, and a transfer that was carried out ends in onResult, which sorts failures and picks the
 * code. Callbacks run on the worker, except when no thread could be started. Once requests are
 * being cancelled, callbacks are skipped.
 */
#include "net/BaseNet.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>

#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "net/BattleServerAddress.h"
#include "net/CappedReply.h"
#include "net/CurlGlobal.h"
#include "net/RequestThreads.h"
#include "vs/ReportManager.h"

namespace {
constexpr const char* TAG = "BaseNet";
constexpr long CONNECT_TIMEOUT = 8;
constexpr long TIMEOUT = 30;
constexpr long DOWNLOAD_CONNECT_TIMEOUT = 15;
constexpr long UPLOAD_TIMEOUT = 15;
constexpr int DEFAULT_DOWNLOAD_LIMIT = 1024 * 1024;

// Lets a unique_ptr free the handle with curl_easy_cleanup, also on the early returns.
struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

// One request's data, with a single owner at a time: request() until the thread starts, then
// runThread. libcurl is given pointers into it, so it must outlive the transfer.
struct BaseNet::Job {
    std::string params;  // joined (POST and GET)
    std::string url;
    std::string path;  // download and upload
    bool hasPath = false;
    REQUEST_MODE mode = REQUEST_POST;
    std::map<std::string, std::string> map;  // upload
    Handler callback;
    // Read from the settings on the caller's thread.
    std::string fallbackHost;
    std::size_t downloadLimit = DEFAULT_DOWNLOAD_LIMIT;
    std::size_t replyLimit = Settings::DEFAULT_REPLY_LIMIT_BYTES;
    bool logTexts = false;
    // The reply body of a POST, GET or upload.
    std::unique_ptr<CappedReply> reply;
    // The download in progress.
    std::FILE* file = nullptr;
    // Bytes written so far, checked against downloadLimit before each new chunk.
    std::size_t received = 0;
    // Marks a failure on this side, such as a full disk or a passed limit, so that onResult does
    // not blame the server and change its addresses.
    bool writeFailed = false;
};

// Percent-encodes the bytes outside the unreserved set of RFC 3986. A space becomes %20, not a
// plus sign, and a character of several UTF-8 bytes becomes several groups: é gives %C3%A9.
std::string BaseNet::escape(const std::string& value) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // The byte must be unsigned: with a signed char, values from 0x80 up would be negative and c
    // >> 4 would index before the start of HEX.
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 0x0F]);
        }
    }
    return out;
}

// Values are escaped but keys are copied as they are, so keys must already be fit for a URL. Pairs
// come in the map's key order: a=1 and b="x y" give a=1&b=x%20y. An empty map gives an empty
// string.
std::string BaseNet::joinParams(const std::map<std::string, std::string>& params) {
    std::string joined;
    for (const auto& [key, value] : params) {
        if (!joined.empty()) joined.push_back('&');
        joined += key + "=" + escape(value);
    }
    return joined;
}

// Only 200 counts as success. Other 2xx answers, such as 204, end up as RC_HTTP_OTHER.
REPONSE_CODE BaseNet::codeForStatus(long status) {
    if (status == 200) return RC_OK;
    if (status == 403) return RC_HTTP_403;
    if (status == 404) return RC_HTTP_404;
    if (status >= 500 && status <= 599) return RC_HTTP_5XX;
    if (status >= 300 && status <= 399) return RC_HTTP_3XX;
    return RC_HTTP_OTHER;
}

void BaseNet::request(const char* url, Callback callback, const std::map<std::string, std::string>& params,
                      REQUEST_MODE mode, const char* path) {
    // A null function pointer becomes an empty Handler, which the later tests of the callback
    // recognise.
    request(url, callback ? Handler(callback) : Handler(), params, mode, path);
}

void BaseNet::request(const char* url, Handler callback, const std::map<std::string, std::string>& params,
                      REQUEST_MODE mode, const char* path) {
    CurlGlobal::init();
    auto job = std::make_unique<Job>();
    job->mode = mode;
    job->callback = callback;
    // An upload sends its values as separate form parts, so they stay unjoined and unescaped.
    if (mode == REQUEST_UPLOAD)
        job->map = params;
    else
        job->params = joinParams(params);
    job->url = url ? url : "";
    // The question mark is added even when there are no parameters, so the url must come without a
    // query of its own.
    if (mode == REQUEST_GET) job->url += "?" + job->params;
    engine::log(TAG, "request url :%s", job->url.c_str());
    // The text is copied because the caller's pointer may be gone when the worker runs. hasPath
    // remembers whether there was one, so that callbacks get null back for null.
    if (path) {
        job->path = path;
        job->hasPath = true;
    }
    Settings* settings = Settings::getInstance();
    job->fallbackHost = BattleServerAddress::fallbackHost();
    const int limit = settings->getInt(Settings::DOWNLOAD_LIMIT_BYTES, DEFAULT_DOWNLOAD_LIMIT);
    // Zero and negative settings fall back to the default. Cast directly, -1 would become the
    // largest size_t and lift the limit.
    job->downloadLimit = static_cast<std::size_t>(limit > 0 ? limit : DEFAULT_DOWNLOAD_LIMIT);
    const int replyLimit = settings->getInt(Settings::REPLY_LIMIT_BYTES, Settings::DEFAULT_REPLY_LIMIT_BYTES);
    job->replyLimit =
        static_cast<std::size_t>(replyLimit > 0 ? replyLimit : Settings::DEFAULT_REPLY_LIMIT_BYTES);
    // A download writes to a file and has no reply; commonOptions and onResult tell the two kinds
    // apart by this pointer.
    if (mode != REQUEST_DOWNLOAD) job->reply = std::make_unique<CappedReply>(job->replyLimit);
    job->logTexts = settings->getBool(Settings::NETWORK_LOG, false);

    // Once start() succeeds the worker owns the job and may already have freed it, so this thread
    // must not touch it again. If start() refuses, the pointer is taken back below and freed here.
    Job* raw = job.release();
    if (RequestThreads::getInstance()->start([raw] { runThread(raw); })) return;
    std::unique_ptr<Job> refused(raw);
    if (RequestThreads::getInstance()->cancelling()) return;
    engine::log(TAG, "no thread for the request to %s", refused->url.c_str());
    // This call runs on the caller's thread, before request() returns, so a caller must not hold a
    // lock that its callback takes.
    if (callback) callback(RC_NET_ERROR, nullptr, refused->hasPath ? refused->path.c_str() : nullptr);
}

void BaseNet::cancelAll() {
    RequestThreads::getInstance()->cancelAll();
}

void BaseNet::runThread(Job* job) {
    std::unique_ptr<Job> owned(job);
    doRunThread(*owned);
}

void BaseNet::doRunThread(Job& job) {
    switch (job.mode) {
        case REQUEST_POST:
        case REQUEST_GET:
            doRequest(job);
            break;
        case REQUEST_DOWNLOAD:
            doDownload(job);
            break;
        case REQUEST_UPLOAD:
            doUpload(job);
            break;
    }
}

// Sets the options shared by all transfers, with both timeouts in seconds. The job's reply, if it
// has one, is connected here; a download sets its own write function afterwards.
void BaseNet::commonOptions(void* curlHandle, Job& job, long connectTimeout, long timeout) {
    CURL* curl = static_cast<CURL*>(curlHandle);
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    // Keeps libcurl from using signals for its timeouts, which does not work in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout);
    // Progress reports are off by default, and the function set below would not be called without
    // this.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    // A result other than 0 makes libcurl abort the transfer, which is how a cancel reaches a
    // request that is under way. The plus sign turns the lambda into a plain function pointer, as
    // curl_easy_setopt takes variadic arguments and cannot convert a closure.
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION, +[](void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            return RequestThreads::getInstance()->cancelling() ? 1 : 0;
        });
    if (job.reply) {
        // A body that announces its length past the cap is refused before it comes.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.replyLimit));
        // Inflated by CappedReply, not by libcurl, so that it is counted as it comes and inflated.
        curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
        // The function must return the full length of the line, or libcurl takes it as an error
        // and stops.
        curl_easy_setopt(
            curl, CURLOPT_HEADERFUNCTION, +[](char* line, std::size_t size, std::size_t count, void* reply) {
                static_cast<CappedReply*>(reply)->onHeaderLine(line, size * count);
                return size * count;
            });
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, job.reply.get());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, curl_write_str);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, job.reply.get());
    }
}

std::size_t BaseNet::curl_write_str(char* data, std::size_t size, std::size_t count, void* reply) {
    const std::size_t bytes = size * count;
    // Returning fewer bytes than were offered stops the transfer with a write error. onResult asks
    // the reply for tooLarge() before it looks at that error.
    return static_cast<CappedReply*>(reply)->append(data, bytes) ? bytes : 0;
}

std::size_t BaseNet::curl_write_file(char* data, std::size_t size, std::size_t count, void* jobPtr) {
    Job& job = *static_cast<Job*>(jobPtr);
    const std::size_t bytes = size * count;
    // Tested before writing, so the file never passes the limit. With a limit of 1048576 and
    // 1048000 bytes received, a chunk of 1000 is refused whole; reaching the limit exactly is
    // allowed.
    if (job.received + bytes > job.downloadLimit) {
        engine::log(TAG, "download of %s is larger than %zu bytes; stopped", job.url.c_str(),
                    job.downloadLimit);
        job.writeFailed = true;
        return 0;
    }
    if (std::fwrite(data, 1, bytes, job.file) != bytes) {
        job.writeFailed = true;
        return 0;
    }
    job.received += bytes;
    return bytes;
}

void BaseNet::doRequest(Job& job) {
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        if (job.callback && !RequestThreads::getInstance()->cancelling())
            job.callback(RC_NET_ERROR, nullptr, nullptr);
        return;
    }
    CURL* c = curl.get();
    commonOptions(c, job, CONNECT_TIMEOUT, TIMEOUT);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, CappedReply::ACCEPTED_ENCODINGS);
    if (job.mode == REQUEST_POST) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl does not copy this text, so job.params must stay unchanged until the transfer
        // ends.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, job.params.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.params.size()));
        if (job.logTexts) engine::log(TAG, "post args :%s", job.params.c_str());
    }
    const CURLcode outcome = curl_easy_perform(c);
    const std::string& body = job.reply->body();
    if (job.logTexts) engine::log(TAG, "request get response :%s", body.c_str());
    // onResult takes over the handle and frees it. An empty body is reported as null, not as an
    // empty text.
    onResult(curl.release(), outcome, false, job, body.empty() ? nullptr : body.c_str());
}

// Writes to a temporary file beside the target and renames it when the whole body has arrived with
// status 200. On any failure after that file is opened it is removed, and an earlier file at the
// path stays as it was.
void BaseNet::doDownload(Job& job) {
    const std::string tmp = job.path + ".tmp";
    engine::log(TAG, "download file :%s", job.path.c_str());
    engine::log(TAG, "download tmp file :%s", tmp.c_str());
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    const bool cancelled = RequestThreads::getInstance()->cancelling();
    if (!curl) {
        if (job.callback && !cancelled) job.callback(RC_NET_ERROR, FAILURE_NO_TRANSFER, job.path.c_str());
        return;
    }
    job.file = std::fopen(tmp.c_str(), "wb");
    if (!job.file) {
        if (job.callback && !cancelled) job.callback(RC_NET_ERROR, FAILURE_DOWNLOAD_FILE, job.path.c_str());
        return;
    }
    CURL* c = curl.get();
    commonOptions(c, job, DOWNLOAD_CONNECT_TIMEOUT, TIMEOUT);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, curl_write_file);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &job);
    CURLcode outcome = curl_easy_perform(c);
    // Closing writes out what is still buffered and can fail on a full disk, so its result counts,
    // and it has to come before the rename.
    if (std::fclose(job.file) != 0) job.writeFailed = true;
    job.file = nullptr;

    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    bool kept = false;
    // libcurl reports CURLE_OK for a 404 too, since it did transfer a page. Without the status
    // test that error page would replace the file.
    if (outcome == CURLE_OK && !job.writeFailed && status == 200) {
        // rename replaces the old file in one step: a reader sees the old report or the new one.
        if (std::rename(tmp.c_str(), job.path.c_str()) == 0)
            kept = true;
        else
            job.writeFailed = true;
    }
    if (!kept) std::remove(tmp.c_str());
    onResult(curl.release(), outcome, job.writeFailed, job, job.path.c_str());
}

// Sends the map's entries and the file as one multipart form. The file's part is named "file" and
// is read from disk during the transfer.
void BaseNet::doUpload(Job& job) {
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    const bool cancelled = RequestThreads::getInstance()->cancelling();
    const char* path = job.hasPath ? job.path.c_str() : nullptr;
    if (!curl) {
        if (job.callback && !cancelled) job.callback(RC_NET_ERROR, FAILURE_NO_TRANSFER, path);
        return;
    }
    // A file that is not there is this side's failure, not the server's.
    std::FILE* probe = job.hasPath ? std::fopen(path, "rb") : nullptr;
    if (!probe) {
        if (job.callback && !cancelled) job.callback(RC_NET_ERROR, FAILURE_UPLOAD_FILE, path);
        return;
    }
    std::fclose(probe);

    CURL* c = curl.get();
    commonOptions(c, job, CONNECT_TIMEOUT, UPLOAD_TIMEOUT);
    // The form must exist until the transfer is over. It is freed when this function returns,
    // after onResult has cleaned up the handle.
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> form(curl_mime_init(c), curl_mime_free);
    for (const auto& [key, value] : job.map) {
        curl_mimepart* part = curl_mime_addpart(form.get());
        curl_mime_name(part, key.c_str());
        // The length is passed along, so a value may contain zero bytes.
        curl_mime_data(part, value.data(), value.size());
    }
    curl_mimepart* file = curl_mime_addpart(form.get());
    curl_mime_name(file, "file");
    curl_mime_filedata(file, path);
    curl_easy_setopt(c, CURLOPT_MIMEPOST, form.get());
    const CURLcode outcome = curl_easy_perform(c);
    const std::string& body = job.reply->body();
    // The file can still become unreadable after the probe. libcurl then reports a read error,
    // which is passed on as a local failure so that the server's addresses stay.
    onResult(curl.release(), outcome, outcome == CURLE_READ_ERROR, job,
             body.empty() ? nullptr : body.c_str());
}

// Ends a transfer: frees the handle and calls back at most once. The order of the tests matters,
// because a local failure or an oversized reply also shows up as a libcurl error and would
// otherwise switch to the fallback host.
void BaseNet::onResult(void* curlHandle, int outcome, bool localFailure, Job& job, const char* text) {
    std::unique_ptr<CURL, CurlDeleter> curl(static_cast<CURL*>(curlHandle));
    if (!job.callback) return;
    if (RequestThreads::getInstance()->cancelling()) return;  // nobody is waiting any more
    const char* path = job.hasPath ? job.path.c_str() : nullptr;
    if (localFailure) {
        job.callback(RC_NET_ERROR, text, path);
        return;
    }
    if (job.reply && (job.reply->tooLarge() || outcome == CURLE_FILESIZE_EXCEEDED)) {
        // The server answered, too much: its address stays, and no part of the body is handed on.
        engine::log(TAG, "the reply of %s passed the limit of %zu bytes; the transfer was stopped",
                    job.url.c_str(), job.replyLimit);
        job.callback(RC_NET_ERROR, nullptr, path);
        return;
    }
    // No complete HTTP exchange took place. An answer such as 500 does not come here, since for
    // libcurl that transfer succeeded, so it never changes the host.
    if (outcome != CURLE_OK) {
        if (job.fallbackHost.empty()) {
            engine::log(TAG, "%s failed: %s; the battle server has no fallback host, its addresses stay",
                        job.url.c_str(), curl_easy_strerror(static_cast<CURLcode>(outcome)));
            job.callback(RC_NET_ERROR, text, path);
            return;
        }
        engine::log(TAG, "%s failed: %s; the battle server's fallback host is used from now on",
                    job.url.c_str(), curl_easy_strerror(static_cast<CURLcode>(outcome)));
        const std::string script = BattleServerAddress::scriptUrl(job.fallbackHost);
        const std::string reports = BattleServerAddress::reportBaseUrl(job.fallbackHost);
        // The new addresses are for later requests; this one is not repeated, and jobs already
        // started keep their own copy of the url. They are set before the callback, so a retry
        // made from it can already use them.
        ReportManager::REPORT_URL.set(script);
        ReportManager::UPLOAD_REPORT_URL.set(script);
        ReportManager::REPORT_REQUEST_BASE_URL.set(reports);
        ReportManager::REPORT_REQUEST_BASE_URL_BACKUP.set(reports);
        job.callback(RC_NET_ERROR, text, path);
        return;
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    job.callback(codeForStatus(status), text, path);
}
