/*
 * Works out what a bomb hits, how it looks and where it points, from its arguments alone. Board
 * knowledge comes in as cells, an area or a callback, and results go back as cells, indices or
 * values for the caller to act on. Sweep is the involved one: it advances all directions together,
 * one step at a time.
 */
#include "src/pieces/BombPlans.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "src/board/kit/Utils.h"

namespace Match3::BombPlans {

std::vector<int2> Square(int2 center, int radius) {
    std::vector<int2> cells;
    // Radius 1 gives 8 cells, radius 2 gives 24.
    for (int i = -radius; i <= radius; ++i)
        for (int j = -radius; j <= radius; ++j)
            if (i != 0 || j != 0) cells.push_back(int2(center.x + i, center.y + j));
    return cells;
}

std::vector<std::vector<int2>> Sweep(int2 origin, const std::vector<Side>& directions, int offset,
                                     const area& activeArea, const std::function<bool(int2)>& isSlot) {
    std::vector<Side> left;
    // Walking the fixed side list sets the order and drops repeated directions.
    for (Side side : Utils::allSides)
        if (std::find(directions.begin(), directions.end(), side) != directions.end()) left.push_back(side);
    std::set<std::pair<int, int>> seen;
    std::vector<std::vector<int2>> steps;
    auto visit = [&](int2 cell, std::vector<int2>& hits) {
        // Marks the cell before asking about its slot, so crossing sweeps count it once. With
        // Right, Top and offset 1, both reach (1, 1) from the origin in step 1, and only the first
        // hits it.
        if (!seen.insert({cell.x, cell.y}).second) return;
        if (isSlot(cell)) hits.push_back(cell);
    };
    for (int step = 1; !left.empty(); ++step) {
        std::vector<int2> hits;
        std::vector<Side> next;
        for (Side side : left) {
            const int2 d = Utils::ToInt2(side);
            const int2 beam(origin.x + d.x * step, origin.y + d.y * step);
            visit(beam, hits);
            const int2 a = Utils::ToInt2(Utils::RotateSide(side, -2));
            const int2 b = Utils::ToInt2(Utils::RotateSide(side, 2));
            for (int i = 1; i <= offset; ++i) {
                visit(int2(beam.x + a.x * i, beam.y + a.y * i), hits);
                visit(int2(beam.x + b.x * i, beam.y + b.y * i), hits);
            }
            // Looks one cell ahead on the beam only, so step 1 always runs. From x 2 in an area of
            // x 0 to 4, Right makes steps 1 and 2 and then stops.
            if (activeArea.IsItInclude(int2(origin.x + d.x * (step + 1), origin.y + d.y * (step + 1))))
                next.push_back(side);
        }
        steps.push_back(std::move(hits));
        left = std::move(next);
    }
    return steps;
}

RocketLook Orientation(int direction, int rocketDirection, const std::function<float()>& unitDraw,
                       float horizontalProbability) {
    if (direction == 2) return RocketLook::Vertical;
    if (direction != 0) return RocketLook::Horizontal;
    switch (rocketDirection) {
        case 2: return RocketLook::Vertical;
        // The draw is taken only here, when both settings are open.
        case 0: return unitDraw() <= horizontalProbability ? RocketLook::Horizontal : RocketLook::Vertical;
        default: return RocketLook::Horizontal;
    }
}

std::vector<Side> Directions(RocketLook look) {
    if (look == RocketLook::Vertical) return {Side::Top, Side::Bottom};
    return {Side::Right, Side::Left};
}

std::vector<int> Targets(const std::vector<TargetCell>& cells, ItemColor color, bool twoColorBombs) {
    std::vector<int> targets;
    for (size_t i = 0; i < cells.size(); ++i) {
        const TargetCell& c = cells[i];
        if (!c.active) continue;
        // Two colour bombs ignore both colour and mask.
        const bool take = twoColorBombs ? c.destroyable && !c.ingredientOrBig
                                        : !c.masked && c.plainChip && c.color == color;
        if (take) targets.push_back(static_cast<int>(i));
    }
    return targets;
}

float Bearing(float fromX, float fromY, float toX, float toY) {
    const float dx = toX - fromX, dy = toY - fromY;
    if (dx == 0 && dy == 0) return 0;
    // Passing dx first measures from straight up: dx 1, dy 0 gives 90.
    return std::atan2(dx, dy) * 180.0f / 3.14159265358979f;
}

ItemColor BombColor(ItemColor requested, bool* corrected) {
    const int value = static_cast<int>(requested);
    const bool fine = requested == ItemColor::Unknown || (value >= 0 && value <= 5);
    if (corrected) *corrected = !fine;
    if (fine) return requested;
    // Clamping picks the nearest end: 12 becomes 5.
    return static_cast<ItemColor>(std::clamp(value, 0, 5));
}

} // namespace Match3::BombPlans
