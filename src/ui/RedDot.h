#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A notification badge with a number; visible while the count is above zero.
class RedDot : public Engine::Component {
public:
    enum class RedDotEnum { None = 0, Diary = 1, Archives = 2, BookCase = 3 };

    RedDotEnum key = RedDotEnum::None;
    Engine::Handle<Engine::UI::Text> Text;
    int num = 0;

    void onNumChange(RedDotEnum redDot_id, int oldValue, int newValue);
    // "99+" from 100 on, the number from 1 to 99; other counts leave the text as it was.
    void setCount(int count);

    LV_FIELDS(RedDot, key, Text)
};

LV_ENUM_NAMES(RedDot::RedDotEnum, None, Diary, Archives, BookCase)

// A loading indicator: a random picture that pops in and out, a text and a skeletal animation.
class LoadingTip : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Image> imageLogo;
    Engine::Handle<Engine::SkeletonAnimation> skeletonGraphic;
    std::vector<std::shared_ptr<Engine::Sprite>> loadingImage;
    Engine::Handle<Engine::UI::RectTransform> loadingTrans;
    Engine::Handle<Engine::UI::Image> loading;
    Engine::Handle<Engine::UI::RectTransform> loadingTextTrans;

    void Start() override { Init(); }
    void Init();
    void ShowLoading(bool isShow);
    void HideLoading();
    void SetRandomSprite();
    void PlayAnim(const std::string& AnimName);

    LV_FIELDS(LoadingTip, imageLogo, loadingImage)
};

// A reference-counted busy overlay: visible while anyone holds a reference.
class LoadingTipManager {
public:
    inline static int refCount = 0;
    inline static Engine::Handle<Engine::GameObject> busyPanel;
    inline static Engine::Handle<Engine::GameObject> busyPanelHome;

    static void Initialize(Engine::GameObject* panel, Engine::GameObject* busyHome);
    static void AddRef();
    static void ReleaseRef();
};
