#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/kit/int2.h"
#include "src/tables/TutorialTables.h"
#include "src/tutorial/HoleCanvasGroup.h"
#include "src/ui/BaseUI.h"

// The level guides' overlay: the whole screen dimmed, the row's board cells outlined, the cells to tap
// left open for taps (the first with a tapping finger), arrows, a dialog and the full-screen mask that
// acts as the continue button. Filled with one level row or one UI row by SetData; it builds the row
// when it first comes to the front, or (already shown) one frame after a level row is set.
class UITutorialPanel : public BaseUI {
public:
    using LevelRow = Framework::Tables::TableLevelTutorial;
    using UIRow = Framework::Tables::TableUITutorial;

    static constexpr const char* Path = "Prefab/Tutorial/UITutorialPanel";
    static constexpr const char* BorderPictures = "Texture/CellBorder/";
    static constexpr const char* MenuPath = "GameController/Manager/UIManager/Canvas/Common/UILevelMenu/UIContainer/";
    static constexpr const char* GoalsBorderPath =
        "GameController/Manager/UIManager/Canvas/Common/UILevelMenu/UIContainer/LevelTop/content/goal_bg/"
        "goalsTutorialBorder";
    static constexpr const char* BoosterItemPath =
        "GameController/Manager/UIManager/Canvas/Common/UILevelMenu/UIContainer/LevelBottom/bg/content/BoosterItem";
    static constexpr const char* FrontBoosterPath =
        "GameController/Manager/UIManager/Canvas/Common/GameStartPanel/root/content1/PlayContainer/"
        "SelectBoosterImage";

    // What a press on the mask does (the guides' continue); the guide manager fills it.
    static inline std::function<void()> onContinue;
    // Where the board is: a cell's world position and the field's width and height. Empty: the live
    // field and the session's design.
    static inline std::function<std::optional<Engine::Vector3>(Match3::int2 cell)> cellWorld;
    static inline std::function<Match3::int2()> fieldSize;

    std::vector<Match3::int2> HLCells;
    Engine::Handle<Engine::UI::Image> CellBorderTemplate;
    Engine::Handle<Engine::UI::RectTransform> BorderRoot;
    Engine::Handle<HoleCanvasGroup> holeCanvasGroup;
    float _cellSize = 0;
    Engine::Vector3 _originPos{0, 0, 0};
    std::vector<Engine::Handle<Engine::GameObject>> cellMasks;
    Engine::Vector2 _swipStartPos{0, 0};
    Engine::Vector2 _swipEndPos{0, 0};
    Engine::Vector2 _clickPos{0, 0};
    Engine::Handle<Engine::UI::RectTransform> swipFinger;
    Engine::Handle<Engine::UI::RectTransform> clickFinger;
    Engine::Handle<Engine::UI::RectTransform> dialog;
    Engine::Handle<Engine::UI::RectTransform> dialogWithBtn;
    Engine::Handle<Engine::UI::Text> dialogWithBtnText;
    Engine::Handle<Engine::UI::Text> dialogText;
    Engine::Handle<Engine::UI::Button> continueBtn;
    Engine::Handle<Engine::UI::RectTransform> rect;
    Engine::Handle<Engine::UI::RectTransform> circle;
    Engine::Handle<Engine::UI::RectTransform> arrow1;
    Engine::Handle<Engine::UI::RectTransform> arrow2;
    Engine::Handle<Engine::UI::RectTransform> arrow3;
    Engine::Handle<Engine::GameObject> nextButton;
    std::optional<LevelRow> _levelTutorial;
    std::optional<UIRow> _uiTutorial;
    bool tut_start = false;

    // A level row or a UI row handed through ShowUI's arguments; anything else is ignored.
    void SetData(const UIArgs& args) override;
    void SetData(const LevelRow& row);
    // The same; none clears the panel.
    void SetData(const LevelRow* row) {
        if (row)
            SetData(*row);
        else
            Clear();
    }
    void SetData(const UIRow& row);
    // Drops both rows and hides every part: dialogs, arrows, rectangle, circle, fingers; closes every
    // hole (cells, rectangle, ellipse, circle) and destroys the border tiles.
    void Clear();

    // The board cell's point in the canvas plane, from the origin and cell size of the last build.
    Engine::Vector2 CellPoint(Match3::int2 cell) const;

    // Highlights: centre as a world point (a node's position), w and h in canvas units.
    void ShowHighlightRect(Engine::Vector3 centre, float w, float h);
    void ShowHighlightCircle(Engine::Vector3 centre, float w, float h);
    // The rectangle or circle over a node, sized as its rectangle; false when the node is missing.
    bool HighlightNode(const std::string& path, bool asCircle = false);
    void ShowClickFinger(Match3::int2 cell);
    void ShowClickFinger(Engine::GameObject* node, Engine::Vector3 offset);
    void ShowSwipFinger(Match3::int2 from, Match3::int2 to);
    // An arrow (arrow 1 when none is given) at a node or cell, moved by the offset and turned to point
    // `direction`: "up", "down", "right"; any other word leaves it pointing left.
    void ShowArrow(Engine::GameObject* node, Engine::Vector3 offset, const std::string& direction,
                   Engine::UI::RectTransform* arrow = nullptr);
    void ShowArrow(Match3::int2 cell, Engine::Vector3 offset, const std::string& direction,
                   Engine::UI::RectTransform* arrow = nullptr);
    void showDialog(Engine::Vector3 offset, const std::string& text);
    void showDialogWithBtn(Engine::Vector3 offset, const std::string& text);

    // The object at a full scene path, hidden ones included (the goal area's border is shown only by
    // this overlay's highlight).
    static Engine::GameObject* FindPath(const std::string& path);

    // The rows shown (for the guides and tests).
    const LevelRow* LevelTutorial() const { return _levelTutorial ? &*_levelTutorial : nullptr; }
    const UIRow* UITutorial() const { return _uiTutorial ? &*_uiTutorial : nullptr; }
    // The corner code of the corner point (i, j) for a set of outlined cells: 1 (i-1, j), 2 (i, j),
    // 4 (i, j-1), 8 (i-1, j-1).
    static int CornerCode(const std::vector<Match3::int2>& cells, int i, int j);

    void OnAwake() override;
    void OnStart() override;
    void Update() override;
    // The machine closes the overlay; the back key does not (a guide would wait for ever).
    void OnEscape() override {}

    LV_FIELDS_DERIVED(UITutorialPanel, BaseUI, CellBorderTemplate, BorderRoot, holeCanvasGroup, swipFinger,
                      clickFinger, dialog, dialogWithBtn, dialogWithBtnText, dialogText, continueBtn, rect, circle,
                      arrow1, arrow2, arrow3, nextButton)

protected:
    // Builds the level row: origin and cell size from the board, outlines, holes, finger, mask, dialog,
    // goal or booster highlight, drop or booster arrows.
    virtual void BuildLevelRow();
    void BuildUIRow();
    void OutlineCells(const std::vector<Match3::int2>& cells);
    void PressMask();
    // A world point in the canvas plane, and a canvas point as a local point of `parent`.
    Engine::Vector2 CanvasPoint(Engine::Vector3 world) const;
    Engine::Vector3 LocalIn(Engine::Transform* parent, Engine::Vector2 canvasPoint) const;

private:
    Engine::Routine BuildNextFrame(int generation);
    void PlaceAt(Engine::UI::RectTransform* part, Engine::Vector2 canvasPoint, float z = 0);
    void SetShown(Engine::Component* part, bool shown);

    int m_generation = 0;
    bool m_swiping = false;
    double m_swipeStart = 0;
};
