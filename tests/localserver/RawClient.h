#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

// A plain HTTP client of the local server for load and kill tests, where many players or a
// server in another process take part: it registers, logs in and posts batches as the game does.
class RawClient {
public:
    using Json = nlohmann::ordered_json;

    explicit RawClient(int port) : m_client("127.0.0.1", port) { m_client.set_read_timeout(10, 0); }

    // The parsed reply, or null when there was none (a refused request, a server gone).
    Json post(const Json& cmds) {
        Json envelope = Json::object();
        envelope["app version"] = "1";
        envelope["sessionid"] = m_session;
        envelope["userid"] = m_id;
        envelope["key"] = "k";
        envelope["cmds"] = cmds;
        const auto result = m_client.Post("/zombies/index.php", envelope.dump(), "application/json");
        if (!result || result->status != 200) return Json();
        Json reply = Json::parse(result->body, nullptr, false);
        return reply.is_discarded() ? Json() : reply;
    }

    static Json device(const char* name) {
        return Json{
            {"cmd", name}, {"Device ID", "raw"}, {"Device Type", "t"}, {"OS Version", "o"}, {"locale", "en"}};
    }

    bool registerAndLogin() { return registerPlayer() && login(); }

    bool registerPlayer() {
        const Json reg = post(Json::array({device("register")}));
        if (reg.is_null() || reg["results"][0]["errno"] != 0) return false;
        m_id = reg["results"][0]["Player ID"];
        m_key = reg["results"][0]["Password"];
        return true;
    }

    bool login() {
        Json login = device("login");
        login["Password"] = m_key;
        login["Current Data Version"] = 15;
        const Json reply = post(Json::array({login}));
        if (reply.is_null() || reply["results"][0]["errno"] != 0) return false;
        m_session = reply["results"][0]["sessionid"];
        return true;
    }

    // Speaks for an account made earlier (by another client, against another server process).
    void useAccount(const std::string& id, const std::string& key) {
        m_id = id;
        m_key = key;
    }

    // A battle summary of `kill` kills, won.
    static Json summary(int kill) {
        return Json::parse(
            R"({"cmd":"sumarise","guns":["1","0"],"ammo":[10,0],"heat":[0,0],"armor":0,"kill":)" +
            std::to_string(kill) +
            R"(,"boss_kill":0,"head_shot":0,"critical_hit":0,"buyAmmoCount":[0,0],"coolDownCount":[0,0],)"
            R"("useItemCount":[0,0],"gift":[],"resurrent":0,"win":1,"buy":[],"mission_exp":0,"mission_gold":0,)"
            R"("mission_cash":0,"battle":1,"level":1})");
    }

    const std::string& id() const { return m_id; }
    const std::string& key() const { return m_key; }
    const std::string& session() const { return m_session; }

private:
    httplib::Client m_client;
    std::string m_id;
    std::string m_key;
    std::string m_session;
};
