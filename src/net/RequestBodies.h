#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "src/net/AnalyticsTool.h"

// The request bodies of the older web requests. Every body carries its method's name, the sales
// channel, the text language, the app version and the stored account's uid; each kind adds its own
// fields. `method` and `url` stay out of the JSON.
class Body {
public:
    explicit Body(std::string method, std::string url = {});
    virtual ~Body() = default;

    // The fields as sent: Body's first, then the kind's own; absent texts as null.
    Engine::Json ToJson() const;
    std::string ToText() const { return Engine::DumpJson(ToJson()); }

    std::string method;
    std::string name;
    // The given address, or the configured test or local server followed by the method name; empty for
    // the production kind without an explicit address.
    std::string url;
    std::string pf;
    std::string lang;
    std::string appVersion;
    std::optional<std::string> gameUid;

protected:
    virtual void WriteOwn(Engine::Json& out) const {}
};

class VersionInfoBody : public Body {
public:
    explicit VersionInfoBody(std::string method, std::string url = {})
        : Body(std::move(method), std::move(url)) {}
    std::optional<std::string> assetVersion;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class BatchLogBody : public Body {
public:
    BatchLogBody(const Engine::Json& logArray, std::string method, std::string url = {});
    std::optional<std::string> logStr;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

// The player-document upload, signed so the server can tell it comes from the game. The signing
// text is a setting ("LANTERVALE_PLAYDATA_SALT"), shared with the server; without it the upload
// goes unsigned.
class SyncPlayDataBody : public Body {
public:
    SyncPlayDataBody(const std::string& playdataText, std::string method, std::string url = {});
    static std::string Salt();
    std::optional<std::string> playdata;
    std::optional<std::string> sign;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class LoginBody : public Body {
public:
    explicit LoginBody(std::string method, std::string url = {}) : Body(std::move(method), std::move(url)) {}
    std::optional<std::string> type, id, deviceId, thirdtoken, appid, time, sign, pver, device, ip, country;
    int32_t appBuildNum = 0;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class BundleStartBody : public Body {
public:
    explicit BundleStartBody(std::string method, std::string url = {});
    std::unique_ptr<Body> constUpdate;
    std::unique_ptr<VersionInfoBody> appUpdate;
    std::unique_ptr<LoginBody> login;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class BindBody : public Body {
public:
    explicit BindBody(std::string method, std::string url = {}) : Body(std::move(method), std::move(url)) {}
    std::optional<std::string> type, id, thirdtoken;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class LogBody : public Body {
public:
    LogBody(std::string eventName, std::string eventData, std::optional<std::string> uid, std::string method,
            std::string url = {});
    LogBody(const AnalyticsTool::LogItem& item, std::string method, std::string url = {});
    std::optional<std::string> event_name, event_data;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class ActivityRankingBody : public Body {
public:
    ActivityRankingBody(std::string activityId, int32_t level, int32_t totalStar, std::string method,
                        std::string url = {});
    std::optional<std::string> activityUuid;
    int32_t needRewardInfo = 1;
    int32_t level = 0;
    int32_t totalStar = 0;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class ActivityReceiveRewardBody : public Body {
public:
    ActivityReceiveRewardBody(std::string activityId, std::string activityName, std::string method,
                              std::string url = {});
    std::optional<std::string> activityUuid, activityName;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class ActivitySyncScoreBody : public Body {
public:
    ActivitySyncScoreBody(std::string activityId, int32_t score, std::string method, std::string url = {});
    int32_t score = 0;
    std::optional<std::string> activity_id;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class GetFriendsLevelRankBody : public Body {
public:
    explicit GetFriendsLevelRankBody(std::string method, std::string url = {})
        : Body(std::move(method), std::move(url)) {}
    int32_t level = 0;
    int32_t score = 0;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

template <class Id> class MailListBody : public Body {
public:
    MailListBody(std::vector<Id> mailIds, std::string method, std::string url = {})
        : Body(std::move(method), std::move(url)), mail_ids(std::move(mailIds)) {}
    std::vector<Id> mail_ids;

protected:
    void WriteOwn(Engine::Json& out) const override { out["mail_ids"] = mail_ids; }
};

class WordDicBody : public Body {
public:
    WordDicBody(std::string word, std::string method, std::string url = {})
        : Body(std::move(method), std::move(url)), word(std::move(word)) {}
    std::optional<std::string> word;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class DebugSwitchBody : public Body {
public:
    explicit DebugSwitchBody(std::string method, std::string url = {})
        : Body(std::move(method), std::move(url)) {}
    std::optional<std::string> pass;

protected:
    void WriteOwn(Engine::Json& out) const override;
};

class SigninBody : public Body {
public:
    using Body::Body;
};

class HeartBeatBody : public Body {
public:
    using Body::Body;
};
