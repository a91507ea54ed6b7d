#pragma once
#include <set>
#include <string>

#include "src/storage/StorageJson.h"
#include "src/storage/StorageNotify.h"

namespace Framework::Storage {

// A set for further records of the player document; Add, Remove and Clear are tracked and warn on
// nothing. Held in sorted order so the document text does not depend on hashing.
template <class T> class StorageHashSet : public std::set<T> {
    using Plain = std::set<T>;

public:
    explicit StorageHashSet(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const { return _eventName; }

    // An item already present stays once; the line, event and counter still happen.
    bool Add(const T& item) {
        const bool added = Plain::insert(item).second;
        if (Notify::DebugOn()) Notify::DebugLog("StorageHashSet,Add:" + ToLogText(item));
        Notify::RaiseEvent(_eventName, item);
        Notify::RaiseLocalVersion();
        return added;
    }
    bool Remove(const T& item) {
        Notify::RaiseLocalVersion();
        if (Plain::erase(item) == 0) return false;
        if (Notify::DebugOn()) Notify::DebugLog("StorageHashSet,Remove:" + ToLogText(item));
        Notify::RaiseEvent(_eventName, item);
        return true;
    }
    void Clear() {
        Plain::clear();
        if (Notify::DebugOn()) Notify::DebugLog("StorageHashSet,Clear");
        Notify::RaiseLocalVersion();
    }

    friend void LvWriteJson(const StorageHashSet& set, Engine::Json& out, Engine::SerialWriter& writer) {
        out = Engine::Json::array();
        for (const T& item : set)
            out.push_back(writer.Write(item));
    }
    friend void LvReadJson(const Engine::Json& in, StorageHashSet& set, Engine::SerialReader& reader) {
        DocumentJson::ReadArray<T>(in, reader, [&](T&& item) { set.insert(std::move(item)); });
    }

private:
    std::string _eventName;
};

} // namespace Framework::Storage
