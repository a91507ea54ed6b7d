#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UILevelMenu;
class GameSettingView;

// The level scene's anchor: when the scene is built it opens the level menu and the settings view and
// gives the rest of the level code access to them. Leaving the level goes through it too, so a session
// is always quit before its scene goes.
class LevelStart : public Engine::Component {
public:
    static constexpr const char* MenuPath = "Prefab/PlayUI/Panel/UILevelMenu";
    static constexpr const char* SettingViewPath = "Prefab/PlayUI/Panel/GameSettingView";
    static constexpr const char* NotReadyError = "LevelStart 没有初始化，所有逻辑在LevelStart初始化后执行";

    // The live instance. `Get` logs NotReadyError and answers null when there is none; `Peek` answers
    // quietly (the rule asks whether a level screen exists at all, and the simulator has none).
    class Instance {
    public:
        LevelStart* Get() const;
        LevelStart* Peek() const { return m_live.Get(); }

    private:
        friend class LevelStart;
        Engine::Handle<LevelStart> m_live;
    };
    static inline Instance main;

    // Whether the level scene builds its screens. The simulator plays boards nobody looks at and turns
    // them off; the session then starts as soon as the scene does.
    static inline bool buildScreens = true;

    Engine::Handle<UILevelMenu> levelUI;
    Engine::Handle<GameSettingView> settingView;

    // Switches scenes by name: the scene loader's switch unless replaced (tests record it).
    static std::function<void(const std::string&)> LoadScene;
    // Leaves the level for `scene`: the running session is quit first (its rule recycled, its board
    // and listeners gone), so nothing of it reaches what comes next. False when no loader is set.
    static bool LeaveLevel(const std::string& scene);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
