#include "src/board/ILiveContent.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "src/assets/Res.h"

namespace Match3 {

void ILiveContent::Add(ILiveContent* clone) {
    if (!clone) return;
    clone->m_lifeId = ++s_lives;
    clone->Initialize();
    s_all.push_back(clone);
}

void ILiveContent::Kill() { KillInternal(true); }

void ILiveContent::KillInternal(bool recycle) {
    // A kill that re-enters itself (OnKill reaching the same content, or the pool destroying the
    // object) has nothing more to do.
    if (m_killing) return;
    m_killing = true;
    Reset();
    auto it = std::find(s_all.begin(), s_all.end(), this);
    if (it != s_all.end()) s_all.erase(it);
    OnKill();
    m_killing = false;
    if (!recycle) return;
    Engine::GameObject* go = gameObject();
    if (!go) return;
    // Without the resource layer (board tests) nothing is pooled and the object simply ends.
    if (Framework::Asset::Res::_init)
        Framework::Asset::Res::Recycle(Engine::Handle<Engine::Object>(go));
    else
        Engine::Object::Destroy(go);
}

void ILiveContent::OnDestroy() { KillInternal(false); }

ILiveContent::~ILiveContent() {
    auto it = std::find(s_all.begin(), s_all.end(), this);
    if (it != s_all.end()) s_all.erase(it);
}

namespace {
bool Registered(const std::vector<ILiveContent*>& all, const ILiveContent* c) {
    return std::find(all.begin(), all.end(), c) != all.end();
}
} // namespace

void ILiveContent::KillEverything() {
    // A kill may kill others (a piece taking its overlay with it); those are not pooled twice.
    for (ILiveContent* content : std::vector<ILiveContent*>(s_all))
        if (Registered(s_all, content)) content->Kill();
}

void ILiveContent::Clear() {
    KillEverything();
    s_all.clear();
}

bool ILiveContent::EqualContent(const ILiveContent* content) const {
    if (!content) return false;
    if (content == this) return true;
    if (original() && content->original()) return original() == content->original();
    return (content->original() && content->original() == gameObject()) ||
           (original() && original() == content->gameObject());
}

} // namespace Match3
