#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics2d/Physics2D.h"
#include "src/board/Project.h"
#include "src/rules/Combinations.h"
#include "src/rules/LevelRule.h"

namespace Match3 {

class IChip;
class ISlotContent;
class Slot;

// The level rule of the game: a move is one tap. A tap on a plain chip destroys its colour group of
// two or more (a big group is drawn into the tapped slot and becomes the special of the first
// suitable combination row); a tap on a bomb explodes it, or mixes it with the bombs it touches.
// Groups come from the board's one group rule, so what the rule calls a move is what a tap accepts.
class MatchClickRule : public LevelRule {
public:
    std::vector<Combination> combinations;
    std::vector<BombMix> bombMixes;
    Engine::RaycastHit2D hit;
    std::vector<std::vector<ISlotContent*>> moves;
    std::vector<ISlotContent*> biggestmove;
    LV_FIELDS(MatchClickRule, combinations)

    void Initialize() override;
    void OnKill() override;

    void Control(bool isBegan, bool isPress, bool IsOverUI, Engine::Vector2 point) override;
    void Control() override;
    bool IsThereAnyMoves() override;
    bool IsThereAnySolutions() override;
    std::optional<std::vector<ItemColor>>
    ColorGeneration(const std::vector<ItemColor>& colors,
                    const std::vector<std::pair<Side, ItemColor>>& nears, GenerationType type) override;
    Engine::Routine Shuffle(bool immediate) override;

    // Hints (MatchClickHints.cpp).
    Engine::Routine _StatusCheck() override;
    void showTheBestHelper() override;
    void HideTheBestHelper() override;
    Engine::Routine SessionModes(PlayingMode playingMode) override;
    std::vector<std::vector<Slot*>> FindMoves();
    void ShowHelpers();
    void HideHelpers();
    static void ShowHelper(ISlotContent* chip, const std::vector<SpriteInfo>* sprites);
    void CheckIsChainEffect();

    // Resolves one tap on `slot`; started by both Control entries.
    Engine::Routine Match(Slot* slot);
    // `all` grown by the colour group of `first` / the bombs connected to it.
    static std::vector<Slot*> Matcher(std::vector<Slot*> all, Slot* first);
    static std::vector<Slot*> MatcherBomb(std::vector<Slot*> all, Slot* first);
    static bool AreaIsFalling(const std::vector<Slot*>& area);
    // Draws the pieces into `slot`: out a little first when `expend`, glowing when `hasTipBorder`.
    Engine::Routine CombineAnimator(std::vector<ISlotContent*> content, Slot* slot, float expendDuration,
                                    float combineDuration, bool expend, bool hasTipBorder);

    // Mixes (MatchClickMix.cpp).
    float PlayMixEffect(const std::string& mixName, Slot* slot);
    Engine::Routine AddRocketLauntchEff(Slot* slot, float delaySecond);

    // How many taps were started (the autopilot and tests read it).
    int taps = 0;

private:
    Engine::Routine ChipGroup(Slot* slot, std::vector<Slot*> group);
    Engine::Routine BombTap(Slot* slot);
    Engine::Routine MixSequence(Slot* slot, const BombMix& row, std::vector<Slot*> bombArea,
                                std::vector<IChip*> bombAreaChip, IChip* first, IChip* second, IChip* bomb);
    // The closing steps of every accepted tap: nothing left combining or matching, the pipeline on.
    void EndMove();
};

} // namespace Match3
