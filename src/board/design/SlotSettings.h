#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/board/design/SlotContent.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// One slot of a design: where it is and what stands in it, in file order.
class SlotSettings {
public:
    int2 position;
    std::vector<SlotContent> content;

    SlotSettings() = default;
    explicit SlotSettings(int2 position_) : position(position_) {}

    // The first content of the type, or nullptr.
    const SlotContent* chip() const { return FirstOf(SlotContent::Type::Chip); }
    const SlotContent* block() const { return FirstOf(SlotContent::Type::Block); }
    const SlotContent* cage() const { return FirstOf(SlotContent::Type::Cage); }
    // Removes every content of the type; a given value is stamped with the type and appended.
    void SetChip(const SlotContent* value) { Replace(SlotContent::Type::Chip, value); }
    void SetBlock(const SlotContent* value) { Replace(SlotContent::Type::Block, value); }
    void SetCage(const SlotContent* value) { Replace(SlotContent::Type::Cage, value); }
    // The block if there is one, else the chip.
    const SlotContent* current() const { return block() ? block() : chip(); }

    bool HasContent(std::string_view name) const { return GetSlotContent(name) != nullptr; }
    const SlotContent* GetSlotContent(std::string_view name) const;
    SlotContent* GetSlotContent(std::string_view name);

    // Every content copied; the chip and then the block move to the end, only the first of each kept.
    SlotSettings Clone() const;
    void Parse(const DesignNode& node);
    std::string ToString() const;

private:
    const SlotContent* FirstOf(SlotContent::Type type) const;
    void Replace(SlotContent::Type type, const SlotContent* value);
};

} // namespace Match3
