#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "src/board/kit/int2.h"

// One step of a guide view: it darkens the board with a shadow drawn outside a sprite-mask hole over
// the cells to tap, lays guide sprites over cells, shows a pointing hand, and tells the board and the
// booster bar which cells and booster may be used. Each view of the family sets its cells in its
// creation hook (OnCreate); the views are world sprites on the "Guide2" layer.
class GuideView : public Engine::Component {
public:
    static constexpr const char* Layer = "Guide2";
    static constexpr const char* DefaultShadow = "Match3Submodule/Export/Texture/guide/shadow_10";
    static constexpr const char* HandPath = "Match3Submodule/Export/guide/Guide_Hand";
    static constexpr const char* ContinuePath = "Content/ImageBG/ButtonContinue";
    static constexpr int ContinueSound = 100107;

    // What the views ask of the game: the next step (the guide manager), the world position of a board
    // cell's content, the cell the player tapped in the previous step, the view container's scale, the
    // game camera's rank reset. Empty: nothing moves on, cells sit at their board grid, scale 1.
    struct Seams {
        std::function<void()> nextStep;
        std::function<std::optional<Engine::Vector3>(Match3::int2)> cellPosition;
        std::function<Match3::int2()> clickSlotPosition;
        std::function<float()> scale;
        std::function<void()> resetCameraRank;
    };
    static Seams& seams();

    std::shared_ptr<Engine::Sprite> hole;
    std::shared_ptr<Engine::Sprite> bg;
    std::shared_ptr<Engine::Sprite> guideSprite;
    std::shared_ptr<Engine::Sprite> secondGuideSprite;
    Engine::Handle<Engine::GameObject> group_hole;
    Engine::Handle<Engine::GameObject> group_elements;
    Engine::Handle<Engine::GameObject> hand;
    Engine::Handle<Engine::GameObject> holeObj;
    Engine::Handle<Engine::GameObject> bgObj;
    Engine::Handle<Engine::UI::Button> ContinueButton;
    std::vector<Match3::int2> positions;
    std::vector<Match3::int2> guideClickPos;
    std::vector<Match3::int2> guideOccupiedPos;
    int guideBoosterId = -1;

    // Creation: the family member's cells (OnCreate). Start: the continue button, scale, then OnBegin.
    void Awake() override;
    void Start() override;

    virtual void OnCreate() {}
    // What the member shows once started (mask, elements, hand).
    virtual void OnBegin() {}
    virtual void scaleByScreen();
    virtual void guideEnd();
    virtual void CreateGuideElement();
    virtual void CreateGuideElement(const std::shared_ptr<Engine::Sprite>& sprite, const std::vector<Match3::int2>& cells);
    virtual bool OnBack();
    virtual void OnContinue();
    // The shadow with a hole at position + holeOffset turned by holeRotation (the fourth argument is
    // not used).
    virtual void CreateGuideMask(Engine::Vector3 position, Engine::Vector3 holeOffset = {0, 0, 0},
                                 Engine::Vector3 holeRotation = {0, 0, 0}, Engine::Vector3 unused = {0, 0, 0});
    virtual void CreateHole(Engine::Vector3 position, std::shared_ptr<Engine::Sprite> sprite = nullptr);
    virtual void CreateDarkMask() {}
    virtual void ShowHand(Engine::Vector3 position, Engine::Vector3 offset = {0, 0, 0});

    // A cell content's world position (its grid point without a board).
    static Engine::Vector3 CellPosition(Match3::int2 cell);
    static bool Contains(const std::vector<Match3::int2>& cells, Match3::int2 cell);

    LV_FIELDS(GuideView, hole, bg, guideSprite, secondGuideSprite, guideBoosterId)

protected:
    // The usual member: a hole over the first click cell moved by `offset`, the hand on it.
    void MaskOnFirstClick(Engine::Vector3 offset, Engine::Vector3 rotation = {0, 0, 0});
    Engine::GameObject* Group(Engine::Handle<Engine::GameObject>& group, const char* name);

private:
    void PressContinue();
};

// A guide view in the UI (pointing at the booster bar): it carries texts and does not scale.
class GuideUIView : public GuideView {
public:
    Engine::Handle<Engine::GameObject> textDes;
    Engine::Handle<Engine::GameObject> textContinue;
    void scaleByScreen() override {}
    LV_FIELDS_DERIVED(GuideUIView, GuideView, textDes, textContinue)
};
