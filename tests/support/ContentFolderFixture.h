#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/templates/AssetSource.h"

namespace TestSupport {

// A running engine whose templates are read straight from the game's content folder, with the error
// lines of the case collected. Fixtures of board objects build on it and add their own object source.
class ContentFolderFixture {
public:
    ContentFolderFixture() {
        Engine::Assets::SetSource(
            std::make_unique<Engine::FolderAssetSource>(std::string(LV_SOURCE_DIR) + "/content/bundles"));
        m_logId = Engine::Log::AddListener([this](Engine::LogType type, const std::string& line) {
            if (type == Engine::LogType::Error) errors.push_back(line);
        });
    }
    ~ContentFolderFixture() {
        Engine::Log::RemoveListener(m_logId);
        Engine::Assets::SetSource(nullptr);
    }
    ContentFolderFixture(const ContentFolderFixture&) = delete;
    ContentFolderFixture& operator=(const ContentFolderFixture&) = delete;

    // Whether an error line of the case contains `text`.
    bool Logged(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    Engine::Runtime runtime;
    std::vector<std::string> errors;

private:
    int m_logId = 0;
};

} // namespace TestSupport
