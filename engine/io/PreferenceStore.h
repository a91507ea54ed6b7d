#pragma once
#include <string>

#include "engine/io/Json.h"

namespace Engine {

// The key-value preference store: ints, floats and strings under string keys. A value keeps the type it
// was set with, so reading it as another type answers the default (an int read with GetString gives the
// default string). Changes live in memory until Save, which writes only when something changed.
// Main thread only.
//
// The values are held as one JSON object in insertion order; a store decides where that document goes
// by implementing Persist.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(const std::string& key, int defaultValue = 0) const;
    virtual void SetInt(const std::string& key, int value);
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    virtual void SetFloat(const std::string& key, float value);
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    virtual void SetString(const std::string& key, const std::string& value);
    virtual bool HasKey(const std::string& key) const;
    virtual void DeleteKey(const std::string& key);
    virtual void DeleteAll();
    // Writes the document when it changed since the last successful save. False when writing failed;
    // the changes stay pending and the next Save tries again.
    virtual bool Save();
    // The same without waiting for the disk where the store can: the document is taken as it is now and
    // written later, a newer one replacing it if it has not started yet; Save waits for that write.
    // False when the document could not even be handed over. By default, Save itself.
    virtual bool SaveInBackground() { return Save(); }

    bool IsDirty() const { return m_dirty; }
    // The values as they would be written.
    const Json& Document() const { return m_values; }

protected:
    // Replaces the values with a document read back from storage; entries of a type the store never
    // writes are dropped with a warning naming the source; answers how many were. Leaves the store clean.
    int Load(const Json& document, const std::string& source);
    virtual bool Persist(const Json& document) = 0;
    // For stores that write outside Persist: the document was handed over, or must be written again.
    void MarkSaved() { m_dirty = false; }
    void MarkChanged() { m_dirty = true; }

private:
    const Json* Find(const std::string& key) const;

    Json m_values = Json::object();
    bool m_dirty = false;
};

} // namespace Engine
