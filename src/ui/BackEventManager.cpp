/*
 * Keeps the back handlers sorted by ascending priority and walks them when Escape goes down,
 * stopping at the first that returns true. The static calls edit or search the singleton's list;
 * without an instance they do nothing or answer false. A handler that throws counts as one that
 * declined, so the walk goes on. Opening the exit panel is a separate action that the walk does
 * not call by itself.
 */
#include "src/ui/BackEventManager.h"

#include <algorithm>
#include <exception>

#include "engine/app/Input.h"
#include "engine/platform/StackTrace.h"
#include "src/ui/UIManager.h"

namespace {
std::string Trace(const char* what) {
    // A null message becomes an empty first line, since a string must not be built from a null
    // pointer.
    std::string text = what ? what : "";
    for (const std::string& line : Engine::StackTrace::Capture(1))
        text += "\n" + line;
    return text;
}
} // namespace

void BackEventManager::Subscribe(Handler handler, int priority, const std::string& name) {
    if (!handler) return;
    BackEventManager* self = Inst();
    if (!self) return;
    ActionItem item(std::move(handler), priority, name);
    auto& list = self->actionHandlers;
    // Equality ignores the name: the same handler at the same priority under a second name is
    // dropped and the first name stays, while at another priority it becomes a second entry.
    if (std::find(list.begin(), list.end(), item) != list.end()) return;
    list.push_back(std::move(item));
    // Stable: handlers of one priority keep the order they subscribed in.
    std::stable_sort(list.begin(), list.end(),
                     [](const ActionItem& a, const ActionItem& b) { return a.priority < b.priority; });
}

void BackEventManager::UnSubscribe(const Handler& handler, int priority) {
    if (!handler) return;
    BackEventManager* self = Inst();
    if (!self) return;
    auto& list = self->actionHandlers;
    ActionItem probe(handler, priority, {});
    // One erase is enough, because Subscribe adds no item equal to one already listed.
    if (auto it = std::find(list.begin(), list.end(), probe); it != list.end()) list.erase(it);
}

void BackEventManager::UnSubscribe(const std::string& name) {
    BackEventManager* self = Inst();
    if (!self) return;
    auto& list = self->actionHandlers;
    // Runs from the back so that an erase shifts only items already checked. Comparing before the
    // decrement ends the loop at 0 without using a wrapped index.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].name == name) list.erase(list.begin() + static_cast<long>(i));
}

bool BackEventManager::HasActionItem(const Handler& handler) {
    BackEventManager* self = Inst();
    if (!self) return false;
    return std::any_of(self->actionHandlers.begin(), self->actionHandlers.end(),
                       [&](const ActionItem& i) { return i.action == handler; });
}

bool BackEventManager::HasActionItem(const std::string& name) {
    BackEventManager* self = Inst();
    if (!self) return false;
    return std::any_of(self->actionHandlers.begin(), self->actionHandlers.end(),
                       [&](const ActionItem& i) { return i.name == name; });
}

void BackEventManager::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) Back();
}

void BackEventManager::Back() {
    Log("Start Back");
    // By index over the live list: a handler may subscribe or unsubscribe while the chain runs.
    for (size_t i = 0; i < actionHandlers.size(); ++i) {
        // A copy, because the handler may change the vector and invalidate a reference, while the
        // name and priority are still logged afterwards.
        ActionItem item = actionHandlers[i];
        if (!item.action) continue;
        bool handled = false;
        try {
            handled = item.action();
        } catch (const std::exception& e) {
            DebugUtil::LogError("Register action {0} throw a error in BackEventManager ", item.name);
            DebugUtil::LogError(Trace(e.what()));
            handled = false;
        } catch (...) {
            DebugUtil::LogError("Register action {0} throw a error in BackEventManager ", item.name);
            DebugUtil::LogError(Trace("unknown exception"));
            handled = false;
        }
        if (handled) {
            Log("{0}:true,priority:{1}", item.name, item.priority);
            return;
        }
        Log("{0}:false,priority:{1}", item.name, item.priority);
    }
}

bool BackEventManager::HandleBackAction() {
    Log("HandleBackAction");
    Log("show exitGame");
    try {
        if (UIManager* manager = UIManager::Inst()) manager->ShowUI(ExitGamePath, false, {});
    } catch (const std::exception& e) {
        Log(Trace(e.what()));
    }
    // True even if there is no UIManager or ShowUI threw a std::exception, so as a chain handler
    // this ends the walk.
    return true;
}
