#pragma once

#include <string>

// The statistics reporter. Nothing is sent yet: the start-up only gives it its server and the
// launch event's values, which it keeps.
class StatisticsManager {
public:
    static StatisticsManager* getInstance();

    void init(const char* url) { m_url = url ? url : ""; }
    // The "login" event of the launch.
    void onStart(const char* deviceId, const char* referrer, int dataVersion, int level, int cash, int gold);

    const std::string& getUrl() const { return m_url; }
    bool hasStarted() const { return m_started; }

private:
    StatisticsManager() = default;

    std::string m_url;
    bool m_started = false;
};
