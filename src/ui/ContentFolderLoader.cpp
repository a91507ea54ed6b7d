/*
 * Makes object copies from templates and keeps returned ones for reuse. LoadObject prefers a
 * parked copy of the path and otherwise instantiates one and records it in m_made; Recycle uses
 * that record to find the list a copy belongs to. Objects are held through handles, so copies
 * destroyed elsewhere are noticed and passed over.
 */
#include "src/ui/ContentFolderLoader.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"

ContentFolderLoader::ContentFolderLoader(std::string root) {
    // Sprites and nested templates named inside a template are read through the engine's source, so
    // it has to start where the resource paths start.
    Engine::Assets::SetSource(std::make_unique<Engine::FolderAssetSource>(std::move(root)));
}

// A source that is not a folder, or whose root was already changed, stays in place, so making a
// second loader does not append "bundles" twice. The error code makes a failed directory check
// count as false instead of throwing.
ContentFolderLoader::ContentFolderLoader() {
    auto* folder = dynamic_cast<Engine::FolderAssetSource*>(&Engine::Assets::Source());
    const std::string root = Engine::Assets::DefaultContentRoot();
    std::error_code ec;
    if (folder && folder->Root() == root && std::filesystem::is_directory(root + "/bundles", ec))
        Engine::Assets::SetSource(std::make_unique<Engine::FolderAssetSource>(root + "/bundles"));
}

ContentFolderLoader::~ContentFolderLoader() = default;

Engine::GameObject* ContentFolderLoader::Pool() {
    // The handle empties if the pool object is destroyed, and a new pool is then made on demand.
    if (Engine::GameObject* pool = m_pool.Get()) return pool;
    Engine::GameObject* pool = Engine::GameObject::Create("UnactiveContainer");
    if (!pool) return nullptr;
    Engine::GameObject::DontDestroyOnLoad(pool);
    pool->SetActive(false);
    m_pool = pool;
    return pool;
}

Engine::GameObject* ContentFolderLoader::LoadObject(const std::string& path) {
    auto parked = m_parked.find(path);
    if (parked != m_parked.end()) {
        auto& list = parked->second;
        while (!list.empty()) {
            Engine::GameObject* copy = list.back().Get();
            list.pop_back();
            if (!copy || copy->IsDestroyPending()) continue;
            // The copy leaves the inactive pool before it is switched on, since under an inactive
            // parent it would not become active in the scene.
            copy->SetParent(nullptr, false);
            copy->SetActive(true);
            return copy;
        }
    }
    Engine::GameObject* copy = Engine::InstantiateTemplate(path);
    if (!copy) return nullptr;
    // Entries of copies that have since ended are dropped here, so the book does not grow without end.
    for (auto it = m_made.begin(); it != m_made.end();)
        it = it->second.first ? std::next(it) : m_made.erase(it);
    m_made[copy] = {Engine::Handle<Engine::GameObject>(copy), path};
    return copy;
}

bool ContentFolderLoader::Recycle(Engine::GameObject* copy) {
    auto it = m_made.find(copy);
    // The map is keyed by address, which a later object may reuse, so the handle must still lead
    // to this very copy. False means the copy was not taken and stays with the caller; null ends
    // here too.
    if (it == m_made.end() || it->second.first.Get() != copy || copy->IsDestroyPending()) return false;
    Engine::GameObject* pool = Pool();
    if (!pool) return false;
    auto& list = m_parked[it->second.second];
    // A copy handed back twice is listed once; otherwise two later loads could receive the same
    // object.
    for (const auto& h : list)
        if (h.Get() == copy) return true;
    copy->SetActive(false);
    copy->SetParent(pool, false);
    list.emplace_back(copy);
    return true;
}

std::shared_ptr<void> ContentFolderLoader::LoadAsset(std::type_index type, const std::string& path) {
    if (path.empty()) return nullptr;
    return Engine::Assets::Source().Load(type, path);
}

int ContentFolderLoader::ParkedCount(const std::string& path) const {
    auto it = m_parked.find(path);
    if (it == m_parked.end()) return 0;
    int n = 0;
    for (const auto& h : it->second)
        n += h ? 1 : 0;
    return n;
}
