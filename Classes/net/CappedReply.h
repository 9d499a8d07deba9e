#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A reply body collected under a cap, for the HTTP clients that keep a whole reply in memory.
// The body is counted as it comes and, when it is compressed (gzip or deflate, inflated here with
// zlib rather than by libcurl, which cannot tell how much came compressed), as it is inflated at
// every step of its encodings. Past the cap anywhere it takes nothing more: the transfer is to
// stop. What came so far is dropped then, so a refused reply never holds more than the cap.
class CappedReply {
public:
    // The encodings to ask for: the ones decoded here.
    static constexpr const char* ACCEPTED_ENCODINGS = "gzip, deflate";
    // More encodings stacked on one body than this are refused.
    static constexpr std::size_t MAX_ENCODINGS = 4;

    explicit CappedReply(std::size_t limit);
    ~CappedReply();
    CappedReply(const CappedReply&) = delete;
    CappedReply& operator=(const CappedReply&) = delete;

    // A response header line as libcurl hands it over: a status line starts a new response (an
    // interim "100 Continue" has headers of its own); "Content-Encoding" lines say how the body
    // comes, in the order the encodings were applied.
    void onHeaderLine(const char* line, std::size_t size);
    // Bytes of the body as they came off the wire (de-chunked). False: stop the transfer (past
    // the cap, or a body that cannot be decoded).
    bool append(const char* data, std::size_t size);

    bool tooLarge() const { return m_tooLarge; }
    bool undecodable() const { return m_undecodable; }
    // The body bytes as they came, and as they were finally inflated (the same for a plain body).
    std::size_t received() const { return m_received; }
    std::size_t inflated() const { return m_inflated; }
    const std::string& body() const { return m_body; }
    std::string takeBody() { return std::move(m_body); }

private:
    struct Inflater;

    bool startDecoding();
    // Runs the bytes through decoding step `step` and those after it; the last step keeps them.
    bool feed(std::size_t step, const char* data, std::size_t size);
    bool keep(const char* data, std::size_t size);
    void refuse(bool tooLarge);

    std::size_t m_limit;
    std::size_t m_received = 0;
    std::size_t m_inflated = 0;
    std::string m_body;
    std::vector<std::string> m_encodings;            // lower case, in the order they were applied
    std::vector<std::unique_ptr<Inflater>> m_steps;  // the decoding, last encoding first
    bool m_started = false;
    bool m_tooLarge = false;
    bool m_undecodable = false;
};
