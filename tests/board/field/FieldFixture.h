#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/board/field/FieldSource.h"
#include "support/ContentFolderFixture.h"

namespace FieldTest {

// A running engine whose board objects are read straight from the game's content folder, with the
// error lines of the case collected and the copies handed back counted.
class FieldFixture : public TestSupport::ContentFolderFixture {
public:
    FieldFixture() {
        Match3::FieldSource::Set({
            [this](const std::string& path, bool) {
                ++loads;
                return Engine::InstantiateTemplate(path);
            },
            [this](Engine::GameObject* go) {
                ++recycled;
                Engine::Object::DestroyImmediate(go);
            },
        });
    }
    ~FieldFixture() {
        Match3::FieldSource::Set({});
    }

    int loads = 0;
    int recycled = 0;
};

} // namespace FieldTest
