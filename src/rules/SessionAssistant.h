#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Event.h"
#include "src/board/ISlotModifier.h"
#include "src/board/SceneAssistant.h"
#include "src/rules/RefillPlan.h"

namespace Match3 {

class LevelDesign;
class SessionInfo;
class Slot;

// Starts and quits level sessions and refills the board: it owns the per-column generators, and its
// refill routine decides every 0.02 s how many pieces each column's generator drops, keeping the
// level's extension element within its quota.
class SessionAssistant : public SceneAssistant<SessionAssistant> {
public:
    using Generators = std::map<int, Engine::Handle<ISlotModifier>>;

    // Raised by the rule on each lost level.
    static inline int SerialLoseCount = 0;

    Generators slotGenerators;
    Refill::DropCodes newElements;
    std::map<int, int> emptyCounts;
    // Once per drop that has work, after the codes are drawn and before the quota applies.
    Engine::UI::Event<std::map<int, int>&, Generators&> OnDrop;
    // The assistant's own stream, seeded from the game's seeded random when the assistant is made.
    std::unique_ptr<Engine::Random::Generator> random;

    // What the refill needs of a generator piece; the board's generator installs it.
    struct GeneratorAccess {
        // The generator's slot (where new pieces enter).
        std::function<Slot*(ISlotModifier*)> slot;
        // `count` codes of the generator's group; `drawnExt` grows by the extension elements drawn.
        std::function<std::vector<int>(ISlotModifier*, int count, int& drawnExt)> generate;
        // One code of the group without extension elements.
        std::function<int(ISlotModifier*)> generatePlain;
        // Drops the codes into the column (the generator's own routine).
        std::function<void(ISlotModifier*, std::vector<int>& codes)> drop;
    };
    static GeneratorAccess& Access();

    void Awake() override;
    // The level scene going away (the way home) ends play: nothing may think a level still runs.
    void OnDestroy() override;

    // Starts a session of the levels manager's current design, when there is one.
    void Initialize();
    bool StartSession(const LevelDesign& design);
    void StartSession(std::unique_ptr<SessionInfo> info);
    void Quit();

    void registerSlotGenerator(int column, ISlotModifier* generator);
    // Counts the extension elements already on the board against the quota, then refills until stopped.
    void StartGenerator();
    Engine::Routine Routine();
    // One refill step (what the routine does every 0.02 s); answers whether a drop happened.
    bool RefillOnce();
    void saveDropObj(int) {}

    static constexpr double kRefillInterval = 0.02;

private:
    int ExtensionsOnBoard(int elementId) const;
};

} // namespace Match3
