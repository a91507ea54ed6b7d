#pragma once
#include <cstdint>
#include <vector>

#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/pieces/ReactionResult.h"
#include "src/pieces/ReactionType.h"
#include "src/rules/RuleSeams.h"

namespace Match3 {

// An end-of-move reaction of a board piece. The rule runs each once after a move that spent one
// move, in the order of GetReactions(), every pass to its end within one frame: a pass acts on the
// board as the move left it and hands whatever it animates to the pieces themselves.
class Reaction : public IReaction {
public:
    // The fixed places in the running order; a place whose piece this build lacks stays empty.
    enum class Place : int {
        Ice = 1,
        Slime,
        Shell,
        Pearl,
        RainbowSheep,
        Soda,
        SodaSameColor,
        Egg,
        TriggerChip,
        Box,
        Bulb,
        Watermelon,
        DiscolorElement,
    };
    static constexpr int kPlaces = 13;

    virtual int32_t GetPriority() const = 0;
    Engine::Routine React() override = 0;
    virtual ReactionType GetReactionType() const = 0;
    // Nothing consults it when the runners are built; every reaction is always suitable.
    virtual bool IsSuitable() const { return true; }

    // One reaction of each kind this build has, in place order, then stably by priority ascending.
    // Reactions keep no state of their own, so each kind's one instance lives as long as the program
    // and the list the rule keeps never dangles.
    static std::vector<IReaction*> GetReactions();
    // The reaction at a place; none while this build has no piece for it.
    static Reaction* AtPlace(Place place);

    // The place order, stably sorted by priority (ties keep place order); plain, so it is tested
    // with reactions of any priority.
    static std::vector<Reaction*> ByPriority(std::vector<Reaction*> reactions);

    // The pieces of class T that are the top content of an active slot (not under a mask, cage or
    // block), in slot order. A piece in a covered slot is left out of its reaction.
    template <class T> static std::vector<T*> OnTop() {
        std::vector<T*> found;
        for (Slot* s : Slot::allActive.Slots())
            if (T* piece = s ? dynamic_cast<T*>(s->GetCurrentContent()) : nullptr) found.push_back(piece);
        return found;
    }
};

// The reaction every piece of this kind answers: runs after each spent move at priority 1.
class MoveReaction : public Reaction {
public:
    int32_t GetPriority() const override { return 1; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
};

} // namespace Match3
