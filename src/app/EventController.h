#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Delegate.h"
#include "src/app/BetaLog.h"
#include "src/app/CallableTraits.h"
#include "src/app/EventException.h"
#include "src/app/TextFormat.h"
#include "src/app/TypeName.h"

namespace EventUtil {

// The router of the string-keyed bus: per event name, its listeners in registration order, all of
// one signature (no argument, or one to four typed arguments). A raise walks a copy of the list;
// a listener that throws is logged and the others still run.
class EventController {
public:
    template <class... Args> using Handler = Engine::Delegate<void(const Args&...)>;

    // The listeners of one name; the concrete list type carries the signature.
    class ListenerListBase {
    public:
        virtual ~ListenerListBase() = default;
        virtual bool Empty() const = 0;
        virtual int Count() const = 0;
        virtual std::vector<std::string> MethodNames() const = 0;
        virtual std::string ShortTypeName() const = 0;
        virtual std::string FullTypeName() const = 0;
    };

    template <class... Args> class ListenerList final : public ListenerListBase {
    public:
        struct Entry {
            Handler<Args...> handler;
            std::string method;
        };
        using Entries = std::vector<Entry>;

        // Copy on write: a raise keeps the list it started with while listeners change it.
        std::shared_ptr<const Entries> Snapshot() const { return m_entries; }
        void Append(Entry e) {
            auto next = std::make_shared<Entries>(*m_entries);
            next->push_back(std::move(e));
            m_entries = std::move(next);
        }
        // Removes the last occurrence of the handler; false when it is not there.
        bool RemoveLast(const Handler<Args...>& handler) {
            for (size_t i = m_entries->size(); i-- > 0;) {
                if ((*m_entries)[i].handler == handler) {
                    auto next = std::make_shared<Entries>(*m_entries);
                    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                    m_entries = std::move(next);
                    return true;
                }
            }
            return false;
        }

        bool Empty() const override { return m_entries->empty(); }
        int Count() const override { return static_cast<int>(m_entries->size()); }
        std::vector<std::string> MethodNames() const override {
            std::vector<std::string> out;
            for (const auto& e : *m_entries)
                out.push_back(e.method);
            return out;
        }
        std::string ShortTypeName() const override { return ShortSignature(); }
        std::string FullTypeName() const override { return FullSignature(); }
        static std::string ShortSignature() { return Signature(false); }
        static std::string FullSignature() { return Signature(true); }

    private:
        static std::string Signature(bool full) {
            std::string s = full ? "EventUtil.Action" : "Action";
            if constexpr (sizeof...(Args) > 0) {
                s += "<";
                bool first = true;
                ((s += (first ? "" : ","), s += full ? TypeName::Of<Args>() : TypeName::ShortOf<Args>(),
                  first = false),
                 ...);
                s += ">";
            }
            return s;
        }

        std::shared_ptr<const Entries> m_entries = std::make_shared<const Entries>();
    };

    using Router = std::map<std::string, std::unique_ptr<ListenerListBase>, std::less<>>;

    // Listener registration. The method name is what GetListenerInfo reports for it.
    template <class... Args>
    void AddEventListener(std::string_view eventType, Handler<Args...> handler,
                          std::string_view methodName = {}) {
        if (!handler) return;
        auto* list = OnListenerAdding<Args...>(eventType);
        list->Append({std::move(handler), std::string(methodName.empty() ? "<lambda>" : methodName)});
    }

    template <class... Args>
    void RemoveEventListener(std::string_view eventType, const Handler<Args...>& handler) {
        auto* list = OnListenerRemoving<Args...>(eventType);
        if (!list) return;
        list->RemoveLast(handler);
        OnListenerRemoved(eventType);
    }

    // Raises the event: every listener of the name, in registration order, over a copy of the list.
    template <class... A> void TriggerEvent(std::string_view eventType, const A&... args) {
        using List = ListenerList<CallableTraits::BusArg_t<A>...>;
        auto it = m_theRouter.find(eventType);
        if (it == m_theRouter.end()) return;
        auto* list = dynamic_cast<List*>(it->second.get());
        if (!list)
            throw EventException(
                TextFormat::Format("TriggerEvent {0} error: types of parameters are not match.", eventType));
        const auto snapshot = list->Snapshot();
        for (const auto& entry : *snapshot) {
            try {
                entry.handler(args...);
            } catch (const std::exception& e) {
                BetaLog::Log::Exception(e);
            } catch (...) {
                BetaLog::Log::Exception(std::current_exception());
            }
        }
    }

    void MarkAsPermanent(std::string_view eventType) { m_permanentEvents.emplace_back(eventType); }
    // Drops every entry whose name is not permanent.
    void Cleanup();
    bool ContainsEvent(std::string_view eventType) const {
        return m_theRouter.find(eventType) != m_theRouter.end();
    }
    std::map<std::string, std::vector<std::string>> GetListenerInfo() const;
    const Router& TheRouter() const { return m_theRouter; }
    const std::vector<std::string>& PermanentEvents() const { return m_permanentEvents; }

    template <class... Args> ListenerList<Args...>* OnListenerAdding(std::string_view eventType) {
        using List = ListenerList<Args...>;
        auto it = m_theRouter.find(eventType);
        if (it == m_theRouter.end())
            it = m_theRouter.emplace(std::string(eventType), std::make_unique<List>()).first;
        auto* list = dynamic_cast<List*>(it->second.get());
        if (!list)
            throw EventException(TextFormat::Format(
                "Try to add not correct event {0}. Current type is {1}, adding type is {2}.", eventType,
                it->second->ShortTypeName(), List::ShortSignature()));
        return list;
    }

    // The name's list when it has the handler's signature; empty when there is no entry.
    template <class... Args> ListenerList<Args...>* OnListenerRemoving(std::string_view eventType) {
        using List = ListenerList<Args...>;
        auto it = m_theRouter.find(eventType);
        if (it == m_theRouter.end()) return nullptr;
        auto* list = dynamic_cast<List*>(it->second.get());
        if (!list)
            throw EventException(
                TextFormat::Format("Remove listener {0}\" failed, Current type is {1}, adding type is {2}.",
                                   eventType, it->second->FullTypeName(), List::FullSignature()));
        return list;
    }

    void OnListenerRemoved(std::string_view eventType);

private:
    Router m_theRouter;
    std::vector<std::string> m_permanentEvents;
};

} // namespace EventUtil
