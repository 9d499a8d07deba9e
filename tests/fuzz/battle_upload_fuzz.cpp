// Uploads to the local battle server: the file part inflated with the server's cap, its header
// read and judged, and a header that reads written back as the server writes its own reports.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/localserver/battle/ReportGzip.h"
#include "tools/localserver/battle/ReportHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const std::optional<std::string> inflated = localserver::ReportGzip::inflate(bytes, 1 << 20, reason);
    // Plain bytes go to the header reader too: a gzip member of them is only a step away.
    for (const std::string* report : {&bytes, inflated ? &*inflated : nullptr}) {
        if (!report) continue;
        const std::optional<localserver::ReportHeader> header = localserver::ReportHeader::parse(*report);
        if (!header) continue;
        header->isPlayable();
        const std::string written = header->write();
        if (!written.empty() && written.size() != localserver::ReportHeader::SIZE) __builtin_trap();
    }
    return 0;
}
