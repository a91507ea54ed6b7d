#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"
#include "src/ui/TopBarType.h"

// One item of the top bar (coins, energy, stars, background, settings). The lobby's items derive
// from it and keep their numbers current; the base finds its parts and flies coins to its icon.
class TopBarItem : public Engine::Component {
public:
    static constexpr const char* FlyCoinPath = "Prefab/Framework/Animation/FlyCoin";

    TopBarType topBarType = TopBarType::None;
    Engine::Handle<Engine::UI::Button> button;
    Engine::Handle<Engine::UI::Text> numText;
    Engine::Handle<Engine::UI::RectTransform> iconTransform;

    void setNum(int count);
    // A coin flies from `startPos` (world) to the icon; `callback` runs once it has landed.
    void Fly(Engine::Vector3 startPos, std::function<void()> callback);

    // Subclasses that override it usually call the base first.
    void Awake() override;
    virtual void onClick() {}

    LV_FIELDS(TopBarItem, topBarType)

private:
    Engine::Routine FlyRoutine(Engine::Vector3 startPos, std::function<void()> callback);
};
