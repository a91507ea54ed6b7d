#pragma once
#include <map>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// The collection book of the bedroom's bookcase: fifteen slots a page (five columns, three rows),
// each the picture of an owned collectible or the unknown picture, and a row of page markers. A tap
// on an owned one opens its detail.
class UIBookcase : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UIBookcase/UIBookcase";
    static constexpr const char* ItemPath = "Prefab/GameUI/UIBookcase/UIBookcaseItem";
    static constexpr const char* PictureFolder = "Texture/Collection/";
    static constexpr const char* UnknownPicture = "Texture/Collection/bookcase_unknown";
    static constexpr int SlotsPerPage = 15;
    static constexpr int Columns = 5;
    static constexpr float SlotStepX = 140;
    static constexpr float SlotStepY = -180;
    static constexpr float MarkerStep = 32;

    // What one slot of a page shows: the collectible's id (0 for none) and whether it is owned.
    struct Slot {
        int id = 0;
        bool owned = false;
        bool operator==(const Slot&) const = default;
    };

    // Pages for that many collectibles (an empty table has one).
    static int TotalPage(int rows);
    // Slot k's offset from the slot template.
    static Engine::Vector2 SlotOffset(int k);
    // Page marker `page`'s x, from the first marker's authored x.
    static float MarkerX(float templateX, int page, int totalPage);
    // The fifteen slots of a page for the given collectible ids and owned ids.
    static std::vector<Slot> PageSlots(int page, const std::vector<int>& ids, const std::set<int>& owned);

    Engine::Handle<Engine::UI::Button> nextButton;
    Engine::Handle<Engine::UI::Button> prevButton;
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::GameObject> bgPanel;
    Engine::Handle<Engine::GameObject> ownObject;
    Engine::Handle<Engine::GameObject> pagePanel;
    Engine::Handle<Engine::GameObject> firstPageNumber;

    int curPage = 1;
    int totalPage = 1;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;

    void NextPage();
    void PrevPage();

    Engine::UI::Button* SlotButton(int k) const;
    Engine::GameObject* PageMarker(int page) const;

    LV_FIELDS_DERIVED(UIBookcase, BaseUI, nextButton, prevButton, closeBtn, bgPanel, ownObject, pagePanel,
                      firstPageNumber)

private:
    void OnClose_Click() { Close(false); }
    void ChangePage(int delta);
    void RenderPage();
    void ShowMarker(int page, bool on);

    std::map<int, Engine::Handle<Engine::UI::Button>> buttonDict;
    std::map<int, Engine::Handle<Engine::GameObject>> pageNumberDict;
};
