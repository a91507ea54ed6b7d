#pragma once
#include "engine/io/PreferenceStore.h"

namespace Engine {

// A preference store that keeps its saved document in memory; for tests and headless tools. It counts
// the writes so a test can see that Save was called and only wrote when something changed.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    // Starts from a document, as if it had been read from storage.
    explicit MemoryPreferenceStore(const Json& document) { Load(document, "in memory"); }

    // The document as of the last write, and how many writes there were.
    const Json& Saved() const { return m_saved; }
    int WriteCount() const { return m_writes; }
    // Makes the next writes fail, to exercise a full disk.
    void SetFailWrites(bool fail) { m_failWrites = fail; }

protected:
    bool Persist(const Json& document) override;

private:
    Json m_saved = Json::object();
    int m_writes = 0;
    bool m_failWrites = false;
};

} // namespace Engine
