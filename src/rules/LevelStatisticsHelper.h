#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "src/app/D_MonoSingleton.h"

namespace Match3 {

class ISlotContent;

// Counts the red plain chips destroyed in the level being played and, when a won level counts for
// the grand task, hands the count over to it. Created on first use; lives for the whole run.
class LevelStatisticsHelper : public D_MonoSingleton<LevelStatisticsHelper> {
public:
    static constexpr int32_t kRedBlock = 0;

    // The grand task sits above the rules; the lobby installs these.
    struct GrandTask {
        // Adds targets of a kind to the current grand task.
        std::function<void(int32_t type, int32_t count)> addTargetCount;
        // The kind of the current grand task; none without one.
        std::function<std::optional<int32_t>()> currentType;
    };
    static GrandTask& GrandTaskHooks();

    int32_t RedBlock() const { return _redBlock; }

    // Counts from here on, from 0 (a level left through the quit panel never reached EndLevel).
    void StartLevel();
    void OnContentDestroyed(ISlotContent* content);
    // Announces the lives, books a won level's red chips for the grand task, stops counting and
    // forgets the count, won or lost.
    void EndLevel();
    // The count a won level reports with its pass: the red chips when the current grand task counts
    // them, else 0.
    int32_t GrandTaskCount() const;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    int32_t _redBlock = 0;
    bool _subscribed = false;
};

} // namespace Match3
