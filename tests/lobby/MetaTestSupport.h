#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/app/ActionBus.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/MetaInstaller.h"
#include "src/storage/TaskBo.h"
#include "src/storage/UserLogic.h"
#include "src/ui/BaseUI.h"
#include "tests/net/NetTestSupport.h"
#include "tests/storage/TableFixtures.h"

namespace MetaTest {

// Chapters 1 to 3 and a chapter 4 without tasks. Chapter 1: group 1 holds two parts (tasks 1 and
// 2, task 2 by "baba") and group 2 one task (3, also "baba"); chapter 2 one task (its rows listed out
// of id order); chapter 3 one task. Stories "task1" to "task3", a group key that is no story and one
// with no number.
inline const char* kChapterTable = R"([
  {"Id": 1, "Name": "One", "Date": "d1", "Diary": "x"},
  {"Id": 2, "Name": "Two", "Date": "d2", "Diary": "x"},
  {"Id": 3, "Name": "Three", "Date": "d3", "Diary": "x"},
  {"Id": 4, "Name": "Four", "Date": "d4", "Diary": "x"}
])";

inline std::string TaskRow(int id, int chapter, int group, int part, int step, int cost, const char* npc,
                           const char* story) {
    return "{\"Id\": " + std::to_string(id) + ", \"Chapter\": " + std::to_string(chapter) +
           ", \"Group\": " + std::to_string(group) + ", \"Part\": " + std::to_string(part) +
           ", \"Step\": " + std::to_string(step) + ", \"Cost\": " + std::to_string(cost) + ", \"Npc\": \"" +
           npc + "\", \"Icon\": \"i\", \"Title\": \"t\", \"PreDialogGroupId\": \"" + story +
           "\", \"Event\": \"\", \"PostDialogGroupId\": \"\", \"Reward\": \"1:50\", \"Collection\": 0, "
           "\"UnlockDiary\": 0, \"UnlockArchive\": \"\"}";
}

inline std::string TaskTable() {
    return "[" + TaskRow(2, 1, 1, 2, 1, 2, "baba", "task2") + "," +
           TaskRow(1, 1, 1, 1, 1, 1, "mei", "task1") + "," + TaskRow(3, 1, 2, 1, 1, 3, "baba", "task3") +
           "," + TaskRow(21, 2, 1, 1, 1, 1, "mei", "nostory") + "," +
           TaskRow(31, 3, 1, 1, 1, 1, "mei", "task1") + "]";
}

inline std::string DialogRow(const char* id, const char* group) {
    return std::string("{\"Id\": \"") + id + "\", \"Group\": \"" + group +
           "\", \"Index\": 1, \"RoleId\": \"\", \"Bg\": \"Dark\", \"BgMusic\": \"\", \"Position\": "
           "\"between\", "
           "\"Content\": \"Hello\"}";
}

inline std::string DialogTable() {
    return "[" + DialogRow("a1", "task1") + "," + DialogRow("b1", "task2") + "," + DialogRow("a2", "task1") +
           "," + DialogRow("c1", "task3") + "," + DialogRow("x1", "intro") + "]";
}

// A chapter record of the player's extend model.
struct ChapterState {
    int id;
    int status;
    std::vector<int> taskIds;
};

// The net fixture (runtime, memory preferences, a session that needs no login, recorded error
// panels) plus the meta tables, a player with stars and chapter records, the lobby's start-up steps
// installed, the mediators' panels recorded and the action bus journaled.
class Fixture : public NetTest::Fixture {
protected:
    void SetUp() override {
        NetTest::Fixture::SetUp();
        StoreSession("uk-1", 5, kUtc);
        StartScene();
        MetaInstaller::Install();
        tables = std::make_unique<StorageTest::TableTexts>(std::map<std::string, std::string>{
            {"Table/Chapter", kChapterTable},
            {"Table/Task", TaskTable()},
            {"Table/Dialog", DialogTable()},
            {"Table/GrandTask", StorageTest::kGrandTaskTable},
        });
        LobbyPanels::SetOpener([this](const std::string& path, bool isPop, const UIArgs& args) -> BaseUI* {
            opened.push_back({path, isPop, args});
            if (!panelsOpen) return nullptr;
            Engine::GameObject* go = Engine::GameObject::Create(path);
            panels.push_back(go);
            return go->AddComponent<UIEmptyPanel>();
        });
        ActionBus::Inst()->Bind(ActionBus::Handler([this](const ActionPayloadVo& payload) {
            std::string text = payload.Name;
            if (const TaskBo* const* task = std::any_cast<const TaskBo*>(&payload.Data))
                text += ":" + std::to_string((*task)->Meta->Id);
            actions.push_back(text);
        }));
    }
    void TearDown() override {
        LobbyPanels::SetOpener({});
        tables.reset();
        NetTest::Fixture::TearDown();
    }

    // A player with these stars and chapter records.
    void SetPlayer(int stars, const std::vector<ChapterState>& chapters, std::vector<int> storyIds = {}) {
        Engine::Json extend = Engine::Json::object();
        extend["chapters"] = Engine::Json::array();
        for (const ChapterState& c : chapters)
            extend["chapters"].push_back({{"chapterId", c.id}, {"status", c.status}, {"taskIds", c.taskIds}});
        extend["storyIds"] = storyIds;
        UserModel user;
        user.Star = stars;
        user.Coin = 100;
        user.Level = 1;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel::From(extend), PropsModel{});
    }
    UserBo& User() { return UserLogic::Inst()->User; }
    int ModelStatus(int chapterId) {
        auto& map = User().UserExtend().ChapterMap;
        auto it = map.find(chapterId);
        return it == map.end() ? -1 : it->second->Status;
    }

    // The bodies of every gateway call sent so far, each answered as done.
    std::vector<Engine::Json> Sent() {
        while (transport.InFlight() > 0) {
            FakeTransport::Call& call = transport.Next();
            Engine::Json body = SentPacket(call)["body"];
            sent.push_back(body);
            transport.Answer(call, 200, NetTest::ReplyText(body.value("method", std::string())));
        }
        return sent;
    }
    // The chapter actions sent so far as "action chapter task".
    std::vector<std::string> ChapterActions() {
        std::vector<std::string> found;
        for (const Engine::Json& body : Sent())
            if (body.value("method", std::string()) == "chapterAction")
                found.push_back(body["action"].get<std::string>() + " " +
                                std::to_string(body["chapterId"].get<int>()) + " " +
                                std::to_string(body["taskId"].get<int>()));
        return found;
    }
    // The panel opened last, closed as the UI manager closes it.
    void CloseLastPanel() {
        ASSERT_FALSE(panels.empty());
        panels.back()->GetComponent<BaseUI>()->internal_EndClosing();
    }

    using FakeTransport = NetTest::FakeTransport;

    struct Opened {
        std::string path;
        bool isPop;
        UIArgs args;
    };
    std::unique_ptr<StorageTest::TableTexts> tables;
    std::vector<Opened> opened;
    std::vector<Engine::GameObject*> panels;
    bool panelsOpen = true;
    std::vector<std::string> actions;
    std::vector<Engine::Json> sent;
};

} // namespace MetaTest
