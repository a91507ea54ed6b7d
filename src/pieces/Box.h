#pragma once
#include "src/pieces/Reaction.h"
#include "src/pieces/Sandwich.h"

namespace Match3 {

// The paper crate of the levels: a stacked crate whose neighbour mark lasts one move, so matches
// beside it take one layer per move.
class Box : public Sandwich {
public:
    static void DescribeFields(Engine::FieldSet<Box>& f) { DescribeLayers(f); }
};

// Clears the neighbour mark of every crate after each spent move; plain stacked crates keep theirs.
class BoxReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
