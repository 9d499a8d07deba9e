#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/AreaInfo.h"

// The outlines of the battle's map files, by name, for the whole run: a file is parsed the first
// time a map asks for it and its outlines stay until `clean` at application exit.
//
// The text format: one outline per line, "name:data{w,h}(x,y)(x,y)...". The name runs from the
// line's start to its first ':' (at most 127 characters), the data is a whole number cut to a
// byte, {w,h} is the reference size (0, 0 when missing), then the vertices. Numbers are runs of
// 0-9, '.' and '-' (at most 127 characters); other characters between them are skipped. A line
// without ':' ends the file. A name or a number of 128 characters or more refuses the whole file
// with one log line: none of its outlines enter the cache.
class AreaMapCache {
public:
    static constexpr std::size_t MAX_TOKEN = 127;

    // Parses the file once per run; true when its outlines are in the cache (it was read now or
    // earlier and was not refused).
    static bool loadFile(const std::string& path);
    static bool fileLoaded(const std::string& path) { return s_files.count(path) != 0; }
    // Adds the file's outlines; a name already cached keeps its first outline. False when the file
    // is missing or refused.
    static bool parseFile(const std::string& path);
    // The outline of that name, or null.
    static const AreaInfo* getByName(const std::string& name);
    static std::size_t size() { return s_areas.size(); }
    // Application exit: deletes every cached outline and forgets the files read.
    static void clean();

private:
    AreaMapCache() = delete;

    static std::map<std::string, std::unique_ptr<AreaInfo>> s_areas;
    static std::map<std::string, bool> s_files;  // path -> its outlines were taken
};
