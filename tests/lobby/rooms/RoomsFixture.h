/*
 * Gives the room and account tests a closed world: preferences in memory, a temporary folder for
 * files, and recorders in place of remote calls, the browser and the lobby's way of opening
 * panels. Tests set up data through the record or SetUser, show a panel, and then read the
 * recorded lists. ScopedTables can replace single tables on top of that for as long as it lives.
 * The hooks are global and point back into the fixture, so TearDown has to take each of them out
 * again.
 */
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../PanelFixture.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/account/AccountCalls.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageRecords.h"
#include "src/storage/StorageUserInfo.h"
#include "src/tables/TableTool.h"
#include "src/ui/TipMessage.h"
#include "support/TempFolder.h"

// Tables for one test: the given texts by path, everything else as shipped.
class ScopedTables {
public:
    // Only one can be in force at a time: a second one replaces the first one's source, and its
    // end does not bring the first back.
    ScopedTables(const std::string& path, const std::string& text) : m_texts{{path, text}} {
        // The source is set before the tables are cleared, so whatever is read after the clear
        // comes from the new texts.
        Framework::Tables::TableTool::SetTextSource(
            [this](const std::string& path) -> std::optional<std::string> {
                auto it = m_texts.find(path);
                if (it != m_texts.end()) return it->second;
                return Framework::Tables::TableTool::ReadContentFile(path);
            });
        ::Table::Clear();
    }
    ~ScopedTables() {
        // The source goes first, because it holds a pointer to this object and must not be called
        // once m_texts is gone.
        Framework::Tables::TableTool::SetTextSource({});
        ::Table::Clear();
    }
    // The installed source captures this, so a copy would leave it pointing at the original.
    ScopedTables(const ScopedTables&) = delete;
    ScopedTables& operator=(const ScopedTables&) = delete;

private:
    std::map<std::string, std::string> m_texts;
};

// The name of the picture an object's image shows, or "" when none.
inline std::string PictureOf(Engine::GameObject* go) {
    // A null object is accepted and gives "", like an object without an image or an image without
    // a sprite.
    auto* image = go ? go->GetComponent<Engine::UI::Image>() : nullptr;
    return image && image->Sprite() ? image->Sprite()->Name() : "";
}

// The panel fixture with an open player document in memory, the account panels' remote calls kept
// for the test to answer, every panel opened through the lobby recorded (and opened for real when its
// template exists), and the browser recorded.
class RoomsFixture : public PanelFixture {
protected:
    struct Opened {
        std::string path;
        UIArgs args;
    };

    void SetUp() override {
        // Store and folder are swapped before the base fixture and the storage start, so that
        // these find the test's own and not the player's. The old store is kept for TearDown.
        previousStore = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        Engine::Paths::SetWritableFolder(folder.Path().string());
        PanelFixture::SetUp();
        Framework::Storage::StorageManager::Inst()->Init();
        // Nothing is answered here. A test calls the kept callback itself, and so decides when and
        // how a remote call ends.
        AccountCalls::Set({
            [this](const std::string& name) { names.push_back(name); },
            [this](const std::string& code, AccountCalls::RedeemDone done) {
                codes.push_back(code);
                redeemAnswers.push_back(std::move(done));
            },
            [this](int bundle, int num, AccountCalls::Done done) {
                // Bundle 3 bought twice is noted as "3x2".
                purchases.push_back(std::to_string(bundle) + "x" + std::to_string(num));
                purchaseAnswers.push_back(std::move(done));
            },
        });
        LobbyPanels::SetOpener([this](const std::string& path, bool isPop, const UIArgs& args) -> BaseUI* {
            // Recorded before the checks below, so a panel counts as opened even when it cannot be
            // shown.
            opened.push_back({path, args});
            // The tutorial overlay lives above this library: recorded only.
            if (path == "Prefab/Tutorial/UITutorialSimplePanel") return nullptr;
            // A path without a template gives null to the caller and does not reach ShowUI.
            if (!Engine::Assets::Source().Exists(std::type_index(typeid(Engine::Template)), path))
                return nullptr;
            return ui->ShowUI(path, isPop, args);
        });
        Engine::UrlOpener::SetLauncher([this](const std::string& url) { browsed.push_back(url); });
    }
    void TearDown() override {
        // The hooks capture this fixture, so they go first. The folder and the store stay until
        // the base fixture is down, since closing panels may still use them.
        Engine::UrlOpener::SetLauncher({});
        LobbyPanels::SetOpener({});
        AccountCalls::Set({});
        PanelFixture::TearDown();
        Engine::Paths::SetWritableFolder(std::nullopt);
        Engine::PlayerPrefs::SetStore(std::move(previousStore));
    }

    // A reference to the live record, so changes reach the panels directly. It can be used once
    // SetUp has started the storage.
    Framework::Storage::StorageUserInfo& Record() {
        return Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    }
    // The player's values, set in one go.
    void SetUser(const std::string& name, int coins = 0, int lives = 0, int64_t uid = 0) {
        // Replaces the whole user: values left out become 0 again, and the level is 1.
        UserModel user;
        user.Level = 1;
        user.Name = name;
        user.Coin = coins;
        user.Life = lives;
        user.Uid = uid;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
    }
    // The floating tip's text, or "" when none was shown.
    std::string Tip() const {
        // Both the tip and its text may be missing, as before the first tip; either gives "".
        TipMessage* tip = ui->message.Get();
        auto* text = tip ? tip->textMessage.Get() : nullptr;
        return text ? text->GetText() : "";
    }
    // Paths in the order they were opened, repeats included.
    std::vector<std::string> OpenedPaths() const {
        std::vector<std::string> paths;
        for (const Opened& o : opened)
            paths.push_back(o.path);
        return paths;
    }

    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::PreferenceStore> previousStore;
    std::vector<std::string> names, codes, purchases, browsed;
    // Answer i belongs to codes[i], as both are filled by the same call; purchases and their
    // answers pair up in the same way.
    std::vector<AccountCalls::RedeemDone> redeemAnswers;
    std::vector<AccountCalls::Done> purchaseAnswers;
    std::vector<Opened> opened;
};
