#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The picture story of a first run: four full-screen pages turned by one button; the last page
// offers the sign-in buttons, and signing in from there fades to the home scene.
class UIPreStory : public BaseUI {
public:
    static constexpr int LastPage = 3;
    static constexpr const char* Music = "prestory";
    static constexpr const char* TurnSound = "Audio/Sound/turnthepage_btn";
    static constexpr float FadeSeconds = 0.5f;
    static constexpr double FadeWait = 0.6;

    Engine::Handle<Engine::UI::Button> _btnSkip;
    Engine::Handle<Engine::UI::Button> _btnTapTap;
    Engine::Handle<Engine::UI::Image> content;
    Engine::Handle<Engine::UI::Image> mask;
    int index = 0;
    std::vector<std::shared_ptr<Engine::Sprite>> bg_sprites;
    std::vector<std::shared_ptr<Engine::Sprite>> ipad_sprites;
    Engine::Handle<Engine::UI::Button> _btnTapGuest;
    Engine::Handle<Engine::UI::Button> _btnPlayNow;
    // The line under each page, by localisation id (the template's own addition to the pictures).
    Engine::Handle<Engine::UI::Text> caption;
    std::vector<std::string> captionKeys;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnResume() override;

    // The page turn the page button runs.
    void NextPage();
    int PageCount() const { return static_cast<int>(_contentSprites.size()); }

    LV_FIELDS_DERIVED(UIPreStory, BaseUI, content, mask, bg_sprites, ipad_sprites, caption, captionKeys)

private:
    void OnTapTap();
    void OnGuest();
    void OnSignedIn();
    Engine::Routine EnterHome();
    void ShowPage();
    Engine::GameObject* LoginGroup() const;

    std::vector<std::shared_ptr<Engine::Sprite>> _contentSprites;
    bool m_signingIn = false;
    bool m_entering = false;
};
