/*
 * Turns one level row or UI row into a filled overlay. SetData clears the panel and stores the
 * row; OnStart does the first build, later ones follow from SetData. BuildLevelRow first measures
 * the board into _originPos and _cellSize, and cells are then placed through CellPoint, which
 * reads both. World points become canvas points in CanvasPoint and return to a part's local space
 * through LocalIn and PlaceAt. Clear raises m_generation, so a delayed build of an older row drops
 * out.
 */
#include "src/tutorial/UITutorialPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/board/field/FieldAssistant.h"
#include "src/level_ui/LevelScreens.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/LanguageTool.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(UITutorialPanel)

namespace {

using Match3::int2;

// Empty entries are skipped and the order is kept, so BuildLevelRow puts the finger on the first
// filled entry.
std::vector<int2> Cells(const Framework::Tables::TriangleList& list) {
    std::vector<int2> cells;
    for (const auto& item : list)
        if (item) cells.emplace_back(item->V1, item->V2);
    return cells;
}

bool Has(const std::vector<int2>& cells, int x, int y) {
    return std::find(cells.begin(), cells.end(), int2(x, y)) != cells.end();
}

// Turns a picture that points left towards `direction`.
float Turn(const std::string& direction) {
    // The z turn runs counter-clockwise, so a left arrow turned by 90 points down and by -90
    // points up.
    if (direction == "up") return -90.f;
    if (direction == "down") return 90.f;
    if (direction == "right") return 180.f;
    return 0.f;
}

} // namespace

// Hand rows over after this has run: the Clear at the end drops a stored row. The hole group is
// looked up before Clear, which closes its holes.
void UITutorialPanel::OnAwake() {
    HasBgMask = false;
    CanCloseByBgMask = false;
    if (!holeCanvasGroup) holeCanvasGroup = gameObject()->GetComponent<HoleCanvasGroup>();
    if (Engine::GameObject* label = dialogWithBtn ? dialogWithBtn->gameObject()->FindChild("Button/Text") : nullptr)
        if (auto* text = label->GetComponent<Engine::UI::Text>()) text->SetText(Framework::Tables::LanguageTool::Get("continue"));
    if (auto* mask = continueBtn.Get()) mask->OnClick().AddListener({this, &UITutorialPanel::PressMask});
    if (Engine::GameObject* next = dialog ? dialog->gameObject()->FindChild("Next/NextBtn") : nullptr)
        if (!nextButton) nextButton = next;
    Clear();
}

// Until tut_start is set, SetData merely stores its row, and that row is built here. With no row
// the flag is still set, so the next SetData builds by itself.
void UITutorialPanel::OnStart() {
    if (tut_start) return;
    if (_levelTutorial)
        BuildLevelRow();
    else if (_uiTutorial)
        BuildUIRow();
    tut_start = true;
}

void UITutorialPanel::PressMask() {
    // The mask only answers when the row asks for a continue (it is not interactable otherwise).
    if (onContinue) onContinue();
}

// The first argument that holds a row decides. any_cast matches the exact type, so a pointer to a
// row is passed over.
void UITutorialPanel::SetData(const UIArgs& args) {
    for (const std::any& arg : args) {
        if (const auto* row = std::any_cast<LevelRow>(&arg)) return SetData(*row);
        if (const auto* row = std::any_cast<UIRow>(&arg)) return SetData(*row);
    }
}

void UITutorialPanel::SetData(const LevelRow& row) {
    Clear();
    _levelTutorial = row;
    // The coroutine keeps its own copy of the number. With two rows set in one frame, the second
    // call moves m_generation past the first one's number and just the second row is built.
    if (tut_start) StartCoroutine(BuildNextFrame(++m_generation));
}

void UITutorialPanel::SetData(const UIRow& row) {
    Clear();
    _uiTutorial = row;
    if (tut_start) BuildUIRow();
}

Engine::Routine UITutorialPanel::BuildNextFrame(int generation) {
    co_await Engine::NextFrame{};
    // A newer row (or a clearing) since then builds itself.
    if (generation == m_generation && _levelTutorial) BuildLevelRow();
}

void UITutorialPanel::SetShown(Engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void UITutorialPanel::Clear() {
    ++m_generation;
    _levelTutorial.reset();
    _uiTutorial.reset();
    HLCells.clear();
    // nextButton and the mask's interactable state are left alone here; BuildLevelRow sets both
    // for its row.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{
             dialog.Get(), dialogWithBtn.Get(), arrow1.Get(), arrow2.Get(), arrow3.Get(), rect.Get(), circle.Get(),
             clickFinger.Get(), swipFinger.Get()})
        SetShown(part, false);
    m_swiping = false;
    // A reused overlay must not keep the last row's rectangle or circle open.
    if (auto* holes = holeCanvasGroup.Get()) holes->ClearAll();
    // The tiles are copies made by OutlineCells for one row, so they are destroyed, while the
    // fixed parts above are hidden for reuse.
    for (auto& tile : cellMasks)
        if (Engine::GameObject* go = tile.Get()) Engine::Object::Destroy(go);
    cellMasks.clear();
}

// The plane is the UI canvas, or the hole group's plane without one; with neither, world x and y
// pass unchanged. Depth is dropped.
Engine::Vector2 UITutorialPanel::CanvasPoint(Engine::Vector3 world) const {
    UIManager* ui = UIManager::Inst();
    Engine::UI::Canvas* canvas = ui ? ui->UICanvas.Get() : nullptr;
    Engine::UI::RectTransform* plane = canvas ? canvas->GetRectTransform() : nullptr;
    if (!plane && holeCanvasGroup) plane = holeCanvasGroup->CanvasPlane();
    const Engine::Vector3 local = plane ? plane->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

// The reverse of CanvasPoint, then a step into the parent's space. Choose the plane in the same
// order as there, or a point measured on one plane would be put back on another.
Engine::Vector3 UITutorialPanel::LocalIn(Engine::Transform* parent, Engine::Vector2 canvasPoint) const {
    UIManager* ui = UIManager::Inst();
    Engine::UI::Canvas* canvas = ui ? ui->UICanvas.Get() : nullptr;
    Engine::UI::RectTransform* plane = canvas ? canvas->GetRectTransform() : nullptr;
    if (!plane && holeCanvasGroup) plane = holeCanvasGroup->CanvasPlane();
    const Engine::Vector3 world = plane ? plane->TransformPoint({canvasPoint.x, canvasPoint.y, 0})
                                        : Engine::Vector3{canvasPoint.x, canvasPoint.y, 0};
    return parent ? parent->InverseTransformPoint(world) : world;
}

// z is a local depth under the part's parent and replaces the converted one. To keep a part's
// depth, pass its current one, as ShowArrow does.
void UITutorialPanel::PlaceAt(Engine::UI::RectTransform* part, Engine::Vector2 canvasPoint, float z) {
    if (!part) return;
    Engine::Vector3 local = LocalIn(part->Parent(), canvasPoint);
    local.z = z;
    part->SetLocalPosition(local);
}

// With an origin of (-280, -300) and a cell size of 70, cell (2, 1) gives (-140, -230).
Engine::Vector2 UITutorialPanel::CellPoint(int2 cell) const {
    return {_originPos.x + _cellSize * static_cast<float>(cell.x), _originPos.y + _cellSize * static_cast<float>(cell.y)};
}

// The single cell (3, 4) gives code 2 at point (3, 4), 1 at (4, 4), 8 at (4, 5) and 4 at (3, 5).
// With cell (4, 4) outlined too, point (4, 4) gives 1 + 2 = 3.
int UITutorialPanel::CornerCode(const std::vector<int2>& cells, int i, int j) {
    return (Has(cells, i - 1, j) ? 1 : 0) + (Has(cells, i, j) ? 2 : 0) + (Has(cells, i, j - 1) ? 4 : 0) +
           (Has(cells, i - 1, j - 1) ? 8 : 0);
}

// The order matters: the measurements feed the cell placements after them, and the finger comes
// after the next button because ShowClickFinger hides that button again.
void UITutorialPanel::BuildLevelRow() {
    if (!_levelTutorial) return;
    const LevelRow& row = *_levelTutorial;
    // 1. Origin and cell size from the board as it is shown now.
    std::optional<Engine::Vector3> zero, one;
    if (cellWorld) {
        zero = cellWorld({0, 0});
        one = cellWorld({1, 0});
    } else if (Match3::FieldAssistant* field = Match3::FieldAssistant::main()) {
        zero = LevelScreens::BoardToScreenPlane(field->GetSlotPostion(0, 0));
        one = LevelScreens::BoardToScreenPlane(field->GetSlotPostion(1, 0));
    }
    // Without a board the cell size becomes 0 and the cells fall on one spot, but the dialog, mask
    // and node highlights are still built.
    if (!zero || !one) {
        Engine::Log::Warning("UITutorialPanel: no board to place level guide row " + std::to_string(row.Id) + " on");
        zero = one = Engine::Vector3{0, 0, 0};
    }
    const Engine::Vector2 origin = CanvasPoint(*zero);
    _cellSize = std::fabs(CanvasPoint(*one).x - origin.x);
    const UIManager* ui = UIManager::Inst();
    const float chain = ui ? static_cast<float>(ui->chainHeight) : 0.f;
    // A chainHeight of 40 puts the cell points 20 + 6.5 = 26.5 units lower than the measured
    // origin.
    _originPos = {origin.x, origin.y - 0.5f * chain - 6.5f, 0};
    // The template itself is resized before OutlineCells copies it, since no size is set on the
    // copies.
    if (auto* tile = CellBorderTemplate.Get())
        if (auto* r = tile->gameObject()->GetComponent<Engine::UI::RectTransform>())
            r->SetSizeDelta({_cellSize, _cellSize});
    if (auto* holes = holeCanvasGroup.Get()) holes->setCellSize(_cellSize);

    // 2, 3. Next button, outlines.
    if (Engine::GameObject* next = nextButton.Get()) next->SetActive(true);
    HLCells = Cells(row.HLCells);
    OutlineCells(HLCells);

    // 4. Finger on the first click cell; every click cell open for taps.
    const std::vector<int2> clicks = Cells(row.ClickCells);
    if (!clicks.empty()) {
        ShowClickFinger(clicks.front());
        if (auto* holes = holeCanvasGroup.Get())
            for (const int2& c : clicks)
                holes->addCell(CellPoint(c));
    }

    // 5. The mask is the continue button only on rows that ask for one.
    if (auto* mask = continueBtn.Get()) mask->SetInteractable(row.HasContiueBtn);

    // 6. Dialog.
    if (row.Text && !row.Text->empty()) {
        // showDialog overwrites the whole local position, so the dialog's own depth is read first
        // and handed back.
        const float z = dialog ? dialog->LocalPosition().z : 0.f;
        showDialog({0, static_cast<float>(row.TextYOffset), z}, *row.Text);
    }

    // 7. Goal area before the booster button.
    if (row.HLGoals) {
        // Goals win over a booster highlight when a row has both.
        if (HighlightNode(GoalsBorderPath))
            ShowArrow(FindPath(GoalsBorderPath), {150, 0, 0}, "left");
    } else if (row.HLBooster >= 1 && row.HLBooster <= 4) {
        // HLBooster 2 gives a path ending in BoosterItem2/border; values outside 1..4 highlight
        // nothing.
        HighlightNode(std::string(BoosterItemPath) + std::to_string(row.HLBooster) + "/border");
    }

    // 8. Drop arrows before the booster arrow.
    if (row.TipDrop) {
        // On a row that also has HLGoals, arrow 1 is moved here from the goals. Each arrow stands
        // 130 units below its cell and points up at it.
        ShowArrow(int2(2, 8), {0, -130, 0}, "up", arrow1.Get());
        ShowArrow(int2(4, 7), {0, -130, 0}, "up", arrow2.Get());
        ShowArrow(int2(6, 8), {0, -130, 0}, "up", arrow3.Get());
    } else if (row.ArrowAtBooster >= 1 && row.ArrowAtBooster <= 4) {
        const std::string path = std::string(BoosterItemPath) + std::to_string(row.ArrowAtBooster) + "/BaseBoard";
        if (Engine::GameObject* node = FindPath(path))
            ShowArrow(node, {0, 110, 0}, "down");
        else
            Engine::Log::Warning("UITutorialPanel: no node " + path);
    }
}

void UITutorialPanel::BuildUIRow() {
    if (!_uiTutorial) return;
    const UIRow& row = *_uiTutorial;
    if (row.Text && !row.Text->empty()) {
        Engine::UI::RectTransform* shown = row.HasContiueBtn ? dialogWithBtn.Get() : dialog.Get();
        const Engine::Vector3 offset{0, static_cast<float>(row.TextYOffset), shown ? shown->LocalPosition().z : 0.f};
        if (row.HasContiueBtn)
            showDialogWithBtn(offset, *row.Text);
        else
            showDialog(offset, *row.Text);
    }
    if (row.Msg && *row.Msg == "front_booster") HighlightNode(FrontBoosterPath);
}

void UITutorialPanel::OutlineCells(const std::vector<int2>& cells) {
    Engine::UI::Image* tileTemplate = CellBorderTemplate.Get();
    Engine::GameObject* root = BorderRoot ? BorderRoot->gameObject() : nullptr;
    if (!tileTemplate || !root || cells.empty()) return;
    int2 size{9, 9};
    if (fieldSize)
        size = fieldSize();
    else if (Match3::SessionInfo* session = Match3::SessionInfo::current.get())
        size = {session->design().width(), session->design().height()};
    // Makes one border tile and records it in cellMasks, where Clear finds it later. Code 3 loads
    // the picture Texture/CellBorder/3.
    auto place = [&](const std::string& name, int code, Engine::Vector2 at) {
        Engine::GameObject* copy = Engine::Instantiate(*tileTemplate->gameObject(), root, false);
        if (!copy) return;
        copy->SetName(name);
        copy->SetActive(true);
        if (auto* image = copy->GetComponent<Engine::UI::Image>())
            image->SetSprite(UIRes::Load<Engine::Sprite>(BorderPictures + std::to_string(code)));
        PlaceAt(copy->GetComponent<Engine::UI::RectTransform>(), at);
        cellMasks.emplace_back(copy);
    };
    // Both loops run one past the last cell because corner points outnumber cells by one: on a
    // board 9 wide, column 8 has its right-hand corners at i = 9.
    for (int i = 0; i <= size.x; ++i)
        for (int j = 0; j <= size.y; ++j) {
            const std::string at = std::to_string(i) + "_" + std::to_string(j);
            if (Has(cells, i, j)) place("cell_" + at, 15, CellPoint({i, j}));
            const int code = CornerCode(cells, i, j);
            // Code 0 touches no outlined cell, and 15 lies inside the area, where there is no edge
            // to draw. Half a cell down and left of the cell's point is the corner itself.
            if (code >= 1 && code <= 14)
                place("cell_bottomleft_" + at, code,
                      CellPoint({i, j}) - Engine::Vector2{_cellSize / 2, _cellSize / 2});
        }
}

Engine::GameObject* UITutorialPanel::FindPath(const std::string& path) {
    // "A/B/C" finds A in the scene, then B/C beneath it; a path without a slash returns the root
    // object.
    const size_t slash = path.find('/');
    Engine::GameObject* root = Engine::GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

bool UITutorialPanel::HighlightNode(const std::string& path, bool asCircle) {
    Engine::GameObject* node = FindPath(path);
    auto* r = node ? node->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!r) {
        Engine::Log::Warning("UITutorialPanel: no node " + path);
        return false;
    }
    Engine::Vector3 corners[4];
    r->GetWorldCorners(corners);
    // Opposite corners are converted before they are subtracted, so the size comes out in canvas
    // units whatever the node's own scale.
    const Engine::Vector2 low = CanvasPoint(corners[0]), high = CanvasPoint(corners[2]);
    const float w = std::fabs(high.x - low.x), h = std::fabs(high.y - low.y);
    // The midpoint of the corners, not the node's position, keeps an off-centre pivot from
    // shifting the highlight.
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    if (asCircle)
        ShowHighlightCircle(centre, w, h);
    else
        ShowHighlightRect(centre, w, h);
    return true;
}

void UITutorialPanel::ShowHighlightRect(Engine::Vector3 centre, float w, float h) {
    auto* r = rect.Get();
    if (!r) return;
    SetShown(r, true);
    // A node of 100 by 50 gets a frame of 124 by 74, while the hole stays 100 by 50. The Rect
    // below carries the centre in its first two values, not a corner.
    r->SetSizeDelta({w + 24, h + 24});
    const Engine::Vector2 at = CanvasPoint(centre);
    PlaceAt(r, at, 0);
    if (auto* holes = holeCanvasGroup.Get()) holes->setRect(Engine::Rect(at.x, at.y, w, h));
}

void UITutorialPanel::ShowHighlightCircle(Engine::Vector3 centre, float w, float h) {
    auto* c = circle.Get();
    if (!c) return;
    SetShown(c, true);
    c->SetSizeDelta({w + 80, h + 80});
    const Engine::Vector2 at = CanvasPoint(centre);
    PlaceAt(c, at, 0);
    // The radius comes from the width alone: 100 by 100 gives a radius of 50 inside a picture of
    // 180 by 180.
    if (auto* holes = holeCanvasGroup.Get()) holes->setCircle({at.x, at.y, w / 2});
}

void UITutorialPanel::ShowClickFinger(int2 cell) {
    SetShown(clickFinger.Get(), true);
    SetShown(swipFinger.Get(), false);
    if (Engine::GameObject* next = nextButton.Get()) next->SetActive(false);
    m_swiping = false;
    _clickPos = CellPoint(cell);
    PlaceAt(clickFinger.Get(), _clickPos);
}

// Unlike the cell form, this leaves the next button as it is. The offset is added in the parent's
// local units, and _clickPos stays without it.
void UITutorialPanel::ShowClickFinger(Engine::GameObject* node, Engine::Vector3 offset) {
    auto* finger = clickFinger.Get();
    if (!finger || !node) return;
    SetShown(finger, true);
    SetShown(swipFinger.Get(), false);
    m_swiping = false;
    _clickPos = CanvasPoint(node->transform()->Position());
    PlaceAt(finger, _clickPos);
    finger->SetLocalPosition(finger->LocalPosition() + offset);
}

void UITutorialPanel::ShowSwipFinger(int2 from, int2 to) {
    SetShown(clickFinger.Get(), false);
    SetShown(swipFinger.Get(), true);
    _swipStartPos = CellPoint(from);
    _swipEndPos = CellPoint(to);
    PlaceAt(swipFinger.Get(), _swipStartPos);
    m_swiping = true;
    m_swipeStart = Engine::Time::GameTime();
}

void UITutorialPanel::Update() {
    if (!m_swiping || !swipFinger) return;
    // From the start to the end over one second, then again from the start.
    const float t = static_cast<float>(std::fmod(Engine::Time::GameTime() - m_swipeStart, 1.0));
    // 2.25 seconds after the start t is 0.25, a quarter of the way along.
    PlaceAt(swipFinger.Get(), _swipStartPos + (_swipEndPos - _swipStartPos) * t);
}

// The offset follows the parent's axes and does not turn with the arrow: {0, 110, 0} with "down"
// stands above the node and points down at it.
void UITutorialPanel::ShowArrow(Engine::GameObject* node, Engine::Vector3 offset, const std::string& direction,
                                Engine::UI::RectTransform* arrow) {
    if (!arrow) arrow = arrow1.Get();
    if (!arrow || !node) return;
    arrow->SetLocalEulerAngles({0, 0, 0});
    SetShown(arrow, true);
    PlaceAt(arrow, CanvasPoint(node->transform()->Position()), arrow->LocalPosition().z);
    arrow->SetLocalPosition(arrow->LocalPosition() + offset);
    arrow->SetLocalEulerAngles({0, 0, Turn(direction)});
}

// Needs the measurements of a level build; before the first one each cell maps to the zero point.
void UITutorialPanel::ShowArrow(int2 cell, Engine::Vector3 offset, const std::string& direction,
                                Engine::UI::RectTransform* arrow) {
    if (!arrow) arrow = arrow1.Get();
    if (!arrow) return;
    arrow->SetLocalEulerAngles({0, 0, 0});
    PlaceAt(arrow, CellPoint(cell), arrow->LocalPosition().z);
    arrow->SetLocalPosition(arrow->LocalPosition() + offset);
    SetShown(arrow, true);
    arrow->SetLocalEulerAngles({0, 0, Turn(direction)});
}

// The offset becomes the local position and is not added to the old one, so repeated calls do not
// drift.
void UITutorialPanel::showDialog(Engine::Vector3 offset, const std::string& text) {
    SetShown(dialog.Get(), true);
    if (auto* d = dialog.Get()) d->SetLocalPosition(offset);
    if (auto* t = dialogText.Get()) t->SetText(text);
}

void UITutorialPanel::showDialogWithBtn(Engine::Vector3 offset, const std::string& text) {
    SetShown(dialogWithBtn.Get(), true);
    if (auto* d = dialogWithBtn.Get()) d->SetLocalPosition(offset);
    if (auto* t = dialogWithBtnText.Get()) t->SetText(text);
}
