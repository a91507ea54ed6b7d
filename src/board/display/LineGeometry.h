#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace Match3 {

// How a line's points are joined: one mitred band (optionally smoothed), a quad per segment, or a
// quad per pair of points.
enum class LineConnection { Thread = 0, Chain = 1, Brick = 2 };

// What a line is drawn from besides its points.
struct LineShape {
    LineConnection type = LineConnection::Thread;
    int smooth = 0;
    float smoothPower = 0.33f;
    float thickness = 1;
    bool loop = false;
};

// The triangle mesh of a line, in the line's local plane (z = 0).
struct LineMesh {
    std::vector<Engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Engine::Vector2> uv;
};

// Point i, or, past either end, the closing point of a loop or the end point mirrored away from its
// neighbour, so the ends get a square cap.
Engine::Vector2 LinePoint(int i, const std::vector<Engine::Vector2>& points, bool loop);

// The points with `smooth` - 1 curve points inserted into every segment (handles `smoothPower` times
// the segment length along each point's tangent); the points unchanged unless smooth > 1 and there are
// more than two of them.
std::vector<Engine::Vector2> SmoothLinePoints(const std::vector<Engine::Vector2>& points, int smooth,
                                              float smoothPower);

// A band of constant width through the points with mitred joints; texture u runs 1 to 0 across it and
// v 0 to 1 along it.
LineMesh BuildLineBand(const std::vector<Engine::Vector2>& points, float thickness, bool loop);

// Separate quads along the segments (Chain) or over the pairs of points (Brick).
LineMesh BuildLineQuads(const std::vector<Engine::Vector2>& points, LineConnection type, float thickness,
                        bool loop);

// The mesh for a shape: the smoothed band for Thread, quads for the others.
LineMesh BuildLineMesh(const std::vector<Engine::Vector2>& points, const LineShape& shape);

} // namespace Match3
