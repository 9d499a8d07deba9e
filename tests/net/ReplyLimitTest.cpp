// The cap on the size of the game server's replies: past it the transfer stops at once, whether
// the reply comes plain, compressed or as a compressed stream that inflates to far more, and the
// batch ends as a transport failure.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "NetTest.h"
#include "ReplyBodies.h"
#include "net/CappedReply.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/GameServerExchange.h"
#include "net/RespHandler.h"
#include "net/boxes/ConnectionErrorMsgBox.h"

using testing_support::GameServerPeer;

namespace {

constexpr std::size_t KIB = 1024;
constexpr std::size_t MIB = 1024 * KIB;
// A valid reply for one getNews, whatever white space stands between its two halves.
const std::string HEAD = R"({"results":[{"cmd":"getNews","errno":0,"version":3})";
const std::string TAIL = "]}";

// The local server compresses a JSON reply itself when the client takes gzip; the replies made
// here come as they are made.
constexpr const char* AS_MADE = "application/octet-stream";

CmdSender* sender() {
    return CmdSender::getInstance();
}

class ReplyLimitTest : public NetTest {};

GameServerPeer::Reply streamed(const std::string& head, const std::string& piece, std::size_t pieces,
                               const std::string& tail, const char* encoding = "") {
    GameServerPeer::Reply reply;
    reply.head = head;
    reply.piece = piece;
    reply.pieces = pieces;
    reply.tail = tail;
    reply.contentEncoding = encoding;
    reply.contentType = AS_MADE;
    return reply;
}

GameServerPeer::Reply plain(std::size_t size) {
    GameServerPeer::Reply reply;
    reply.body = HEAD + std::string(size - HEAD.size() - TAIL.size(), ' ') + TAIL;
    reply.contentType = AS_MADE;
    return reply;
}

TEST_F(ReplyLimitTest, AReplyPastTheCapStopsTheTransferAndFailsTheBatch) {
    const std::string cap256k = R"({"reply_limit_bytes": 262144})";
    GameServerPeer::Reply bomb;
    bomb.body = reply_bodies::gzipOfRun(HEAD, ' ', 256 * MIB, TAIL);  // about 261 KB
    bomb.contentEncoding = "gzip";
    bomb.contentType = AS_MADE;
    struct Case {
        const char* what;
        GameServerPeer::Reply reply;
        std::string settings;
        bool answered;  // the batch's callback runs
    };
    const Case cases[] = {
        {"64 MiB streamed plain", streamed(HEAD, std::string(64 * KIB, ' '), 1024, TAIL), cap256k, false},
        {"64 MiB of gzip that inflates to nothing",
         streamed(reply_bodies::gzipHeader(), reply_bodies::emptyStoredBlocks(13107), 1024,
                  reply_bodies::gzipTailOfNothing(), "gzip"),
         cap256k, false},
        {"a gzip bomb past the default cap of 8 MiB", bomb, "", false},
        {"a length past the cap", plain(256 * KIB + 1), cap256k, false},
        {"the cap itself", plain(256 * KIB), cap256k, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useSettings(m_peer.url(), closedUrl(), c.settings);
        const std::size_t streamedBefore = m_peer.streamedBytes();
        m_peer.reply(c.reply);
        const engine::RefPtr<Probe> probe = Probe::make();
        GetNewsCmd* news = sender()->getGetNewsCmd();
        news->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
        ASSERT_TRUE(sender()->sendCommands(1, news));
        ASSERT_TRUE(finishBatch());
        // A stream the client stopped reading: what the server got rid of is the cap plus what
        // the sockets between them hold, far below what it had to send.
        EXPECT_LT(m_peer.streamedBytes() - streamedBefore, 32 * MIB);
        if (c.answered) {
            EXPECT_EQ(probe->log, std::vector<std::string>{"cmd:getNews"});
            EXPECT_EQ(errorBox(), nullptr);
            continue;
        }
        EXPECT_TRUE(probe->log.empty());
        EXPECT_EQ(RespHandler::getInstance()->getLastErrorNO(), ERRNO_CONNECTION_FAILED);
        EXPECT_NE(dynamic_cast<ConnectionErrorMsgBox*>(errorBox()), nullptr);
        // The server answered: its endpoint stays in use.
        EXPECT_EQ(sender()->getUsedServerUrl(), m_peer.url());
        if (errorBox()) errorBox()->removeFromParentAndCleanup(true);
        sender()->abandonFailedBatch();
    }
}

}  // namespace

namespace {

// The exchange itself: a bomb of 256 MiB of zeros (about 261 KB) is inflated no further than the
// cap and one step's buffer, so the transfer stopped there and never held more than the cap.
TEST_F(ReplyLimitTest, TheExchangeStopsInflatingAGzipBombAtTheCap) {
    GameServerPeer::Reply bomb;
    bomb.body = reply_bodies::gzipOfZeros(256 * MIB);
    bomb.contentEncoding = "gzip";
    bomb.contentType = AS_MADE;
    m_peer.reply(bomb);
    GameServerExchange::Request request;
    request.url = m_peer.url();
    request.body = "{}";
    request.maxReplyBytes = 8 * MIB;
    const std::atomic<bool> cancel{false};
    const GameServerExchange::Result result = GameServerExchange::post(request, cancel);
    EXPECT_FALSE(result.transferred);
    EXPECT_TRUE(result.tooLarge);
    EXPECT_TRUE(result.body.empty());
    EXPECT_LE(result.received, bomb.body.size());
    EXPECT_GE(result.inflated, 8 * MIB - 16 * KIB);  // up to the cap, of 256 MiB
    EXPECT_LE(result.inflated, 8 * MIB + 16 * KIB);
}

std::string zlibOf(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             text.size());
    out.resize(size);
    return out;
}

// What the reply body goes through, piece by piece as the wire brings it.
TEST(CappedReplyTest, DecodesTheEncodingsItAsksForAndStopsAtTheCap) {
    const std::string text = R"({"results":[]})";
    const std::string gzipped = GameServerPeer::gzip(text);
    struct Case {
        const char* what;
        std::vector<std::string> headers;
        std::string body;
        std::size_t limit;
        const char* kept;  // null: refused
        bool tooLarge;
    };
    const Case cases[] = {
        {"plain", {}, text, 64, text.c_str(), false},
        {"plain at the cap", {}, text, text.size(), text.c_str(), false},
        {"plain past the cap", {}, text, text.size() - 1, nullptr, true},
        {"gzip", {"Content-Encoding: gzip\r\n"}, gzipped, 64, text.c_str(), false},
        {"deflate", {"Content-Encoding: Deflate\r\n"}, zlibOf(text), 64, text.c_str(), false},
        {"gzip on gzip, in one line",
         {"Content-Encoding: gzip, gzip\r\n"},
         GameServerPeer::gzip(gzipped),
         64,
         text.c_str(),
         false},
        {"gzip on gzip, in two lines",
         {"Content-Encoding: gzip\r\n", "Content-Encoding: gzip\r\n"},
         GameServerPeer::gzip(gzipped),
         64,
         text.c_str(),
         false},
        {"identity", {"Content-Encoding: identity\r\n"}, text, 64, text.c_str(), false},
        {"an interim response's headers do not count",
         {"HTTP/1.1 100 Continue\r\n", "Content-Encoding: gzip\r\n", "HTTP/1.1 200 OK\r\n"},
         text,
         64,
         text.c_str(),
         false},
        {"inflated past the cap", {"Content-Encoding: gzip\r\n"}, gzipped, text.size() - 1, nullptr, true},
        {"compressed past the cap",
         {"Content-Encoding: gzip\r\n"},
         gzipped,
         gzipped.size() - 1,
         nullptr,
         true},
        {"an encoding not asked for", {"Content-Encoding: br\r\n"}, text, 64, nullptr, false},
        {"too many encodings",
         {"Content-Encoding: gzip, gzip, gzip, gzip, gzip\r\n"},
         gzipped,
         64,
         nullptr,
         false},
        {"not gzip at all", {"Content-Encoding: gzip\r\n"}, text, 64, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CappedReply reply(c.limit);
        for (const std::string& line : c.headers)
            reply.onHeaderLine(line.data(), line.size());
        bool taken = true;
        for (std::size_t at = 0; at < c.body.size() && taken; at += 3)
            taken = reply.append(c.body.data() + at, std::min<std::size_t>(3, c.body.size() - at));
        EXPECT_EQ(taken, c.kept != nullptr);
        EXPECT_EQ(reply.tooLarge(), c.tooLarge);
        EXPECT_EQ(reply.undecodable(), !c.kept && !c.tooLarge);
        EXPECT_EQ(reply.body(), c.kept ? c.kept : "");
    }
}

}  // namespace
