#include "src/lobby/story/UIPreStory.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/GameConfig.h"
#include "src/lobby/HomeSceneEntry.h"
#include "src/lobby/PanelPlatform.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/StartupPanelHooks.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(UIPreStory)

namespace {

Engine::UI::Button* FindButton(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    return go ? go->GetComponent<Engine::UI::Button>() : nullptr;
}

void SetShown(const Engine::Handle<Engine::UI::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(shown);
}

} // namespace

void UIPreStory::OnAwake() {
    PanelText::Localise(gameObject());
    SoundPlay::PlayMusic(Music, true);
    Engine::GameObject* self = gameObject();
    _btnSkip = FindButton(self, "btnSkip");
    _btnTapTap = FindButton(self, "start/btnTaptap");
    _btnTapGuest = FindButton(self, "start/btnTapGuest");
    _btnPlayNow = FindButton(self, "start/btnNow");
    SetShown(_btnPlayNow, false);
    if (auto* b = _btnSkip.Get()) b->OnClick().AddListener({this, &UIPreStory::NextPage});
    if (auto* b = _btnTapTap.Get()) b->OnClick().AddListener({this, &UIPreStory::OnTapTap});
    if (auto* b = _btnTapGuest.Get()) b->OnClick().AddListener({this, &UIPreStory::OnGuest});
    if (auto* b = _btnPlayNow.Get()) b->OnClick().AddListener({this, &UIPreStory::OnGuest});
    SetShown(_btnSkip, true);
    if (Engine::GameObject* group = LoginGroup()) group->SetActive(false);

    _contentSprites = bg_sprites;
    if (GameConfig::IsIpad() && !ipad_sprites.empty()) {
        _contentSprites = ipad_sprites;
        if (auto* image = content.Get()) {
            image->SetSprite(_contentSprites.front());
            image->SetNativeSize();
            image->gameObject()->GetTransform()->SetLocalScale({0.7f, 0.7f, 1.0f});
        }
    }
    if (auto* m = mask.Get()) m->gameObject()->SetActive(false);
}

void UIPreStory::SetData(const UIArgs&) {
    switch (PanelPlatform::Current()) {
    case PanelPlatform::Kind::Android:
        SetShown(_btnTapGuest, false);
        SetShown(_btnTapTap, true);
        SetShown(_btnPlayNow, false);
        break;
    case PanelPlatform::Kind::IPhone:
        SetShown(_btnTapGuest, false);
        SetShown(_btnTapTap, false);
        SetShown(_btnPlayNow, true);
        break;
    case PanelPlatform::Kind::Other:
        break;
    }
}

void UIPreStory::OnResume() {
    // Back on top after a failed sign-in's panel: the buttons work again.
    if (!m_entering) m_signingIn = false;
}

Engine::GameObject* UIPreStory::LoginGroup() const {
    auto* b = _btnTapTap.Get();
    return b ? b->gameObject()->Parent() : nullptr;
}

void UIPreStory::NextPage() {
    // Past the last page there is nothing to turn to (the button is hidden there, but a press queued
    // in the same frame still arrives).
    if (index >= LastPage) return;
    ++index;
    ShowPage();
    if (index == LastPage) {
        StartupPanelHooks::RunCompletePreStory();
        SoundPlay::StopMusic();
        SetShown(_btnSkip, false);
        if (Engine::GameObject* group = LoginGroup()) group->SetActive(true);
    }
    SoundPlay::PlaySFX(TurnSound);
}

void UIPreStory::ShowPage() {
    auto* image = content.Get();
    if (!image || index < 0 || index >= PageCount()) return;
    image->SetSprite(_contentSprites[index]);
    if (index < static_cast<int>(captionKeys.size())) PanelText::Set(caption.Get(), captionKeys[index]);
}

void UIPreStory::OnTapTap() {
    if (m_signingIn) return;
    m_signingIn = true;
    Engine::Handle<UIPreStory> self(this);
    StartupPanelHooks::RunStartLoginTapTap([self] {
        if (UIPreStory* panel = self.Get()) panel->OnSignedIn();
    });
}

void UIPreStory::OnGuest() {
    if (m_signingIn) return;
    m_signingIn = true;
    Engine::Handle<UIPreStory> self(this);
    StartupPanelHooks::RunStartGuestLogin([self] {
        if (UIPreStory* panel = self.Get()) panel->OnSignedIn();
    });
}

void UIPreStory::OnSignedIn() {
    if (m_entering) return;
    m_entering = true;
    StartCoroutine(EnterHome());
}

Engine::Routine UIPreStory::EnterHome() {
    SoundPlay::PlaySFX(HomeSceneEntry::Sound);
    if (auto* m = mask.Get()) {
        m->gameObject()->SetActive(true);
        Engine::Color c = m->Color();
        c.a = 0;
        m->SetColor(c);
        Engine::DOFade(m, 1.0f, FadeSeconds);
    }
    co_await Engine::WaitForSeconds(FadeWait);
    co_await HomeSceneEntry::LoadAndClose(this);
}
