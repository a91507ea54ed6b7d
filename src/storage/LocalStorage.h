#pragma once
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Serializer.h"

// One key of the preference store holding the JSON text of one record (the gateway login state, the
// pending request, the app information, the registration record, the local user record). Records
// are written with the serialiser's process-wide naming (camel case).
class LocalStorage {
public:
    explicit LocalStorage(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

    // The stored text, or the empty text when the key was never written.
    std::string LoadData() const { return Engine::PlayerPrefs::GetString(_key, ""); }
    template <class T> void SaveData(const T& data) const {
        Engine::PlayerPrefs::SetString(_key, Engine::Serializer::ToString(data));
    }
    void ClearData() const { Engine::PlayerPrefs::DeleteKey(_key); }

    // Reads the stored record into `record`; an empty text leaves it as it is (a fresh record).
    // False, with the reason, when the stored text does not read.
    template <class T> bool LoadInto(T& record, std::string* error = nullptr) const {
        const std::string text = LoadData();
        if (text.empty()) return true;
        Engine::SerialResult result = Engine::Serializer::FromString(text, record);
        if (!result && error) *error = result.Describe();
        return result.Ok();
    }

private:
    std::string _key;
};
