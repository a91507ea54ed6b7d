#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"
#include "src/storage/RewardLogic.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

// Tools for trying the reward presentations: the grand reward panel with one reward, a gift box of
// random rewards, and a random number of stars flying to an icon. Every draw goes through the
// seeded random service. The box and the stars start from the lobby's star counter, so outside the
// lobby they are refused with a console line.
class TestUIAnimation {
public:
    static constexpr const char* GrandRewardPanelPath = "Prefab/GameUI/UILobby/UIGrandRewardPanel";
    static constexpr const char* GiftBoxPath = "Prefab/Common/GiftBox";
    static constexpr const char* FlyingStarPath = "Prefab/Common/LittleFlyingStar";
    static constexpr int BoxCoin = 300;
    static constexpr int BoxBuffMinutes = 120;
    static constexpr float BoxFlyDelay = 3.0f;

    // The test's own codes: boosters, front boosters and buffs of the reward table, never the coin.
    static const std::vector<int32_t>& BoxCodes();

    static void ShowGrandRewardPanel(const std::string& rewardType, int rewardAmount);

    // The gift box's contents: the codes shuffled, the first n kept (n from 2 to 8), the first of them
    // replaced by the coin; names and amounts in that order.
    static RewardLogic::Rewards DrawBoxRewards();
    static bool ShowBoxItem();

    // What a gift box does with its contents once it is on the screen: by default the box shows them
    // and after `flyDelay` seconds lets them fly away; tests may record instead.
    using BoxShower =
        std::function<void(Engine::GameObject* box, const RewardLogic::Rewards& rewards, float flyDelay)>;
    static void SetBoxShower(BoxShower shower);

    // One star's timeline: the start after 0.3 / n × i s, the trail 0.04 s later, the landing once the
    // path's duration is over, and the end 0.7 s after that.
    struct StarTimes {
        float start, trail, land, end;
    };
    static StarTimes StarTimeline(int index, int count, float pathDuration);
    static int DrawStarCount();
    static bool DoStarFly(Engine::Transform* iconStarTrans);

    // The lobby's star counter icon, or null outside the lobby.
    static Engine::Transform* StarIcon();
};
