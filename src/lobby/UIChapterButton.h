#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/app/ActionPayloadVo.h"

// The lobby's chapter button: the current chapter's progress as a bar with a gift box, or, once the
// chapter is rewarded, the unlock button with its light and (for chapter 1) a pointing arrow.
class UIChapterButton : public Engine::Component {
public:
    static constexpr const char* ChapterPanelPath = "Prefab/GameUI/UILobby/UIChapterPanel";
    static constexpr const char* ChapterRewardPanelPath = "Prefab/GameUI/UILobby/UIChapterRewardPanel";
    static constexpr const char* ChapterUnlockPath = "Prefab/GameUI/UILobby/UIChapterUnlock";
    static constexpr int ClickSound = 200020;

    Engine::Handle<Engine::UI::Button> _iconBtnProgress;
    Engine::Handle<Engine::UI::Button> _iconBtnUnlock;
    Engine::Handle<Engine::UI::Image> _barImage;
    Engine::Handle<Engine::UI::Text> _progressText;
    Engine::Handle<Engine::UI::Image> _giftIcon;
    Engine::Handle<Engine::GameObject> _unlockPt;
    Engine::Handle<Engine::GameObject> _arrow1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowProgress(bool visible);
    // The fill and "{0}%" with the percent truncated; with a sequence, a 0.3 s fill tween is appended
    // and the text follows it.
    void SetProgress(float progress, Engine::Sequence* sequence = nullptr);
    void ProcessAction(const ActionPayloadVo& action);
    void OnClickChapter();

    // The percent a progress shows: truncated, 2 of 3 is 66.
    static int Percent(float progress);

    LV_FIELDS(UIChapterButton, _iconBtnProgress, _iconBtnUnlock, _barImage, _progressText, _giftIcon,
              _unlockPt, _arrow1)

private:
    void PlayUnlock(bool play);
    void SetActive(Engine::GameObject* go, bool active);
    Engine::GameObject* _progressBar = nullptr;
};
