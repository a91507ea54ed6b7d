#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/tables/StoryTables.h"

class UIMyBedroom;

// One furniture place of the bedroom, named after its furniture kind: it shows the chosen skin (or
// the kind's outline when the stored row is unknown) and carries the button a furniture task uses to
// edit or remove it. A tap on the furniture itself is its quick click.
class UIBuildItem : public Engine::Component {
public:
    static constexpr const char* SkinFolder = "Texture/Furniture/furniture/";

    Engine::Handle<Engine::UI::Button> buildBtn;
    Engine::Handle<Engine::GameObject> hideImage;
    Engine::Handle<Engine::GameObject> buildImage;
    Engine::Handle<Engine::UI::Image> skin;
    const Framework::Tables::TableFurniture* furniture = nullptr;
    Engine::Handle<UIMyBedroom> room;

    const std::string& Kind() const { return gameObject()->Name(); }
    // The picture path shown for a row (none: the kind's outline).
    std::string PicturePath(const Framework::Tables::TableFurniture* row) const;

    void Init(UIMyBedroom* owner);
    void setSkin(const Framework::Tables::TableFurniture* row);
    void Show(bool on) { gameObject()->SetActive(on); }
    void ShowBuildButton();
    void ShowRemoveButton();
    void HideButton();
    void QuickClick();

    LV_FIELDS(UIBuildItem, buildBtn, hideImage, buildImage, skin)

private:
    bool m_hooked = false;
};
