/*
 * Plays the battle server over HTTP for tests: it names a stored battle on request, takes gzipped
 * reports and serves them back. Each handler first uses up a scripted Reply if one is queued and
 * otherwise answers from what is stored. An upload goes through parse() and store() into
 * m_reports, which downloads read, and m_index, which matching reads. The handlers and the test
 * share this state under m_mutex, which is not held while a reply waits on its gate or sleeps.
 */
#include "peers/BattleServerPeer.h"

#include <zlib.h>

#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <thread>

namespace testing_support {

namespace {
// The stamps start at this offset, however little of the header its fields fill.
constexpr std::size_t HEADER = 256;

// Big-endian reads of the header, bounded by it.
class HeaderReader {
public:
    explicit HeaderReader(const std::string& bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    // Builds the number from the highest byte down, so the bytes 01 2C give 300. A read past the
    // header gives 0 and clears m_ok for good, which lets a caller read all fields and check once.
    // The bound is HEADER, not the string's size, so the string must be at least that long.
    uint64_t read(int width) {
        if (m_at + width > HEADER) {
            m_ok = false;
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[m_at++]);
        return value;
    }
    // The cast brings back the sign: FF FF reads as -1, which text() then refuses as a length.
    int16_t i16() { return static_cast<int16_t>(read(2)); }
    int32_t i32() { return static_cast<int32_t>(read(4)); }
    int64_t i64() { return static_cast<int64_t>(read(8)); }
    int u8() { return static_cast<int>(read(1)); }
    // A negative length, or one reaching past the header, fails the reader without moving it; a
    // length of zero is valid and gives empty text.
    std::string text(int64_t length) {
        if (length < 0 || m_at + static_cast<std::size_t>(length) > HEADER) {
            m_ok = false;
            return {};
        }
        std::string out = m_bytes.substr(m_at, static_cast<std::size_t>(length));
        m_at += static_cast<std::size_t>(length);
        return out;
    }

private:
    // Only a reference, so the bytes must outlive the reader.
    const std::string& m_bytes;
    std::size_t m_at = 0;
    bool m_ok = true;
};

// A missing parameter reads as empty text, which matches neither a function number nor a level.
std::string queryValue(const httplib::Request& req, const char* key) {
    return req.has_param(key) ? req.get_param_value(key) : std::string();
}
}  // namespace

void BattleServerPeer::Gate::open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The gate stays open from here on, so a wait() that comes later returns at once.
    m_open = true;
    m_opened.notify_all();
}

void BattleServerPeer::Gate::wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_opened.wait(lock, [this] { return m_open; });
}

BattleServerPeer::BattleServerPeer() {
    install();
}

BattleServerPeer::BattleServerPeer(int port) : m_http(port) {
    install();
}

BattleServerPeer::~BattleServerPeer() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A handler still waiting on a gate would otherwise stay blocked while the server is being
    // taken down.
    for (auto& gate : m_gates)
        gate->open();
}

void BattleServerPeer::install() {
    m_http.get(SCRIPT_PATH,
               [this](const httplib::Request& req, httplib::Response& res) { answerMatch(req, res); });
    m_http.post(SCRIPT_PATH,
                [this](const httplib::Request& req, httplib::Response& res) { answerUpload(req, res); });
    // The captured rest of the path is the report id, which answerDownload reads as matches[1].
    m_http.get(std::string(REPORT_PATH) + "(.*)",
               [this](const httplib::Request& req, httplib::Response& res) { answerDownload(req, res); });
}

void BattleServerPeer::start() {
    m_http.start();
}

void BattleServerPeer::scriptMatch(Reply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Kept apart from the reply, which leaves its queue when used, so that the destructor can
    // still open the gate.
    if (reply.gate) m_gates.push_back(reply.gate);
    m_matches.push_back(std::move(reply));
}

void BattleServerPeer::scriptDownload(Reply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (reply.gate) m_gates.push_back(reply.gate);
    m_downloads.push_back(std::move(reply));
}

void BattleServerPeer::scriptUpload(Reply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (reply.gate) m_gates.push_back(reply.gate);
    m_uploadReplies.push_back(std::move(reply));
}

BattleServerPeer::Reply BattleServerPeer::matchReply(const std::string& battleId) {
    Reply reply;
    reply.body = nlohmann::json{{"battleid", battleId}}.dump();
    reply.contentType = "application/json";
    return reply;
}

// Returns false and leaves the response untouched when nothing is queued, which tells the handler
// to give its ordinary answer.
bool BattleServerPeer::scripted(std::deque<Reply>& queue, httplib::Response& res) {
    Reply reply;
    {
        // Held only to take the reply out. Keeping it through the wait below would block the other
        // handlers and the test's own calls.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (queue.empty()) return false;
        reply = std::move(queue.front());
        queue.pop_front();
    }
    // The gate comes before the delay, so the delay counts from the moment the gate opens.
    if (reply.gate) reply.gate->wait();
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
    return true;
}

void BattleServerPeer::answerMatch(const httplib::Request& req, httplib::Response& res) {
    if (scripted(m_matches, res)) return;
    if (queryValue(req, "function") != "1") {
        res.status = 400;
        return;
    }
    // With no match the client gets the text "null" as its id, not a JSON null.
    std::string found = "null";
    {
        const std::string level = queryValue(req, "level");
        const std::string scene = queryValue(req, "scene");
        std::lock_guard<std::mutex> lock(m_mutex);
        // Entries are in the order they were stored, so going backwards finds the newest fitting
        // battle. Numbers are compared as text: a level sent as 07 does not match 7.
        for (auto it = m_index.rbegin(); it != m_index.rend(); ++it)
            if (std::to_string(it->second.level) == level && std::to_string(it->second.sceneType) == scene) {
                found = it->first;
                break;
            }
    }
    res.set_content(nlohmann::json{{"battleid", found}}.dump(), "application/json");
}

void BattleServerPeer::answerUpload(const httplib::Request& req, httplib::Response& res) {
    Upload upload;
    upload.function = req.has_file("function") ? req.get_file_value("function").content : "";
    upload.deviceId = req.has_file("deviceid") ? req.get_file_value("deviceid").content : "";
    upload.gzip = req.has_file("file") ? req.get_file_value("file").content : "";
    const std::optional<Report> report = parse(upload.gzip);
    // A scripted reply ends the request here, so that upload is neither stored nor listed by
    // uploads().
    if (scripted(m_uploadReplies, res)) return;
    if (upload.function != "2" || !report) {
        res.status = 400;
        res.set_content("not a report", "text/plain");
        return;
    }
    upload.report = *report;
    // store() takes m_mutex itself, so the lock below may only be taken after it returns.
    upload.id = store(upload.gzip);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_uploads.push_back(upload);
    }
    res.set_content(nlohmann::json{{"battleid", upload.id}}.dump(), "application/json");
}

void BattleServerPeer::answerDownload(const httplib::Request& req, httplib::Response& res) {
    if (scripted(m_downloads, res)) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_reports.find(req.matches[1]);
    if (it == m_reports.end()) {
        res.status = 404;
        return;
    }
    res.set_content(it->second, "application/octet-stream");
}

std::string BattleServerPeer::store(const std::string& gzip) {
    const std::optional<Report> report = parse(gzip);
    // Bytes that are not a report give an empty id and use up no number.
    if (!report) return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string id = "r" + std::to_string(m_nextId++);
    m_reports[id] = gzip;
    m_index.emplace_back(id, *report);
    return id;
}

std::vector<BattleServerPeer::Upload> BattleServerPeer::uploads() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uploads;
}

std::optional<std::string> BattleServerPeer::gunzip(const std::string& gzip) {
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;  // gzip only
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    std::string out;
    char chunk[16384];
    int status = Z_OK;
    // Runs until zlib reports something other than progress. Input that breaks off early ends with
    // an error status and not Z_STREAM_END, so it gives no result.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the space left over, so the difference is what this round produced.
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Overwrites the status, so output above 64 MiB is refused even if the stream has just
        // ended.
        if (out.size() > 64u * 1024 * 1024) status = Z_MEM_ERROR;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

std::string BattleServerPeer::gzip(const std::string& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    // Room for the whole result, so that a single deflate() with Z_FINISH can complete it; the
    // text is then cut to the bytes written.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::optional<BattleServerPeer::Report> BattleServerPeer::parse(const std::string& gzip) {
    const std::optional<std::string> inflated = gunzip(gzip);
    // A header with nothing after it is refused. The check also guarantees the 256 bytes that
    // HeaderReader assumes.
    if (!inflated || inflated->size() <= HEADER) return std::nullopt;
    Report report;
    HeaderReader in(*inflated);
    report.version = in.i16();
    report.level = in.i16();
    report.battleTime = in.i16();
    // The length comes just before its text, as 16 bits here and 32 bits for the name. The order
    // of these reads is the layout of the header and must not change.
    report.deviceId = in.text(in.i16());
    report.name = in.text(in.i32());
    report.missionZombieSeed = in.i64();
    report.bossSeed = in.i64();
    report.sceneType = in.i16();
    report.buffMask = in.i16();
    report.gunSlot = in.u8();
    for (Report::Gun& gun : report.guns) {
        gun.id = in.u8();
        gun.level = in.u8();
        gun.bullets = in.i16();
        gun.totalBullets = in.i16();
    }
    report.maxArmor = in.i32();
    // Covers all the reads above, since one failure stays recorded.
    if (!in.ok()) return std::nullopt;
    // Each stamp is eight bytes, highest first, and an incomplete one at the end is dropped: 276
    // bytes leave 20 after the header, which give two stamps.
    for (std::size_t at = HEADER; at + 8 <= inflated->size(); at += 8) {
        uint64_t stamp = 0;
        for (std::size_t i = 0; i < 8; ++i)
            stamp = (stamp << 8) | static_cast<unsigned char>((*inflated)[at + i]);
        report.stamps.push_back(stamp);
    }
    report.inflated = *inflated;
    return report;
}

}  // namespace testing_support
