#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "engine/core/Runtime.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/EventDispatcher.h"
#include "src/app/GameConfig.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageRecords.h"
#include "src/storage/StorageWarnings.h"

namespace StorageTest {

using TempFolder = TestSupport::TempFolder;

// One sequence of what storage code announced: "counter" for each rise of the change counter,
// "warn:D" and "warn:S" for the two container warnings, "log:<line>" for debug lines and
// "event:<args>" for the events a test listens to.
class Journal {
public:
    Journal() {
        m_logId = Engine::Log::AddListener([this](Engine::LogType type, const std::string& line) {
            if (type == Engine::LogType::Warning) {
                if (line == Framework::Storage::kWarningDelete)
                    entries.push_back("warn:D");
                else if (line == Framework::Storage::kWarningStructure)
                    entries.push_back("warn:S");
                else
                    entries.push_back("warn:" + line);
            } else if (type == Engine::LogType::Log && line.rfind("[I]> ", 0) == 0) {
                entries.push_back("log:" + line.substr(5));
            }
        });
    }
    ~Journal() { Engine::Log::RemoveListener(m_logId); }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Counts every write of the change counter through the account record's StorageVersion event.
    void ListenToCounter() {
        EventUtil::EventDispatcher::AddEventListener(
            Framework::Storage::StorageAccountInfo::StorageAccountInfo_Change_StorageVersion,
            [this](int, int) { entries.push_back("counter"); });
    }
    template <class... Args> void Listen(const std::string& eventName) {
        EventUtil::EventDispatcher::AddEventListener(eventName, [this](const Args&... args) {
            std::string text = "event:";
            bool first = true;
            ((text += (first ? "" : ","), text += Framework::Storage::ToLogText(args), first = false), ...);
            entries.push_back(text);
        });
    }

    std::vector<std::string> entries;

private:
    int m_logId = 0;
};

// A runtime, an in-memory preference store, a private writable folder and an initialised storage
// manager, with debug lines on.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        EventUtil::EventDispatcher::internal_Reset();
        previousStore = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        Engine::Paths::SetWritableFolder(folder.Path().string());
        auto config = std::make_unique<GameConfig>();
        config->DebugEnable = true;
        config->AppVersion = "1.0.0";
        GameConfig::internal_SetInstance(std::move(config));
    }
    void TearDown() override {
        EventUtil::EventDispatcher::internal_Reset();
        Engine::PlayerPrefs::SetStore(std::move(previousStore));
        Engine::Paths::SetWritableFolder(std::nullopt);
        GameConfig::internal_Reset();
    }

    Framework::Storage::StorageManager& Manager() { return *Framework::Storage::StorageManager::Inst(); }
    Framework::Storage::StorageManager& Initialised() {
        Manager().Init();
        return Manager();
    }
    template <class T> T& Record() { return Manager().GetStorage<T>(); }

    Engine::Runtime rt;
    Engine::LogCapture log;
    TempFolder folder;
    std::unique_ptr<Engine::PreferenceStore> previousStore;
};

} // namespace StorageTest
