#pragma once
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/storage/ChapterBo.h"

// One entry of the chapter list: the chapter's picture, number and name with its progress (started or
// completed), the view button (rewarded), the lock (not yet started), or "Wait" for a slot with no
// chapter yet.
class ChapterItem : public Engine::Component {
public:
    static constexpr const char* DiaryPath = "Prefab/GameUI/UILobby/UIChapterDiary";
    static constexpr int GiftSound = 200024;

    Engine::Handle<Engine::UI::Image> _storyImage;
    Engine::Handle<Engine::GameObject> _progress;
    Engine::Handle<Engine::UI::Image> _barProgress;
    Engine::Handle<Engine::UI::Text> _barText;
    Engine::Handle<Engine::GameObject> _viewButtonTrans;
    Engine::Handle<Engine::GameObject> _info;
    Engine::Handle<Engine::UI::Text> _nameText;
    Engine::Handle<Engine::UI::Text> _idText;
    Engine::Handle<Engine::GameObject> _lock;
    Engine::Handle<Engine::UI::Image> _giftImage;
    Engine::Handle<Engine::GameObject> _wait;
    Engine::Handle<Engine::UI::Button> _button;

    void Awake() override;
    void OnDestroy() override;
    // A status outside the four shows the entry locked (error line).
    void Init(std::shared_ptr<ChapterBo> chapter);
    void ShowStory();
    bool GiftShowing() const { return _giftShowing; }

    LV_FIELDS(ChapterItem, _storyImage, _progress, _barProgress, _barText, _viewButtonTrans, _info, _nameText,
              _idText, _lock, _giftImage, _wait, _button)

private:
    void FillInfo();
    void FillProgress();
    std::shared_ptr<ChapterBo> _chapter;
    bool _giftShowing = false;
    Engine::Tween _giftHide;
};
