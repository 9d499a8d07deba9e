#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace respack {

// A malformed catalogue line; the message starts with "file:line: ".
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One non-blank line of a catalogue, split into fields.
struct SourceLine {
    std::string file;
    int number = 0;
    std::vector<std::string> fields;

    // "file:line" for messages.
    std::string where() const;
    [[noreturn]] void fail(const std::string& message) const;

    // Field parsers that fail with the field's meaning in the message.
    int intField(std::size_t index, const char* what, int min, int max) const;
    double numberField(std::size_t index, const char* what, double min, double max) const;
    int parseInt(const std::string& text, const char* what, int min, int max) const;
    double parseNumber(const std::string& text, const char* what, double min, double max) const;
};

// Reads the line-based catalogues: fields are separated by blanks, a field may be double-quoted to
// hold blanks, a '#' standing alone (followed by a blank or the line's end) starts a comment, so
// "#rrggbb" stays a field; blank lines are skipped.
class SourceReader {
public:
    static std::vector<SourceLine> parse(const std::string& text, const std::string& fileName);
    // A missing file reads as no lines: a tree without that kind of resource.
    static std::vector<SourceLine> read(const std::filesystem::path& path);
};

}  // namespace respack
