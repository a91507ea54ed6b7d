#pragma once
#include <memory>

#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"

// A fresh in-memory preference store for the length of a test.
class ScopedPrefs {
public:
    ScopedPrefs()
        : m_previous(Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>())) {}
    ~ScopedPrefs() { Engine::PlayerPrefs::SetStore(std::move(m_previous)); }
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

private:
    std::unique_ptr<Engine::PreferenceStore> m_previous;
};
