/*
 * Places one special piece on the board, records it and plays its arrival. Logic checks that the
 * board can take a piece and that the element is a known special one, then places it, and raises
 * the counter and plays sound and animation after that succeeded. CounterOf and SoundOf both match
 * the element against the ids from BoosterSupport::Specials.
 */
#include "src/boosters/AddBombBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ISlotContent.h"
#include "src/board/field/FieldAssistant.h"
#include "src/boosters/BoosterSupport.h"
#include "src/tables/RowTable.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(Match3::AddBombBooster)

namespace Match3 {

namespace {
constexpr int kStreakSound = 200037;
const std::string kCombine = "Match3Submodule/Export/Audio/Sound/combine/";
} // namespace

// The null result doubles as the validity test in Logic, which refuses such an element before
// touching the board.
const char* AddBombBooster::CounterOf(int elementId) {
    const BoosterSupport::SpecialIds ids = BoosterSupport::Specials();
    if (elementId == ids.rocket) return "boostRocket";
    if (elementId == ids.bomb) return "boostBomb";
    if (elementId == ids.disco) return "bootsDisco";
    return nullptr;
}

std::string AddBombBooster::SoundOf(int elementId, Source source) {
    // Other sources get an empty string, which Logic takes as silence. ContinueWin is among them,
    // since Logic gives it a sound of its own.
    if (source != Source::FrontBooster && source != Source::BuyFiveMoves) return {};
    const BoosterSupport::SpecialIds ids = BoosterSupport::Specials();
    if (elementId == ids.rocket) return kCombine + "combine_rocket";
    if (elementId == ids.bomb) return kCombine + "combine_bomb";
    if (elementId == ids.disco) return kCombine + "combine_disco";
    return {};
}

Engine::Routine AddBombBooster::Logic() {
    Engine::Handle<AddBombBooster> self(this);
    FieldAssistant* field = FieldAssistant::main();
    if (!field || field->getRemainChipCount() == 0) co_return;
    const char* counter = CounterOf(matchElementId);
    if (!counter) {
        Engine::Log::Error("AddBombBooster '" + gameObject()->Name() + "': element " + std::to_string(matchElementId) +
                           " is not a rocket, bomb or colour bomb");
        co_return;
    }
    // With a null slot the field picks the place itself.
    ISlotContent* piece = BoosterSupport::AddPiece(matchElementId, nullptr);
    if (!piece) co_return;
    // Counted only for a piece that is on the board.
    BoosterSupport::AddCounter(counter);
    if (source == Source::ContinueWin) {
        if (Framework::Tables::RegistryIsOpen()) SoundPlay::PlaySFX(kStreakSound);
    } else if (const std::string sound = SoundOf(matchElementId, source); !sound.empty()) {
        SoundPlay::PlaySFX(sound);
    }
    if (auto* animator = piece->gameObject()->GetComponent<ContentAnimator>()) animator->Play("Add");
    // Keeps the routine running 0.3 s after the animation starts, so whoever awaits it does not go
    // on at once.
    co_await Engine::WaitForSeconds(0.3);
}

} // namespace Match3
