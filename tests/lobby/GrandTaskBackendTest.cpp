// The client's grand-task counting against the backend's own rules: a won level counted by the client
// grants, records and leaves the same grand task as the backend computes for "passLevel".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/lobby/GrandTaskLogic.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"
#include "tests/lobby/MetaTestSupport.h"
#include "tests/server/ServerFixture.h"
#include "support/ShippedTablesScope.h"

namespace {

using Engine::Json;

class GrandTaskBackend : public MetaTest::Fixture {
protected:
    // The player as the backend stores it, read the way the client reads the start-up reply.
    static UserBo FromBackend(const Json& state) {
        return UserBo::From(UserModel::From(state["user"]), UserExtendModel::From(state["userExtend"]),
                            PropsModel::From(state.value("props", Json::array()), state.value("buffs", Json::array())));
    }
    // What a counting may change, as one comparable text.
    static std::string Grants(UserBo& user) {
        std::string out = "coins " + std::to_string(user.Coins());
        for (int id : {101, 102, 103, 201, 202, 203, 205})
            out += " " + std::to_string(id) + ":" + std::to_string(user.GetGoodsCount(id));
        for (const char* buff : {"BuffLife", "BuffReward", "BuffRocket"})
            out += std::string(" ") + buff + ":" + std::to_string(static_cast<int64_t>(user.GetBuffTimeSpan(buff).TotalSeconds() / 60));
        const GrandTaskModel& task = user.UserExtend().GrandTask;
        return out + " task " + std::to_string(task.TaskId) + "/" + std::to_string(task.TargetCount);
    }
};

TEST_F(GrandTaskBackend, ACountedLevelLeavesTheClientWhereTheBackendIs) {
    const struct {
        const char* what;
        int task, count;
        bool buff;
        std::vector<int> levels; // targets of each won level, in turn
        size_t records;          // of the last level
    } cases[] = {
        {"two steps crossed", 1, 15, false, {40}, 3},
        {"a chest step", 3, 35, false, {10}, 2},
        {"doubled by the reward buff", 4, 40, true, {7}, 2},
        {"the last step reached, then counted again", 10, 190, false, {15, 20}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t now = 1'800'000'000; // the backend fixture's clock
        Json player = {{"user", {{"level", 14}, {"coin", 100}}},
                       {"userExtend", {{"grandTask", {{"taskId", c.task}, {"type", 0}, {"targetCount", c.count},
                                                      {"startTime", now}, {"endTime", now + 86400}}}}}};
        if (c.buff) player["buffs"] = Json::array({{{"buffId", 261}, {"buffTime", now + 600}}});
        ServerTest::BackendFixture backend(false, player);
        ASSERT_EQ(backend.now, now);
        backend.SignIn();
        Json state = backend.State();
        ASSERT_EQ(state["userExtend"]["grandTask"].value("taskId", 0), c.task);

        // The client reads the tables the backend reads, on the backend's clock.
        TestSupport::ShippedTablesScope shipped;
        TimeLogic::Inst()->OnLogin(now);
        UserLogic::Inst()->User = FromBackend(state);
        MetaLogic::Inst()->Config.GrandTaskUnlockLevel = 8;
        GrandTaskLogic::Inst()->Init();
        // Levels 14 and 15 hand out no boosters of their own: every grant below is the grand task's.
        int level = 14;
        for (int targets : c.levels) {
            GrandTaskLogic::Inst()->AddTargetCount(0, targets);
            Json reply = backend.Call(ServerTest::PassBody(level++, 0, targets));
            ASSERT_EQ(ServerTest::BackendFixture::ErrCode(reply), 0) << reply.dump();
        }
        UserBo server = FromBackend(backend.State());
        EXPECT_EQ(Grants(UserLogic::Inst()->User), Grants(server));
        EXPECT_EQ(GrandTaskLogic::Inst()->TaskStepStates().size(), c.records);
    }
}

} // namespace
