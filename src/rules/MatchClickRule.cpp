/*
 * Turns a tap into a finished move. Both Control entries start Match, which refuses taps the board
 * cannot take and passes the rest to ChipGroup for a colour group or to BombTap for a bomb;
 * BombTap may pass on to MixSequence. The matching flag keeps a second tap out while a move runs,
 * and the move ends by clearing it and setting the mode to Matching. MoveCloser guarantees that
 * ending when a coroutine stops early. Groups are computed from a fresh reading of the board, not
 * from stored state.
 */
#include "src/rules/MatchClickRule.h"

#include <algorithm>
#include <exception>

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/EventManager.h"
#include "src/board/ContentAnimator.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/MoveAnimator.h"
#include "src/board/Slot.h"
#include "src/board/effects/EffectManager.h"
#include "src/board/field/FieldAssistant.h"
#include "src/rules/BIMatch.h"
#include "src/rules/BoardShuffle.h"
#include "src/rules/GroupMatcher.h"
#include "src/rules/MatchBIHelper.h"
#include "src/rules/MovesFinder.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/RowTable.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(Match3::MatchClickRule)

namespace Match3 {

namespace {

std::string Flag(bool value) {
    return value ? "True" : "False";
}

// The sound of an effect-and-sound row; a missing row or sound plays nothing.
void PlayRowSound(int row) {
    // Without the tables (a board run on its own) there is simply no sound.
    if (!Framework::Tables::RegistryIsOpen()) return;
    // A sound table that cannot be read is named once here; the move goes on without its sound.
    try {
        const auto* effect = Table::EffectAndSound.Get(row);
        const auto* sound = effect ? Table::Sounds.Get(effect->Sound_ID) : nullptr;
        if (sound && sound->Sound_Res) SoundPlay::PlaySFX(*sound->Sound_Res);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("LR:the sound tables: ") + e.what());
    }
}

// Translates cell indices to slots. The indices must come from this same reading of the board,
// since they are used without a range check.
std::vector<Slot*> ToSlots(const Grouping::LiveBoard& live, const std::vector<int>& cells) {
    std::vector<Slot*> out;
    out.reserve(cells.size());
    for (int index : cells)
        out.push_back(live.slots[index]);
    return out;
}

// Grows `all` by what `find` lists from `first`, keeping what `all` held.
std::vector<Slot*> Grow(std::vector<Slot*> all, Slot* first,
                        std::vector<int> (*find)(const Grouping::Board&, int)) {
    // The board is read anew on each call, and the indices from find have meaning just for this
    // reading. New slots are appended in the order find lists them, and slots already in all are
    // not added twice.
    Grouping::LiveBoard live = Grouping::ReadLiveBoard();
    for (Slot* slot : ToSlots(live, find(live.board, live.IndexOf(first))))
        if (std::find(all.begin(), all.end(), slot) == all.end()) all.push_back(slot);
    return all;
}

// An accepted tap that ends by any way but its closing steps (an error, the rule going away) still
// hands the board back, so the pipeline never waits for a move that will not finish.
struct MoveCloser {
    // The close callback captures a bare pointer to the rule, so this handle has to be tested
    // before the callback runs.
    Engine::Handle<MatchClickRule> rule;
    std::function<void()> close;
    bool armed = false;
    ~MoveCloser() {
        if (armed && rule) close();
    }
};

} // namespace

void MatchClickRule::Initialize() {
    matching = false;
    // With no Project the rule keeps the mix rows it already holds.
    if (Project* project = Project::main()) bombMixes = project->bombMixes;
    LevelRule::Initialize();
}

void MatchClickRule::OnKill() {
    matching = false;
    LevelRule::OnKill();
}

// Reacts to the start of a press that is not over the UI; holding and releasing do nothing. The
// Slot component must sit on the same object as the collider that was hit.
void MatchClickRule::Control(bool isBegan, bool, bool IsOverUI, Engine::Vector2 point) {
    if (!isBegan || IsOverUI) return;
    hit = Engine::Physics2D::Raycast(point, {0, 0});
    if (!hit.collider) return;
    Slot* slot = hit.collider->gameObject()->GetComponent<Slot>();
    if (slot) StartCoroutine(Match(slot));
}

// Match makes the same test of mode and matching, but testing here first spares a board search and
// keeps taps from rising on a call that could not start a move.
void MatchClickRule::Control() {
    // The autopilot taps the move finder's best slot; with nothing to tap it waits for the next call.
    if (GetMode() != PlayingMode::Wait || matching) return;
    if (Slot* slot = MovesFinder::BestTapSlot()) StartCoroutine(Match(slot));
}

// The flags are cleared before SetMode, so whatever reacts to the new mode already finds the rule
// free.
void MatchClickRule::EndMove() {
    combinating = false;
    matching = false;
    SetMode(PlayingMode::Matching);
}

std::vector<Slot*> MatchClickRule::Matcher(std::vector<Slot*> all, Slot* first) {
    return Grow(std::move(all), first, &Grouping::Group);
}

std::vector<Slot*> MatchClickRule::MatcherBomb(std::vector<Slot*> all, Slot* first) {
    return Grow(std::move(all), first, &Grouping::BombArea);
}

// Null slots and slots without a chip count as settled; one falling chip is enough to make the
// area unusable.
bool MatchClickRule::AreaIsFalling(const std::vector<Slot*>& area) {
    for (Slot* slot : area)
        if (IChip* chip = slot ? slot->chip() : nullptr; chip && chip->falling) return true;
    return false;
}

// The checks run from general to specific: rule busy, slot occupied or empty, slot blocked or
// masked, piece moving or doomed, group too small, group falling. A refusal leaves matching as it
// was and burns no move. The counter goes up before the checks, so refused taps are included in
// taps.
Engine::Routine MatchClickRule::Match(Slot* slot) {
    Engine::Handle<MatchClickRule> self = this;
    ++taps;
    if (GetMode() != PlayingMode::Wait || matching) {
        Log("Match Fail,PlayingMode:" + ToString(GetMode()) + ",matching:" + Flag(matching));
        co_return;
    }
    if (!slot) co_return;
    ISlotContent* current = slot->GetCurrentContent();
    if (Slot::IsOccupied(slot) || !current) {
        Log("Match Fail,Slot IsOccupied:" + Flag(Slot::IsOccupied(slot)));
        Log(std::string("Match Fail,Slot CurrentContent is ") +
            (current ? current->gameObject()->Name() : "null"));
        co_return;
    }
    // The piece under a block or mask is told about the tap through InvalidClick, whereas the
    // earlier refusals are just logged or silent.
    if (slot->block() || slot->mask()) {
        Log("Match Fail,for click block");
        current->InvalidClick();
        co_return;
    }
    EventManager::Fire(EventManagerType::ClickSlot, slot);
    // Listeners of the click event may have ended the rule, so it is tested before the tap goes
    // further.
    if (!self) co_return;
    if (auto* chip = dynamic_cast<IChip*>(current)) {
        if (chip->otherMoving || chip->falling || chip->willbeDestroyed) {
            current->InvalidClick();
            co_return;
        }
        // Bombs leave here and never reach the colour group step, so a bomb with no neighbours can
        // still be tapped.
        if (dynamic_cast<IBomb*>(chip)) {
            co_await BombTap(slot);
            co_return;
        }
    }
    std::vector<Slot*> group = Matcher({}, slot);
    // A lone chip yields a group of one and is refused. Two chips are enough to be destroyed, even
    // if no combination row suits them.
    if (group.size() < 2) {
        current->InvalidClick();
        co_return;
    }
    // The whole group is tested, because a settled chip can be tapped while another member of its
    // group is still falling. This refusal is silent.
    if (AreaIsFalling(group)) co_return;
    co_await ChipGroup(slot, std::move(group));
}

// Destroys the group and, if a combination row suits its size, creates a special in the tapped
// slot. The caller must have checked the group already: this method burns the move without looking
// at its size or state again.
Engine::Routine MatchClickRule::ChipGroup(Slot* slot, std::vector<Slot*> group) {
    Engine::Handle<MatchClickRule> self = this;
    SessionInfo* session = SessionInfo::current.get();
    if (group.size() < 5)
        PlayRowSound(39);
    else
        LittleMatchCount = 0;
    if (session) session->beginGravity = true;
    matching = true;
    MoveCloser closer{self, [this] {
                          Log("a tap ended before its closing steps: the move is ended");
                          EndMove();
                      }};
    // Armed before the move is burned, so from there on an exception or a dropped coroutine still
    // ends the move.
    closer.armed = true;
    if (session) session->BurnMove();
    Log("Start SimpleChip Destroy or Combine");

    std::vector<ISlotContent*> candidates;
    // Pieces whose object is not named SimpleChip are still hit with the group, but they do not
    // count towards the combination. A group of six with one such piece is looked up as five.
    for (Slot* s : group)
        if (ISlotContent* content = s->GetCurrentContent();
            content && content->gameObject()->Name() == "SimpleChip")
            candidates.push_back(content);

    int combinationResult = -1;
    // A negative row means no combination fits; combinationResult then stays -1 and the group is
    // just destroyed.
    const int row = ChooseCombination(combinations, static_cast<int>(candidates.size()));
    if (row >= 0) {
        combinationResult = combinations[row].combinationElementId;
        for (ISlotContent* c : candidates)
            c->combinating = true;
        // These branches add just the statistics and the sound. An id that matches none of the
        // three still goes on to create its piece below.
        auto& ids = Table::MatchElementId;
        if (combinationResult == ids.HorVGrayBomb()) {
            if (bIMatch) ++bIMatch->MatchRocket;
            SoundPlay::PlaySFX("Match3Submodule/Export/Audio/Sound/combine/combine_rocket");
            MatchBIHelper::GenerateBomb(MatchBIHelper::MatchBIType::rocket, 1);
        } else if (combinationResult == ids.GrayBomb()) {
            if (bIMatch) ++bIMatch->MatchBomb;
            SoundPlay::PlaySFX("Match3Submodule/Export/Audio/Sound/combine/combine_bomb");
            MatchBIHelper::GenerateBomb(MatchBIHelper::MatchBIType::bomb, 1);
        } else if (combinationResult == ids.DiscoBomb()) {
            if (bIMatch) ++bIMatch->MatchDisco;
            SoundPlay::PlaySFX("Match3Submodule/Export/Audio/Sound/combine/combine_disco");
            MatchBIHelper::GenerateBomb(MatchBIHelper::MatchBIType::discobomb, 1);
        }
    }
    combinating = true;
    // The colour is read before the hits, since the pieces may be gone afterwards. It is taken
    // from the first candidate and later given to the new special.
    ItemColor contentColor = ItemColor::Unknown;
    if (!candidates.empty())
        if (IColored* colored = candidates.front()->colored()) contentColor = colored->color();
    for (Slot* s : group)
        s->Hit(HitReason::Matching, this);
    // Without a special there is nothing to animate, so the move ends straight after the hits. The
    // closer is disarmed first to keep EndMove from running twice.
    if (combinationResult < 1) {
        closer.armed = false;
        EndMove();
        co_return;
    }
    Log("start combination effect:" + std::to_string(combinationResult));
    Project* project = Project::main();
    // The default times are 0.2 s outwards and 0.3 s inwards, so the special appears after about
    // half a second. Matching stays set throughout.
    co_await CombineAnimator(candidates, slot, project ? project->combine_chip_expend_time : 0.2f,
                             project ? project->combine_chip_combine_time : 0.3f, true, true);
    if (!self) co_return;
    ISlotContent* special = nullptr;
    // Added once the pieces have been drawn in, so the special takes the tapped slot at the end of
    // the animation. Without a FieldAssistant, or when Add returns null, a warning is logged and
    // the move still ends normally.
    if (FieldAssistant* field = FieldAssistant::main())
        special = field->Add(combinationResult, slot, contentColor, HitReason::Unknown);
    if (!special) {
        Engine::Log::Warning("LR:no piece for combination " + std::to_string(combinationResult));
    } else {
        if (special->animator) special->animator->Play("Awake");
        // Read after Add, so this is the chip that now occupies the slot. It can be null, in which
        // case the effect is left without a parent.
        IChip* chip = slot->chip();
        Engine::GameObject* effect = EffectManager::Instance().ShowFightOnceEffect(
            "Match3Submodule/Export/Match/levelprefabs/MatchEffect/PropsSynthesis-FX", 1.f);
        if (!effect) {
            Log("Play Combination Effect fail :no effect");
        } else if (chip) {
            effect->transform()->SetParent(chip->transform(), false);
            effect->transform()->SetLocalScale({1, 1, 1});
            effect->transform()->SetLocalPosition({0, 0, 0});
        }
        EventManager::Fire(EventManagerType::CombineBomb, chip);
    }
    if (!self) co_return;
    Log("finish combination effect:" + std::to_string(combinationResult));
    closer.armed = false;
    EndMove();
}

// Animates in up to two stages: an optional push away from the slot, then a pull into its centre.
// The coroutine finishes when the game time of the stages has passed, not when the tweens report
// completion. Pieces lost on the way are dropped and the others continue.
Engine::Routine MatchClickRule::CombineAnimator(std::vector<ISlotContent*> content, Slot* slot,
                                                float expendDuration, float combineDuration, bool expend,
                                                bool hasTipBorder) {
    // A piece killed while it is drawn in goes back to its pool: its tweens are stopped and it is
    // not touched again, so no tween moves an object that another spawn may already be using.
    struct Piece {
        ISlotContent* content;
        Engine::Handle<Engine::Transform> transform;
        // Once set it stays set: if the same object returns from the pool and is listed as live
        // again, this animation still leaves it alone.
        bool gone = false;
    };
    std::vector<Piece> pieces;
    for (ISlotContent* c : content)
        if (c) pieces.push_back({c, c->transform()});
    // Both tests are needed. The handle shows whether the transform still exists, while the live
    // list shows whether the piece is still in play, because a pooled object can exist without
    // being in play.
    auto live = [](const Piece& piece) {
        if (piece.gone || !piece.transform) return false;
        const auto& all = ILiveContent::all();
        return std::find(all.begin(), all.end(), piece.content) != all.end();
    };
    auto stopKilled = [&] {
        for (Piece& piece : pieces)
            if (!piece.gone && !live(piece)) {
                piece.gone = true;
                if (piece.transform) Engine::DOKill(piece.transform.Get());
            }
    };
    // Checks for killed pieces after every frame, so a tween is stopped soon after its piece
    // leaves play. A duration of zero returns without waiting a frame. The lambda is kept in a
    // local variable because the coroutine uses its captures for as long as it runs.
    auto waitFor = [&](float seconds) -> Engine::Routine {
        const double until = Engine::Time::GameTime() + seconds;
        while (Engine::Time::GameTime() < until) {
            co_await Engine::NextFrame{};
            stopKilled();
        }
    };
    if (!slot) co_return;
    Engine::Handle<Slot> target = slot;
    const Engine::Vector3 center = slot->transform()->Position();
    stopKilled();
    if (hasTipBorder)
        for (Piece& piece : pieces) {
            if (!live(piece)) continue;
            // The glow covers both stages: 0.3 s plus 0.2 s gives 0.5 s with the default times for
            // a chip group.
            Engine::GameObject* glow = EffectManager::Instance().ShowFightOnceEffect(
                "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/SimpleChipGlow-FX",
                combineDuration + expendDuration);
            if (!glow) continue;
            glow->transform()->SetParent(piece.transform.Get(), false);
            glow->transform()->SetLocalScale({1, 1, 1});
            glow->transform()->SetLocalPosition({0, 0, 0});
            if (Engine::Transform* child = glow->transform()->Find("GlowSprite"))
                if (auto* renderer = child->gameObject()->GetComponent<Engine::SpriteRenderer>())
                    renderer->SetSortingOrder(9900);
        }
    if (expend) {
        MoveAnimator* animator = MoveAnimator::main();
        for (Piece& piece : pieces) {
            // A piece that no longer has a slot skips the outward stage, as its start position
            // comes from the slot, but it still takes part in the pull inwards.
            if (!live(piece) || !piece.content->slot) continue;
            Slot* at = piece.content->slot.Get();
            const Engine::Vector3 p = at->transform()->Position();
            Slot::SetRenderOrderLayer(piece.transform.Get(), at->y(), 10);
            // Moves the piece outwards by 30 percent of its distance from the centre. With the
            // centre at x = 1 and the slot at x = 2, the target is x = 2.3. The tapped slot's own
            // piece has distance zero and stays put.
            auto tween = Engine::DOMove(piece.transform.Get(), p + (p - center) * 0.3f, expendDuration);
            if (animator) tween.SetEase(animator->CombineCurve);
        }
        co_await waitFor(expendDuration);
    }
    for (Piece& piece : pieces)
        if (live(piece)) {
            // Match refuses taps on a piece with this flag, so a piece being drawn in cannot start
            // a move.
            piece.content->otherMoving = true;
            Engine::DOMove(piece.transform.Get(), center, combineDuration);
        }
    co_await waitFor(combineDuration);
}

// Explodes the tapped bomb alone or, if the connected bombs hold a pair listed in bombMixes,
// starts that mix. Both outcomes burn one move: the mix does it in MixSequence, the single bomb
// does it here.
Engine::Routine MatchClickRule::BombTap(Slot* slot) {
    Engine::Handle<MatchClickRule> self = this;
    SessionInfo* session = SessionInfo::current.get();
    if (bIMatch) ++bIMatch->totalBoostUsed;
    LittleMatchCount = 0;
    if (session) session->beginGravity = true;
    std::vector<Slot*> bombArea = MatcherBomb({}, slot);
    Log("bombArea Count:" + std::to_string(bombArea.size()));
    std::vector<IChip*> bombAreaChip;
    for (Slot* s : bombArea)
        if (auto* chip = dynamic_cast<IChip*>(s->GetCurrentContent())) bombAreaChip.push_back(chip);
    IChip* bomb = slot->chip();
    // Tested before the event is fired and before matching is set, so a falling bomb area costs no
    // move and leaves the rule ready for the next tap.
    if (AreaIsFalling(bombArea)) {
        Log("bombArea invalid,reason:falling area");
        co_return;
    }
    EventManager::Fire(EventManagerType::ClickBomb, slot);
    if (!self) co_return;
    Log("bombMixes Count:" + std::to_string(bombMixes.size()));
    // Rows are tried in their stored order and the first one whose two bombs are both present
    // wins, so the order sets the priority among mixes.
    for (const BombMix& row : bombMixes) {
        // A fresh copy for each row. The first bomb found is removed before the second is
        // searched, so a row naming the same bomb twice needs two separate pieces; with one such
        // bomb the second search fails and the next row is tried.
        std::vector<IChip*> rest = bombAreaChip;
        auto named = [](const std::string& name) {
            return [&name](IChip* chip) { return chip && chip->gameObject()->Name() == name; };
        };
        auto f = std::find_if(rest.begin(), rest.end(), named(row.firstBomb));
        IChip* first = nullptr;
        if (f != rest.end()) {
            first = *f;
            rest.erase(f);
        }
        auto s = std::find_if(rest.begin(), rest.end(), named(row.secondBomb));
        IChip* second = s == rest.end() ? nullptr : *s;
        if (!first || !second) continue;
        Log("Find a mix");
        // A matching pair without a mix name stops the search, so later rows are not tried and the
        // tapped bomb explodes on its own.
        if (row.mix.empty()) break;
        Log("Find a mix,mix.mix.name:" + row.mix);
        co_await MixSequence(slot, row, bombArea, bombAreaChip, first, second, bomb);
        co_return;
    }
    Log("Explod Bomb," + (bomb ? bomb->gameObject()->Name() : std::string("null")));
    // Set just for the single explosion; a mix has returned by now after managing the flag itself.
    matching = true;
    MoveCloser closer{self, [this] {
                          Log("a bomb tap ended before its closing steps: the move is ended");
                          EndMove();
                      }};
    closer.armed = true;
    if (session) session->BurnMove();
    slot->HitAndScore(HitReason::Matching, this);
    // The move stays open until nothing holds gravity back. The rule is tested in each round
    // because it can go away between frames.
    while (self && !ISlotContent::gravityLockers().empty())
        co_await Engine::NextFrame{};
    if (!self) co_return;
    closer.armed = false;
    matching = false;
    SetMode(PlayingMode::Matching);
    Log("Finish Explod Bomb");
}

bool MatchClickRule::IsThereAnyMoves() {
    return Grouping::AnyMove(Grouping::ReadLiveBoard().board);
}

// A bomb anywhere on the board counts as a solution, since tapping it needs no partner. The
// contents are searched just when no move was found.
bool MatchClickRule::IsThereAnySolutions() {
    return IsThereAnyMoves() || ILiveContent::Contains<ISlotContent>(
                                    [](ISlotContent* c) { return dynamic_cast<IBomb*>(c) != nullptr; });
}

// Converts colours and sides to integers for the shared generation code and converts its answer
// back. A missing answer is passed on as nullopt, which differs from an empty list.
std::optional<std::vector<ItemColor>>
MatchClickRule::ColorGeneration(const std::vector<ItemColor>& colors,
                                const std::vector<std::pair<Side, ItemColor>>& nears, GenerationType type) {
    Baking::ColorList allowed;
    for (ItemColor c : colors)
        allowed.push_back(static_cast<int>(c));
    Baking::Nears near;
    // If a side occurs twice in nears, the later colour replaces the earlier one.
    for (auto [side, c] : nears)
        near[static_cast<int>(side)] = static_cast<int>(c);
    // Supplies the random choice as a callback, so the generation code works on plain integers
    // while the picking is left to SessionInfo.
    auto answer = Baking::TapRuleGeneration([](const Baking::ColorList& list) {
        std::vector<ItemColor> out;
        for (int c : list)
            out.push_back(static_cast<ItemColor>(c));
        return static_cast<int>(SessionInfo::RandomColor(out));
    })(allowed, near, type);
    if (!answer) return std::nullopt;
    std::vector<ItemColor> out;
    for (int c : *answer)
        out.push_back(static_cast<ItemColor>(c));
    return out;
}

Engine::Routine MatchClickRule::Shuffle(bool immediate) {
    return BoardShuffle::Run(this, immediate);
}

} // namespace Match3
