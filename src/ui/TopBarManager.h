#pragma once
#include <functional>
#include <map>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/RectTransform.h"
#include "src/app/S_MonoSingleton.h"
#include "src/ui/TopBarType.h"

class TopBarItem;

// The one shared strip of resource items above the panels, built on first use from the template
// "Prefab/GameUI/TopBar/TopBarMain" under the manager's "Canvas/Tips"; a resumed panel shows the
// items it names.
class TopBarManager : public S_MonoSingleton<TopBarManager> {
public:
    static constexpr const char* TopBarPath = "Prefab/GameUI/TopBar/TopBarMain";

    Engine::Handle<Engine::UI::RectTransform> topbarLayer;
    bool Inited = false;
    std::map<TopBarType, Engine::Handle<TopBarItem>> topbarItems;

    void InitContent();
    void ShowTopBar(TopBarType topBarType);
    // Hides every item; the argument is not consulted.
    void HideTopBar(TopBarType topBarType);
    void Fly(TopBarType topBarType, Engine::Vector3 startPos, std::function<void()> callback);

    TopBarItem* GetItem(TopBarType type) const;

    LV_FIELDS(TopBarManager, topbarLayer)

protected:
    void OnAwake() override {}
};
