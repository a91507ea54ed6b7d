/*
 * Drives one entry of the chapter list from the chapter handed to it. Awake looks up the child
 * parts and hooks the button; Init clears the previous look, fills in picture, texts and bar, and
 * then turns on the parts that belong to the chapter's status. A tap goes to ShowStory, which
 * reads that same chapter and either shows the gift for two seconds or opens the diary. The gift
 * flag and the hide timer are shared between filling and tapping, so both have to be kept in step.
 */
#include "src/lobby/ChapterItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/UIChapterButton.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(ChapterItem)

namespace {
template <class T> T* Find(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = root->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}
void Show(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
} // namespace

void ChapterItem::Awake() {
    Engine::GameObject* root = gameObject();
    // A lookup runs only while its handle is empty, so a reference set before Awake wins over the
    // path.
    if (!_storyImage) _storyImage = Find<Engine::UI::Image>(root, "StoryImage");
    if (!_progress) _progress = root->FindChild("Progress");
    if (!_barProgress) _barProgress = Find<Engine::UI::Image>(root, "Progress/Bar");
    if (!_barText) _barText = Find<Engine::UI::Text>(root, "Progress/Text");
    if (!_giftImage) _giftImage = Find<Engine::UI::Image>(root, "Progress/GiftImage");
    if (!_viewButtonTrans) _viewButtonTrans = root->FindChild("ViewButton");
    if (!_info) _info = root->FindChild("Info");
    if (!_nameText) _nameText = Find<Engine::UI::Text>(root, "Info/NameText");
    if (!_idText) _idText = Find<Engine::UI::Text>(root, "Info/IdText");
    if (!_lock) _lock = root->FindChild("Lock");
    if (!_wait) _wait = root->FindChild("Wait");
    if (!_button) _button = root->GetComponent<Engine::UI::Button>();
    if (auto* b = _button.Get()) b->OnClick().AddListener({this, &ChapterItem::ShowStory});
}

void ChapterItem::OnDestroy() {
    _giftHide.Kill();
}

void ChapterItem::Init(std::shared_ptr<ChapterBo> chapter) {
    // Everything is hidden first because the switch below only turns parts on; without this, a
    // second Init would leave the parts of the old status visible.
    for (Engine::GameObject* go :
         {_progress.Get(), _viewButtonTrans.Get(), _info.Get(), _lock.Get(), _wait.Get()})
        Show(go, false);
    _chapter = std::move(chapter);
    // This return has to stay ahead of the Fill calls and the switch, which use the chapter
    // without a null check.
    if (!_chapter) {
        if (auto* image = _storyImage.Get()) image->gameObject()->SetActive(false);
        Show(_wait.Get(), true);
        return;
    }
    FillInfo();
    FillProgress();
    switch (_chapter->Status) {
    case ChapterStatusEnum::Started:
    case ChapterStatusEnum::Completed:
        Show(_progress.Get(), true);
        Show(_info.Get(), true);
        break;
    case ChapterStatusEnum::Rewarded:
        Show(_viewButtonTrans.Get(), true);
        Show(_info.Get(), true);
        break;
    case ChapterStatusEnum::Init:
        Show(_lock.Get(), true);
        break;
    default:
        Engine::Log::Error("chapter " + std::to_string(_chapter->Id()) + " has the unknown status " +
                           std::to_string(static_cast<int>(_chapter->Status)) + "; shown locked");
        Show(_lock.Get(), true);
        break;
    }
}

void ChapterItem::FillInfo() {
    if (auto* image = _storyImage.Get()) {
        image->gameObject()->SetActive(true);
        const std::string path = _chapter->StoryImage();
        auto sprite = UIRes::Load<Engine::Sprite>(path);
        if (!sprite) Engine::Log::Error("sprite not found! path:" + path);
        // The sprite is set even when loading failed, so the picture of an earlier chapter does
        // not stay under the new name.
        image->SetSprite(std::move(sprite));
    }
    if (auto* t = _idText.Get()) t->SetText("第 " + std::to_string(_chapter->Id()) + " 章");
    if (auto* t = _nameText.Get()) t->SetText(_chapter->Meta->Name.value_or(""));
}

void ChapterItem::FillProgress() {
    const float progress = _chapter->Progress();
    if (auto* bar = _barProgress.Get()) bar->SetFillAmount(progress);
    if (auto* t = _barText.Get()) t->SetText(std::to_string(UIChapterButton::Percent(progress)) + "%");
    if (auto* gift = _giftImage.Get()) gift->gameObject()->SetActive(false);
    // Clearing the flag lets the first tap after a new Init show the gift again, even if the
    // previous two seconds have not passed.
    _giftShowing = false;
}

void ChapterItem::ShowStory() {
    if (!_chapter) return;
    // While the gift is showing, further taps on a started or completed chapter do nothing and do
    // not extend its time.
    if ((_chapter->IsStarted() || _chapter->IsCompleted()) && !_giftShowing) {
        SoundPlay::PlaySFX(GiftSound);
        _giftShowing = true;
        if (auto* gift = _giftImage.Get()) gift->gameObject()->SetActive(true);
        Engine::Handle<ChapterItem> self(this);
        // A timer from before a new Init may still be running. With taps at 0 s and 1.5 s and an
        // Init between them, it would hide the second gift at 2 s instead of 3.5 s.
        _giftHide.Kill();
        _giftHide = Engine::Tween::DelayedCall(2.0f, [self] {
            ChapterItem* me = self.Get();
            if (!me) return;
            me->_giftShowing = false;
            if (auto* gift = me->_giftImage.Get()) gift->gameObject()->SetActive(false);
        });
        _giftHide.SetLink(gameObject());
    } else if (_chapter->IsRewarded()) {
        if (UIManager* ui = UIManager::Inst()) ui->ShowUI(DiaryPath, true, UIArgs{std::any(_chapter)});
    }
}
