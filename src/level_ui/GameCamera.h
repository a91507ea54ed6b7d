#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/templates/FieldSet.h"

// The level scene's five cameras: the fight background, two field cameras and two fight effect
// cameras. It frames the board's active area on any screen shape (never narrower than nine columns)
// and reorders the cameras' depth so the board can be drawn above the booster tip's dimming mask and
// back below the interface.
class GameCamera : public Engine::Component {
public:
    static inline Engine::Handle<GameCamera> main;

    Engine::Handle<Engine::Camera> fightBgCamera;
    Engine::Handle<Engine::Camera> fieldCamera;
    Engine::Handle<Engine::Camera> fieldCamera2;
    Engine::Handle<Engine::Camera> fightEffectCamera;
    Engine::Handle<Engine::Camera> fightEffectCamera2;
    bool animate = false;
    bool isTestFight = false;
    float oldSize = 0;
    LV_FIELDS(GameCamera, fightBgCamera, fieldCamera, fieldCamera2, fightEffectCamera, fightEffectCamera2, animate,
              isTestFight)

    // Depth orders of the five cameras, in field order.
    static constexpr float kNormalRank[5] = {0, 2, 7, 12, 22};
    static constexpr float kBoosterTipRank[5] = {0, 102, 107, 112, 122};

    // What a fit needs: the board's active area in slots, the slot pitch, the field area's place, its
    // size and its parent's size in interface units, and the screen in pixels.
    struct FitInput {
        int columns = 0;
        int rows = 0;
        float slotOffset = 0;
        Engine::Vector2 fieldPosition{};
        Engine::Vector2 fieldSize{};
        Engine::Vector2 fieldScreenSize{};
        float screenWidth = 0;
        float screenHeight = 0;
    };
    struct Fit {
        float size = 0;
        Engine::Vector3 position{};
    };
    // The orthographic size that shows the whole active area inside the field area (fitting its width,
    // its height, and at least nine columns), and the place that puts it there. Empty when a size in
    // the input is not above 0.
    static std::optional<Fit> FitFor(const FitInput& in);

    // The input of the level being played: the selected design, the field area (its parameters
    // recomputed) and the screen. Empty without a selected design, a valid field area or a window area.
    static std::optional<FitInput> CurrentInput();

    // The size for the level being played; 0 when it cannot be fitted.
    float GetTargetSize() const;
    // Fits the four board cameras; does nothing when the level cannot be fitted.
    void SetCameraSizeAndPosition();
    void SetBgCameraSize(float size);
    // Fits when the level scene has a field area.
    void OnScreenResize();
    // The field is built: bring it into view.
    void ShowField();

    // The board above the booster tip's mask.
    void BoosterTipRank();
    // Back to the normal order, unless the booster tip is showing.
    void ResetRank();
    void BonusRank() {}

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetRanks(const float (&ranks)[5]);
    int m_screenGeneration = -1;
};
