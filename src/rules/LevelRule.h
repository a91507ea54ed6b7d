#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "src/board/ILiveContent.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/Side.h"
#include "src/rules/ColorBaking.h"
#include "src/rules/PlayingMode.h"

namespace Match3 {

// The rule of one level session: the board object that owns the session's routines, the move
// counters and the flags pieces and gravity read. This is the part of it the session, the touch
// control and the refill use; a concrete rule answers taps and chooses colours for baking.
class LevelRule : public ILiveContent {
public:
    using GenerationType = Baking::GenerationType;

    bool targetIsReached = false;
    bool isSkip = false;
    bool shuffling = false;
    bool combinating = false;
    int32_t TotalMoves = 0;
    int32_t UsedMoves = 0;
    int32_t RemainMoves = 0;
    bool matching = false;
    bool guidingShuffle = false;
    PlayingMode mode = PlayingMode::NA;
    bool Initialized = false;

    void Initialize() override;

    // Starts the session routine and the touch control routine on this rule.
    virtual void Run();

    PlayingMode GetMode() const { return mode; }
    // Only from Wait; anything else is logged as an error and dropped.
    void SetMode(PlayingMode newMode);

    // One frame of touch input: began, held, over the interface, the point in board coordinates.
    virtual void Control(bool isBegan, bool isPress, bool IsOverUI, Engine::Vector2 point) = 0;
    // One autopilot step.
    virtual void Control() = 0;
    virtual bool IsThereAnyMoves() = 0;
    virtual bool IsThereAnySolutions() = 0;
    // Colours for a slot of unknown colour at baking: allowed colours, neighbours by side, the mode.
    virtual std::optional<std::vector<ItemColor>>
    ColorGeneration(const std::vector<ItemColor>& colors,
                    const std::vector<std::pair<Side, ItemColor>>& nears, GenerationType type) = 0;

    void Log(const std::string& text) const;
    static void MatchLog(const std::string& text);
    static void MatchLogError(const std::string& text);

protected:
    // The session routine: builds the field and plays until the level ends.
    virtual Engine::Routine _Session() = 0;
};

} // namespace Match3
