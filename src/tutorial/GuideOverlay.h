#pragma once
#include <string>

namespace Framework::Tables {
class TableLevelTutorial;
}

// How a level guide shows its rows: the level's tutorial overlay panel in the game, a recorder in
// tests. Show opens the overlay when it is closed and fills it with the row.
class GuideOverlay {
public:
    static constexpr const char* PanelPath = "Prefab/Tutorial/UITutorialPanel";

    virtual ~GuideOverlay() = default;
    virtual void Show(Framework::Tables::TableLevelTutorial& row) = 0;
    virtual void Close() = 0;
    // Whether the scene holds the node a row points its highlight or arrow at (shown or not).
    virtual bool HasNode(const std::string& path) const = 0;
};

// The overlay panel of the panel manager.
class PanelGuideOverlay : public GuideOverlay {
public:
    void Show(Framework::Tables::TableLevelTutorial& row) override;
    void Close() override;
    bool HasNode(const std::string& path) const override;
};
