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

namespace FieldTest {

// A running engine whose board objects are read straight from the game's content folder, with the
// error lines of the case collected and the copies handed back counted.
class FieldFixture {
public:
    FieldFixture() {
        Engine::Assets::SetSource(
            std::make_unique<Engine::FolderAssetSource>(std::string(LV_SOURCE_DIR) + "/content/bundles"));
        m_logId = Engine::Log::AddListener([this](Engine::LogType type, const std::string& line) {
            if (type == Engine::LogType::Error) errors.push_back(line);
        });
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
        Engine::Log::RemoveListener(m_logId);
        Engine::Assets::SetSource(nullptr);
    }

    bool Logged(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    Engine::Runtime runtime;
    std::vector<std::string> errors;
    int loads = 0;
    int recycled = 0;

private:
    int m_logId = 0;
};

} // namespace FieldTest
