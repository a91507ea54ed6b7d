#pragma once

namespace Match3::PieceSeams {

// Hands the rule the pieces' reactions, their per-move marks and the ingredient chips.
void Install();

} // namespace Match3::PieceSeams
