/*
 * Frames the board by working out one orthographic size and position and giving both to the four
 * board cameras; the background camera's size is set separately. CurrentInput gathers the live
 * values and FitFor does plain arithmetic on them; an empty result from either leaves the cameras
 * as they were. Awake fits once, LateUpdate fits again when the screen generation changes, and
 * ShowField fits on request. Depth order is independent of the framing and switches between two
 * fixed rank tables.
 */
#include "src/level_ui/GameCamera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/field/FieldArea.h"
#include "src/board/field/SlotGeometry.h"
#include "src/level_ui/booster/BoosterTip.h"


std::optional<GameCamera::Fit> GameCamera::FitFor(const FitInput& in) {
    if (in.columns <= 0 || in.rows <= 0 || in.slotOffset <= 0 || in.fieldSize.x <= 0 || in.fieldSize.y <= 0 ||
        in.fieldScreenSize.x <= 0 || in.fieldScreenSize.y <= 0 || in.screenWidth <= 0 || in.screenHeight <= 0)
        return std::nullopt;
    const float o = in.slotOffset;
    const float sx = in.fieldScreenSize.x / in.fieldSize.x;
    const float sy = in.fieldScreenSize.y / in.fieldSize.y;
    const float tall = in.screenHeight / in.screenWidth;
    // An orthographic size is half the view's height, hence the 0.5; a width is turned into a
    // height by height / width. With pitch 1, a field 900 wide in a parent 1000 wide and a 1080 x
    // 1920 screen, 7 columns need about 6.91 and nine need 8.89, so nine columns decide unless the
    // rows need more.
    const float byWidth = o * static_cast<float>(in.columns) * sx * 0.5f * tall;
    const float byHeight = o * static_cast<float>(in.rows) * sy * 0.5f;
    const float nineColumns = o * 9.0f * sx * 0.5f * tall;
    Fit fit;
    fit.size = std::max({byWidth, byHeight, nineColumns});
    // The field's offset as a share of half its parent, times half the view's extent, negated
    // because the camera moves against the picture. With x = 100, a parent 1000 wide, size 8 and
    // tall 2, the result is -0.8.
    fit.position = {in.fieldPosition.x * -2.0f / in.fieldScreenSize.x * fit.size / tall,
                    in.fieldPosition.y * -2.0f / in.fieldScreenSize.y * fit.size, -10.0f};
    return fit;
}

std::optional<GameCamera::FitInput> GameCamera::CurrentInput() {
    // After the level has ended (or before one is chosen) there is nothing to frame.
    const Match3::LevelDesign* design = Match3::LevelDesign::selected;
    if (!design) return std::nullopt;
    Match3::FieldArea* area = Match3::FieldArea::main();
    if (!area) return std::nullopt;
    // Refreshes the static values read below, so it must run before Valid is tested.
    area->UpdateParameters();
    if (!Match3::FieldArea::Valid) return std::nullopt;
    FitInput in;
    const Match3::area active = design->activeArea();
    in.columns = active.width();
    in.rows = active.height();
    in.slotOffset = Match3::CurrentSlotOffset();
    in.fieldPosition = Match3::FieldArea::position;
    in.fieldSize = Match3::FieldArea::size;
    in.fieldScreenSize = Match3::FieldArea::screen_size;
    in.screenWidth = static_cast<float>(Engine::Screen::Width());
    in.screenHeight = static_cast<float>(Engine::Screen::Height());
    if (in.screenWidth <= 0 || in.screenHeight <= 0) return std::nullopt;
    return in;
}

float GameCamera::GetTargetSize() const {
    const std::optional<FitInput> in = CurrentInput();
    const std::optional<Fit> fit = in ? FitFor(*in) : std::nullopt;
    return fit ? fit->size : 0.0f;
}

void GameCamera::SetCameraSizeAndPosition() {
    const std::optional<FitInput> in = CurrentInput();
    const std::optional<Fit> fit = in ? FitFor(*in) : std::nullopt;
    if (!fit) return;
    for (const auto* handle : {&fightEffectCamera, &fieldCamera, &fieldCamera2, &fightEffectCamera2}) {
        if (Engine::Camera* camera = handle->Get()) {
            camera->SetOrthographicSize(fit->size);
            camera->transform()->SetPosition(fit->position);
        }
    }
}

void GameCamera::SetBgCameraSize(float size) {
    if (Engine::Camera* camera = fightBgCamera.Get()) camera->SetOrthographicSize(size);
}

void GameCamera::OnScreenResize() {
    // Recorded even when there is no field area yet, so LateUpdate does not repeat the attempt
    // every frame; ShowField can fit once the field exists.
    m_screenGeneration = Engine::Screen::Generation();
    if (Match3::FieldArea::main()) SetCameraSizeAndPosition();
}

void GameCamera::ShowField() {
    SetCameraSizeAndPosition();
}

void GameCamera::SetRanks(const float (&ranks)[5]) {
    // This order must match the rank tables: index 1 is fieldCamera, which goes from depth 2 to
    // 102 for the tip.
    const Engine::Handle<Engine::Camera>* cameras[5] = {&fightBgCamera, &fieldCamera, &fieldCamera2,
                                                         &fightEffectCamera, &fightEffectCamera2};
    for (int i = 0; i < 5; ++i)
        if (Engine::Camera* camera = cameras[i]->Get()) camera->SetDepth(ranks[i]);
}

void GameCamera::BoosterTipRank() {
    SetRanks(kBoosterTipRank);
}

void GameCamera::ResetRank() {
    // Keeps the raised order while a tip is showing, whoever asks for the reset.
    if (BoosterTip::LiveTipSelected()) return;
    SetRanks(kNormalRank);
}

void GameCamera::Awake() {
    main = this;
    OnScreenResize();
}

void GameCamera::LateUpdate() {
    if (Engine::Screen::Generation() != m_screenGeneration) OnScreenResize();
}

void GameCamera::OnDestroy() {
    // If a newer camera has taken `main` over in Awake, destroying the older one leaves it alone.
    if (main.Get() == this) main = nullptr;
}
