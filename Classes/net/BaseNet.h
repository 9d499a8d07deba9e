#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

// What a request does. A fixed underlying type: a value outside the four is a mode that does
// nothing, not undefined behaviour.
enum REQUEST_MODE : int {
    REQUEST_POST = 0,      // POST of the joined parameters
    REQUEST_GET = 1,       // GET of the URL, "?" and the joined parameters
    REQUEST_DOWNLOAD = 2,  // GET of the URL into a local file
    REQUEST_UPLOAD = 3,    // multipart POST of the parameters and one file part "file"
};

// The outcome handed to the callback. 2 is never produced.
enum REPONSE_CODE : int {
    RC_OK = 0,         // status 200
    RC_NET_ERROR = 1,  // no transfer could be made, or it failed on the way
    RC_HTTP_3XX = 3,   // 300-399
    RC_HTTP_403 = 4,
    RC_HTTP_404 = 5,
    RC_HTTP_5XX = 6,    // 500-599
    RC_HTTP_OTHER = 7,  // any other status
};

// The generic HTTP client of the battle-report service: one request per call, on a thread of its
// own, with libcurl (a fresh connection each time, never reused). The outcome comes back through
// a plain callback on that thread; it must not touch the scene, only store a result for the
// rendering thread to poll.
//
// - Parameters are joined in key order as key=value pairs with '&' between them; every value is
//   percent-escaped (RFC 3986: letters, digits and "-._~" stay as they are).
// - A download is written to the path followed by ".tmp" and renamed to the path only when it
//   completed with status 200; otherwise the file at the path stays as it was. A download larger
//   than the download_limit_bytes setting is cut off and reported as RC_NET_ERROR.
// - After a transfer fails on the way (no connection, time-out, ...), the battle-report
//   service's four addresses are switched to the fallback host for the rest of the run. A
//   failure on this side (a local file that cannot be opened or written, a download too large)
//   switches nothing. So does a transfer failure while the fallback host is empty: there is
//   nothing to switch to.
// - A POST, GET or upload reply body larger than the reply_limit_bytes setting (as it comes or
//   as it is inflated) stops the transfer and is reported as RC_NET_ERROR without a text; the
//   addresses stay.
class BaseNet {
public:
    // text: for POST, GET and upload the reply body (null when there was none); for a download
    // the local path; for a request that could not be made one of the FAILURE_ texts. path: the
    // request's local file for a download or an upload (so an upload's callback can remove its
    // own file), else null. Both are valid only while the callback runs.
    using Callback = void (*)(REPONSE_CODE code, const char* text, const char* path);
    // The same with a context of the caller's own (what the request was for), under the same
    // rules as a Callback.
    using Handler = std::function<void(REPONSE_CODE code, const char* text, const char* path)>;

    static constexpr const char* FAILURE_NO_TRANSFER = "create curl error";
    static constexpr const char* FAILURE_DOWNLOAD_FILE = "download open file error";
    static constexpr const char* FAILURE_UPLOAD_FILE = "upload open file error";

    // Returns at once. The callback, when not null, runs once on the request's thread; a mode
    // outside 0 to 3 makes no transfer and no callback. When no thread can be started the
    // callback runs at once on the caller's thread with RC_NET_ERROR and no text. While
    // `cancelAll` runs, requests are refused without a callback.
    static void request(const char* url, Callback callback, const std::map<std::string, std::string>& params,
                        REQUEST_MODE mode, const char* path = nullptr);
    static void request(const char* url, Handler handler, const std::map<std::string, std::string>& params,
                        REQUEST_MODE mode, const char* path = nullptr);

    // Stops the transfers in flight without calling anyone back and waits for every request
    // thread to end (done at process exit as well). Not from a callback.
    static void cancelAll();

    // The parameters joined as a query or form body.
    static std::string joinParams(const std::map<std::string, std::string>& params);
    static std::string escape(const std::string& value);
    // The code of an HTTP status.
    static REPONSE_CODE codeForStatus(long status);

private:
    struct Job;
    static void runThread(Job* job);
    static void doRunThread(Job& job);
    static void doRequest(Job& job);
    static void doDownload(Job& job);
    static void doUpload(Job& job);
    // Hands a chunk to the job's CappedReply; stops the transfer when it takes no more.
    static std::size_t curl_write_str(char* data, std::size_t size, std::size_t count, void* reply);
    static std::size_t curl_write_file(char* data, std::size_t size, std::size_t count, void* job);
    static void onResult(void* curl, int outcome, bool localFailure, Job& job, const char* text);
    // What every transfer shares: the URL, no signals, a connection of its own, the time-outs, a
    // way out when the client is cancelling and, but for a download, the reply cap.
    static void commonOptions(void* curl, Job& job, long connectTimeout, long timeout);
};
