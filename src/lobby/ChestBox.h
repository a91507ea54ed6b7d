#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "src/lobby/RewardBox.h"
#include "src/ui/AnimatorPlus.h"

// A chest of the chest table: it jumps, opens and spreads its content around it ("box_opened"), then
// the content flies away and the chest goes. An unknown chest opens empty.
class ChestBox : public RewardBox {
public:
    static constexpr const char* Path = "Prefab/Common/ChestBox";
    static constexpr const char* IconFolder = "Texture/GameIcon/ChestIcon/ChestIcon_";
    static constexpr const char* JumpState = "ChestBoxAnim_Jump";
    static constexpr const char* OpenState = "ChestBoxAnim_Open";
    // Seconds the chest's body takes to shrink away.
    static constexpr float HideTime = 0.3f;

    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::UI::Image> _body;
    Engine::Handle<Engine::UI::Image> _head;
    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _animator;

    void Init(const std::string& chestKey);
    void Show();
    // Opens the chest (once).
    void Open();
    // Returns the seconds the body takes to go.
    float HideBox();
    bool Opened() const { return _opened; }

    void Awake() override;

private:
    void ShowOpenFx();

    bool _opened = false;
    Engine::Tween _hide;
};
