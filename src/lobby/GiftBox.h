#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "src/lobby/RewardBox.h"
#include "src/storage/RewardLogic.h"
#include "src/ui/AnimatorPlus.h"

// A gift box that shows up, jumps until tapped, opens and spreads its goods around it; later the
// goods fly away and the box goes. It only animates: whoever opened it grants the goods. Raises
// "box_ready" once it can be opened and "box_opened" once its goods are spread.
class GiftBox : public RewardBox {
public:
    static constexpr const char* Path = "Prefab/Common/GiftBox";
    static constexpr const char* ShowState = "GiftBoxShow";
    static constexpr const char* JumpState = "GiftBoxJump";
    static constexpr const char* OpenState = "GiftBoxOpen";
    static constexpr int JumpSound = 200022;
    static constexpr int OpenSound = 200023;

    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _animatorPlus;
    Engine::Handle<Engine::UI::Button> _button;
    Engine::AudioSource _jumpAudio;

    // One item per name of `order` (the map's keys when none), in that order; a name the map does not
    // hold is skipped with an error line.
    void Show(const RewardLogic::Rewards& goods,
              const std::optional<std::vector<std::string>>& order = std::nullopt);
    // Opens the box (once); taps reach it only from "box_ready" on.
    void PlayGiftBoxOpen();
    void HideBox();
    bool Ready() const { return _ready; }
    bool Opened() const { return _opened; }

    void Awake() override;
    void OnDestroy() override;

    LV_FIELDS(GiftBox, _button)

private:
    void OnReady();
    void OnClick();
    void WaitForOpen();

    bool _ready = false;
    bool _opened = false;
    Engine::Tween _hide;
};
