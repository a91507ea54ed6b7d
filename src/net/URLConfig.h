/*
 * Plain string constants, fixed at compile time, so a request can be named before anything has
 * been set up. The constant and its text are independent of each other: Login carries "FindOrReg",
 * HeartBeat "Sync", SyncPlayData "PushUserData" and PushLog "CCLog". Renaming a constant therefore
 * leaves the request's name alone, while editing the text changes it. Search by the text, not the
 * constant, when matching a name seen outside the code.
 */
#pragma once

// The method names of the older web requests.
struct URLConfig {
    static constexpr const char* BundleStart = "BundleStart";
    static constexpr const char* Login = "FindOrReg";
    static constexpr const char* HeartBeat = "Sync";
    static constexpr const char* SyncPlayData = "PushUserData";
    static constexpr const char* AppVersion = "AppUpdate";
    static constexpr const char* ConstUpdate = "ConstUpdate";
    static constexpr const char* PushLog = "CCLog";
    static constexpr const char* PushBatchLog = "CCBatchLog";
    static constexpr const char* BindUser = "BindUser";
    static constexpr const char* GetFriendsLevelRank = "GetFriendsLevelRank";
    static constexpr const char* GetActivityInfo = "GetActivityInfo";
    static constexpr const char* GetPersonalRaceStarRankInfo = "GetPersonalRaceStarRankInfo";
    static constexpr const char* ReceiveActivityReward = "ReceiveActivityReward";
    static constexpr const char* Signin = "QSignIn";
    static constexpr const char* ActivitySyncScore = "QActivitySyncScore";
    static constexpr const char* ActivityRank = "QActivityRank";
    static constexpr const char* DebugSwitch = "QDebugSwitch";
    static constexpr const char* MailList = "QMailList";
    static constexpr const char* DeleteMails = "QDeleteMails";

    // The names are fixed at compile time; the start-up sequence still calls this.
    static void Init() {}
};
