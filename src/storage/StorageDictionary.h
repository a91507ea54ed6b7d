#pragma once
#include <stdexcept>
#include <string>

#include "src/storage/OrderedMap.h"
#include "src/storage/StorageJson.h"
#include "src/storage/StorageNotify.h"
#include "src/storage/StorageWarnings.h"

namespace Framework::Storage {

// A map of the player document whose PascalCase operations are tracked (change counter and the
// map's event); the inherited standard-library interface is the plain one. Entries enumerate in the
// order they were added.
template <class K, class V> class StorageDictionary : public OrderedMap<K, V> {
    using Plain = OrderedMap<K, V>;

public:
    explicit StorageDictionary(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const { return _eventName; }

    // A key already present fails as a plain map's add does, before any event or counter.
    void Add(const K& key, V value) {
        if (!Plain::try_emplace(key, value).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        DocumentJson::KeyText(key));
        Notify::RaiseEvent(_eventName, key, value);
        Notify::RaiseLocalVersion();
    }

    // The stored value, or the value type's default when the key is missing.
    V Get(const K& key) const {
        auto it = Plain::find(key);
        return it == Plain::end() ? V{} : it->second;
    }
    void Set(const K& key, V value) {
        auto it = Plain::find(key);
        if (it != Plain::end()) {
            if (it->second == value) return;
            V old = std::move(it->second);
            it->second = value;
            Notify::RaiseLocalVersion();
            Notify::RaiseEvent(_eventName, key, old, value);
            return;
        }
        Plain::try_emplace(key, value);
        Notify::RaiseLocalVersion();
        Notify::RaiseEvent(_eventName, key, V{}, value);
    }

    bool Remove(const K& key) {
        Notify::Warning(kWarningDelete);
        Notify::RaiseLocalVersion();
        if (Plain::erase(key) == 0) return false;
        Notify::RaiseEvent(_eventName, key);
        return true;
    }
    void Clear() {
        Notify::Warning(kWarningDelete);
        Plain::clear();
        Notify::RaiseLocalVersion();
    }
    // For callers that changed, in place, a plain collection held as a value.
    void StorageChanged() { Notify::RaiseLocalVersion(); }

    // Document form: an object keyed by the key's text; reading replaces entries of equal key.
    friend void LvWriteJson(const StorageDictionary& map, Engine::Json& out, Engine::SerialWriter& writer) {
        out = Engine::Json::object();
        for (const auto& [key, value] : map)
            Engine::SerialDetail::AppendMember(out, DocumentJson::KeyText(key), writer.Write(value));
    }
    friend void LvReadJson(const Engine::Json& in, StorageDictionary& map, Engine::SerialReader& reader) {
        DocumentJson::ReadObject<K, V>(
            in, reader, [&](K&& key, V&& value) { map.insert_or_assign(key, std::move(value)); });
    }

private:
    std::string _eventName;
};

} // namespace Framework::Storage
