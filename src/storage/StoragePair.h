#pragma once
#include <string>

#include "src/storage/StorageJson.h"
#include "src/storage/StorageNotify.h"

namespace Framework::Storage {

// A key and a value for further records of the player document. Every set counts and raises the
// event with the old and new value, even when nothing changed.
template <class K, class V> class StoragePair {
public:
    explicit StoragePair(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const { return _eventName; }

    const K& Key() const { return _key; }
    const V& Value() const { return _value; }
    void Key(K key) {
        K old = std::move(_key);
        _key = key;
        Notify::RaiseLocalVersion();
        Notify::RaiseEvent(_eventName, old, key);
    }
    void Value(V value) {
        V old = std::move(_value);
        _value = value;
        Notify::RaiseLocalVersion();
        Notify::RaiseEvent(_eventName, old, value);
    }

    // Document form: {"_key": ..., "_value": ...}; reading sets the fields directly.
    friend void LvWriteJson(const StoragePair& pair, Engine::Json& out, Engine::SerialWriter& writer) {
        out = Engine::Json::object();
        Engine::SerialDetail::AppendMember(out, "_key", writer.Write(pair._key));
        Engine::SerialDetail::AppendMember(out, "_value", writer.Write(pair._value));
    }
    friend void LvReadJson(const Engine::Json& in, StoragePair& pair, Engine::SerialReader& reader) {
        if (!in.is_object()) {
            reader.FailType("an object", in);
            return;
        }
        if (auto it = in.find("_key"); it != in.end() && !it->is_null())
            if (!DocumentJson::ReadMember(reader, "_key", *it, pair._key)) return;
        if (auto it = in.find("_value"); it != in.end() && !it->is_null())
            DocumentJson::ReadMember(reader, "_value", *it, pair._value);
    }

private:
    std::string _eventName;
    K _key{};
    V _value{};
};

} // namespace Framework::Storage
