/*
 * Answers the battle requests: a match looks for the id of a report to play against, an upload
 * checks and stores a report, and a download returns the stored bytes. The id ties them together,
 * since match and upload reply with one as JSON and download takes one. Wrong requests to match
 * and upload end in refuse, which logs the reason and sends it back as plain text.
 */
#include "tools/localserver/battle/BattleService.h"

#include <mutex>
#include <optional>

#include "tools/localserver/Json.h"
#include "tools/localserver/battle/BattleStore.h"
#include "tools/localserver/battle/BootstrapReport.h"
#include "tools/localserver/battle/ReportGzip.h"
#include "tools/localserver/battle/ReportHeader.h"

namespace localserver {

namespace {
// Sent as a text, so the reply is {"battleid":"null"} with a string and not a JSON null.
constexpr const char* NO_OPPONENT = "null";

// A decimal number from low to high, as the game writes it.
std::optional<int> number(const std::string& text, int low, int high) {
    // The limit of three digits keeps stoi from overflowing, and the digit test refuses signs and
    // spaces. Leading zeros pass: "007" is 7.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::string battleIdReply(const std::string& id) {
    return Json{{"battleid", id}}.dump();
}
}  // namespace

BattleService::BattleService(BattleStore& store, Options options, Log log)
    : m_store(store), m_options(options), m_log(std::move(log)) {}

BattleService::Answer BattleService::refuse(int status, const std::string& reason) {
    if (m_log) m_log("battle: refused a request: " + reason);
    Answer answer;
    answer.status = status;
    answer.body = reason + "\n";
    answer.contentType = "text/plain";
    return answer;
}

BattleService::Answer BattleService::match(const std::string& function, const std::string& levelText,
                                           const std::string& sceneText) {
    if (function != "1") return refuse(400, "a GET of the battle script is a match (function=1)");
    const std::optional<int> level = number(levelText, 1, ReportHeader::MAX_LEVEL);
    const std::optional<int> scene = number(sceneText, 0, ReportHeader::SCENE_COUNT - 1);
    // The ranges are spelled out in the message, so it must be changed along with MAX_LEVEL or
    // SCENE_COUNT.
    if (!level || !scene) return refuse(400, "a match needs a level 1-15 and a scene 0-5");
    // Two matches at once must not both generate an opponent.
    std::lock_guard<std::mutex> lock(m_matching);
    // Each step runs only if the one before found nothing: the exact level and scene, then with
    // loose the level alone, then with bootstrap a generated report. If all fail, the reply
    // carries NO_OPPONENT.
    std::optional<std::string> found = m_store.newest(*level, *scene);
    if (!found && m_options.loose) found = m_store.newestUploadOfLevel(*level);
    if (!found && m_options.bootstrap) {
        const std::string inflated = BootstrapReport::make(*level, *scene);
        // The parsed header is dereferenced untested, so BootstrapReport::make must write one that
        // ReportHeader::parse can read.
        found = m_store.add(ReportGzip::deflate(inflated), *ReportHeader::parse(inflated), true);
        if (m_log)
            m_log("battle: a generated opponent " + *found + " for level " + std::to_string(*level) +
                  ", scene " + std::to_string(*scene));
    }
    Answer answer;
    answer.body = battleIdReply(found.value_or(NO_OPPONENT));
    return answer;
}

BattleService::Answer BattleService::upload(const std::string& function, const std::string& file) {
    if (function != "2") return refuse(400, "a POST of the battle script is an upload (function=2)");
    if (file.empty()) return refuse(400, "an upload needs the part \"file\"");
    std::string reason;
    // The checks build on each other: the header is read from the inflated bytes, and isPlayable
    // needs the header. Nothing is stored until all have passed.
    const std::optional<std::string> inflated =
        ReportGzip::inflate(file, m_options.inflatedLimitBytes, reason);
    if (!inflated) return refuse(400, "the uploaded file is no report: " + reason);
    const std::optional<ReportHeader> header = ReportHeader::parse(*inflated);
    if (!header) return refuse(400, "the uploaded report's header does not read");
    if (!header->isPlayable()) return refuse(400, "the uploaded report holds what no battle makes");
    // Stores the bytes as they were uploaded, still compressed; the inflated copy serves only the
    // checks.
    const std::string id = m_store.add(file, *header, false);
    if (m_log)
        m_log("battle: stored " + id + " (level " + std::to_string(header->level) + ", scene " +
              std::to_string(header->sceneType) + ", " + std::to_string(header->battleTime) + " s)");
    Answer answer;
    answer.body = battleIdReply(id);
    return answer;
}

BattleService::Answer BattleService::download(const std::string& id) {
    const std::optional<std::string> bytes = m_store.read(id);
    // Built here and not through refuse, so an unknown id is not logged as a refused request.
    if (!bytes) {
        Answer answer;
        answer.status = 404;
        answer.body = "no such report\n";
        answer.contentType = "text/plain";
        return answer;
    }
    Answer answer;
    answer.body = *bytes;
    answer.contentType = "application/octet-stream";
    return answer;
}

}  // namespace localserver
