#pragma once
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "src/level_ui/booster/BoosterTip.h"
#include "src/level_ui/hud/LevelBottom.h"
#include "src/level_ui/hud/LevelTop.h"
#include "src/ui/BaseUI.h"

// The level menu: hosts the HUD's top and bottom bars and the booster tip over the board, sets the
// level's background, routes the back key to the quit request and rebuilds the top bar whenever a
// level is created. Opening it starts the session of the levels manager's current design.
class UILevelMenu : public BaseUI {
public:
    static constexpr const char* BackName = "UILevelMenu.Back";
    static constexpr int BackPriority = 2;
    static constexpr const char* FightBgSprite = "Texture/chapterScene/bg_game_chapter";
    static constexpr const char* FightBgPath = "BGCanvas/bg";
    // Above this screen height / width (tablets, 4:3) both bars are drawn at kTabletScale.
    static constexpr float kTabletAspect = 0.65f;
    static constexpr float kTabletScale = 0.8f;

    Engine::Handle<LevelTop> levelTop;
    Engine::Handle<LevelBottom> levelBottom;
    Engine::Handle<Engine::Transform> levelBottomContentTransform;
    Engine::Handle<Engine::GameObject> SkipTip;
    Engine::Handle<BoosterTip> boosterTip;
    Engine::Handle<Engine::UI::Image> fightBg;
    Engine::Handle<Engine::Transform> uiContainer;

    // The bars' scale for a screen `width` x `height` pixels.
    static float BarScale(int width, int height);

    // Texts authored as "@" + id show that id's text in the player's language.
    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    // Waits 0.1 s, then binds the bars and the tip, sets the background, listens, starts the session
    // and scales the bars.
    Engine::Routine Initialise();
    // The back key: the home button's quit request (none while the quit panel is up); the key is always
    // consumed.
    bool Back();
    void BoosterSelected(const std::any& goodsId);
    // A created level shows both bars again (the last level's end hid them) and rebuilds the top bar.
    void OnLevelCreate(const std::any&);
    void Refresh();
    void SetFightBg();
    void scalePanel();
    // The bars follow a resized window.
    void Update() override;
    void OnEscape() override { Back(); }
    void OnClose() override;
    void OnDestroy() override;

    bool Initialised() const { return m_initialised; }

private:
    void Unsubscribe();

    bool m_initialising = false;
    bool m_initialised = false;
    int m_screenGeneration = -1;
    bool m_subscribed = false;
};
