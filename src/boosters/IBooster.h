#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/Abilities.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ILiveContent.h"
#include "src/rules/BoosterAccess.h"

namespace Match3 {

// Where a booster is used: before the level, during it, or neither.
enum class BoosterUseType { Null = 0, Front = 1, Gameing = 2 };

// A short-lived board object that runs one routine when the booster runner lets it. `Source` (why it
// runs) is the runner's own, shared with every booster through IBoosterLogic.
class IBooster : public ILiveContent, public IBoosterLogic, public ISounded, public IAnimated {
public:
    static inline const std::string editLocalizationPattern = "booster/item/{0}/";
    static inline const std::string titleLocalizationKey = "booster/item/{0}/title";
    static inline const std::string descriptionLocalizationKey = "booster/item/{0}/description";
    static inline const std::string firstMessageKeyFormat = "booster/item/{0}/1message";

    bool localized = false;
    Engine::Handle<ContentAnimator> animator;
    BoosterUseType boosterUseType = BoosterUseType::Null;
    std::string icon;
    std::string title;
    std::string description;

    LV_FIELDS(IBooster, localized, boosterUseType, icon)

    void Initialize() override;
    std::vector<std::string> GetSoundNames() override { return {}; }
    std::vector<std::string> GetAnimationNames() override { return {}; }
    // Every booster answers none.
    virtual std::optional<std::string> FirstMessage() { return std::nullopt; }
    std::vector<std::string> RequriedLocalizationKeys() { return {FirstMessageLocalizedKey()}; }
    std::string FirstMessageLocalizedKey() const { return "FirstMessageLocalizedKey"; }
};

} // namespace Match3

LV_ENUM_NAMES(Match3::BoosterUseType, Null, Front, Gameing)
