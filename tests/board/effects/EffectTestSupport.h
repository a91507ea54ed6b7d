#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/board/effects/EffectManager.h"
#include "support/ContentFolderFixture.h"

namespace EffectTest {

// A running engine whose effect objects are read straight from the game's content folder, with the
// error lines of the case collected and the copies handed back counted.
class EffectFixture : public TestSupport::ContentFolderFixture {
public:
    EffectFixture() {
        Match3::EffectManager::SetSource({
            [this](const std::string& path, bool) {
                ++loads;
                return Engine::InstantiateTemplate(path);
            },
            [this](Engine::GameObject* go) {
                recycled.push_back(go);
                go->SetActive(false);
            },
        });
    }
    ~EffectFixture() {
        Match3::EffectManager::SetSource({});
    }

    std::vector<Engine::GameObject*> recycled;
    int loads = 0;
};

} // namespace EffectTest
