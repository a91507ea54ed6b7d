#pragma once
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/lobby/GiftBox.h"
#include "src/ui/BaseUI.h"

// The gift box of a completed chapter: it shows the chapter's goods, opens on a tap on the background,
// and a further tap claims the reward (once) and flies the goods to their places.
class UIChapterRewardPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UILobby/UIChapterRewardPanel";

    Engine::Handle<Engine::UI::Image> _clickContinue;
    Engine::Handle<Engine::UI::Image> _clickOpen;
    Engine::Handle<Engine::GameObject> _giftBoxGo;

    // The goods a chapter's box shows and the order around it: chapter 1 shows its own smaller set.
    static RewardLogic::Rewards ShownGoods(int chapterId);
    static std::vector<std::string> ShownOrder(int chapterId);

    void OnAwake() override;
    // The argument is not read: the box is the current chapter's.
    void SetData(const UIArgs& args) override;
    void OnClose() override;
    void OnDestroy() override;

    GiftBox* Box() const;
    bool Claimed() const { return _claimed; }

private:
    void OnBoxEvent(const std::string& name);
    void OnMaskOpen();
    void OnMaskClaim();
    void Claim();
    void Listen(void (UIChapterRewardPanel::*method)());
    void StopListening();

    bool _claimed = false;
    Engine::Sequence _prompts;
    // The background mask this panel listens on; only its own listeners are ever removed.
    Engine::Handle<Engine::UI::Button> _mask;
};
