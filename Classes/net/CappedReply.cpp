#include "net/CappedReply.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>

struct CappedReply::Inflater {
    z_stream stream{};
    bool ready = false;
    bool ended = false;        // the compressed stream is complete; what follows is ignored
    std::size_t produced = 0;  // bytes given out by this step
    ~Inflater() {
        if (ready) inflateEnd(&stream);
    }
};

namespace {
constexpr std::size_t STEP_BUFFER = 16384;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

CappedReply::CappedReply(std::size_t limit) : m_limit(limit) {}

CappedReply::~CappedReply() = default;

void CappedReply::onHeaderLine(const char* line, std::size_t size) {
    const std::string text = lower(std::string(line, size));
    if (text.rfind("http/", 0) == 0) {
        m_encodings.clear();
        return;
    }
    static const std::string NAME = "content-encoding:";
    if (text.rfind(NAME, 0) != 0) return;
    std::string values = text.substr(NAME.size());
    std::size_t start = 0;
    while (start <= values.size()) {
        const std::size_t comma = std::min(values.find(',', start), values.size());
        const std::string value = trimmed(values.substr(start, comma - start));
        if (!value.empty() && value != "identity") m_encodings.push_back(value);
        start = comma + 1;
    }
}

void CappedReply::refuse(bool tooLarge) {
    (tooLarge ? m_tooLarge : m_undecodable) = true;
    m_body.clear();
    m_body.shrink_to_fit();
}

bool CappedReply::startDecoding() {
    m_started = true;
    if (m_encodings.size() > MAX_ENCODINGS) return false;
    for (auto it = m_encodings.rbegin(); it != m_encodings.rend(); ++it) {
        if (*it != "gzip" && *it != "x-gzip" && *it != "deflate") return false;
        auto step = std::make_unique<Inflater>();
        // 32 + 15: a gzip or a zlib header, told apart by the inflater itself.
        if (inflateInit2(&step->stream, 32 + 15) != Z_OK) return false;
        step->ready = true;
        m_steps.push_back(std::move(step));
    }
    return true;
}

bool CappedReply::append(const char* data, std::size_t size) {
    if (m_tooLarge || m_undecodable) return false;
    m_received += size;
    if (m_received > m_limit) {
        refuse(true);
        return false;
    }
    if (!m_started && !startDecoding()) {
        refuse(false);  // an encoding that was not asked for and is not decoded here
        return false;
    }
    return feed(0, data, size);
}

bool CappedReply::keep(const char* data, std::size_t size) {
    m_inflated += size;
    if (size > m_limit - m_body.size()) {
        refuse(true);
        return false;
    }
    m_body.append(data, size);
    return true;
}

bool CappedReply::feed(std::size_t step, const char* data, std::size_t size) {
    if (step == m_steps.size()) return keep(data, size);
    Inflater& inflater = *m_steps[step];
    if (inflater.ended) return true;
    z_stream& stream = inflater.stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(size);
    char out[STEP_BUFFER];
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof out;
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof out - stream.avail_out;
        // Every step is held to the cap, so no step can turn a little into a lot on the way.
        inflater.produced += produced;
        if (inflater.produced > m_limit) {
            refuse(true);
            return false;
        }
        if (produced > 0 && !feed(step + 1, out, produced)) return false;
        if (status == Z_STREAM_END) {
            inflater.ended = true;
            return true;
        }
        if (status == Z_BUF_ERROR) return true;  // all taken in and given out; more input wanted
        if (status != Z_OK) {
            refuse(false);
            return false;
        }
        // A full buffer may leave output behind: go round until the step has room to spare.
        if (stream.avail_in == 0 && stream.avail_out != 0) return true;
    }
}
