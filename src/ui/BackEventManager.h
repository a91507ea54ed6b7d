#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "src/app/D_MonoSingleton.h"
#include "src/app/DebugUtil.h"

// The chain that serves the back key (Escape): handlers registered under a priority and a name are
// asked, lowest priority first, until one answers that it dealt with the key.
class BackEventManager : public D_MonoSingleton<BackEventManager> {
public:
    static constexpr const char* ExitGamePath = "Match3Submodule/Export/publicPanel/ExitGame";
    using Handler = Engine::Delegate<bool()>;

    // One registration. Equal when the handlers are the same callable and the priorities are equal.
    struct ActionItem {
        std::string name;
        int priority = 0;
        Handler action;

        ActionItem() = default;
        ActionItem(Handler handler, int itemPriority, std::string itemName)
            : name(std::move(itemName)), priority(itemPriority), action(std::move(handler)) {}
        bool operator==(const ActionItem& o) const { return action == o.action && priority == o.priority; }
        bool operator!=(const ActionItem& o) const { return !(*this == o); }
    };

    bool ForbidenExit = false;
    std::vector<ActionItem> actionHandlers;

    static void Subscribe(Handler handler, int priority, const std::string& name);
    static void UnSubscribe(const Handler& handler, int priority);
    static void UnSubscribe(const std::string& name);
    static bool HasActionItem(const Handler& handler);
    static bool HasActionItem(const std::string& name);

    // Runs the chain once.
    void Back();
    // Opens the exit-game panel; always answers true.
    bool HandleBackAction();

    void Update() override;

protected:
    void OnAwake() override {}
    template <class... A> void Log(std::string_view str, const A&... args) {
        DebugUtil::Log(std::string("BackEvent:") + std::string(str), args...);
    }
};
