#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/JavaValue.h"

namespace platform {

// The desktop stand-in for the Java preference store: typed values (bool, int, float, text) under
// text keys, plus a separate table of "secure" texts, kept in one private JSON file.
//
// A value set is visible to the next get at once. The file is rewritten by a background thread
// after every change (changes made meanwhile are written together), always atomically, so a kill
// or crash at any moment leaves a complete file; at worst the changes of the last moments before
// the kill are missing. The destructor and `flush()` wait until every change is on disk.
//
// A get with a default returns the default when the key is absent or holds another type. A file
// that cannot be read or parsed (also JSON nested deeper than engine::JSON_MAX_DEPTH) is moved
// aside to "<name>.corrupt", one that is JSON but not of this version's shape ("format" not 1, no
// "values") to "<name>.bad"; either way it is never overwritten, one line is logged and the store
// starts empty. An entry that cannot be read (a number out of its type's range) is dropped.
class PreferenceStore {
public:
    explicit PreferenceStore(std::string path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool getBool(const std::string& key, bool fallback) const;
    int getInt(const std::string& key, int fallback) const;
    float getFloat(const std::string& key, float fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    std::string getSecureString(const std::string& key, const std::string& fallback) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void setSecureString(const std::string& key, const std::string& value);

    // Waits until every change made so far is on disk; false when the last write failed.
    bool flush();

    const std::string& path() const { return m_path; }

private:
    void load();
    void set(const std::string& key, JavaValue value);
    std::string serializeLocked() const;
    void writerLoop();

    const std::string m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::condition_variable m_written;
    std::map<std::string, JavaValue> m_values;
    std::map<std::string, std::string> m_secure;
    std::uint64_t m_version = 0;         // bumped by every change
    std::uint64_t m_writtenVersion = 0;  // the version the file holds
    std::uint64_t m_failedVersion = 0;   // the version whose write failed last (0: none)
    bool m_stopping = false;
    std::thread m_writer;
};

}  // namespace platform
