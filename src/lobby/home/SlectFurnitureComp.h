#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "src/tables/StoryTables.h"

// The furniture chooser of the bedroom: the skins of one kind in table order, one per cell; a tap
// previews a skin on its place, the frame follows the chosen cell two frames later, confirm keeps
// the choice and cancel gives it up (unless the choice is forced).
class SlectFurnitureComp : public Engine::Component {
public:
    using Row = Framework::Tables::TableFurniture;
    static constexpr const char* ForceMessage = "请选择一个家具并确定";
    static constexpr int SignDelayFrames = 2;

    bool force = false;
    Engine::Handle<Engine::UI::Button> confirmBtn;
    Engine::Handle<Engine::UI::Button> cancleBtn;
    Engine::Handle<Engine::GameObject> furnituresRoot;
    Engine::Handle<Engine::GameObject> chooseSign;
    std::vector<Engine::Handle<Engine::UI::Button>> furniturBtns;
    std::vector<const Row*> furnitures;
    std::function<void(const Row*)> onSelectFurnitureSkin;
    std::function<void(const Row*)> onConfirmCallback;
    std::function<void()> onCancleCallback;
    const Row* selectedFurniture = nullptr;

    // The rows of a kind in table order.
    static std::vector<const Row*> RowsOf(const std::string& kind);

    // Finds the cell buttons, binds confirm and cancel and hides them.
    void Init();
    // Fills the cells for the kind; false (logged) when the table has no row of it.
    bool SetData(const std::string& kind);
    void SelectFurniture(int index);
    int SelectedIndex() const { return m_selected; }
    void Show(bool on);

    void OnConfirm();
    void OnCancle();
    void Update() override;

    LV_FIELDS(SlectFurnitureComp, force, confirmBtn, cancleBtn, furnituresRoot, chooseSign)

private:
    void PlaceSign(int index);

    int m_selected = -1;
    int m_signIndex = -1;
    int m_signFrames = 0;
    bool m_inited = false;
};
