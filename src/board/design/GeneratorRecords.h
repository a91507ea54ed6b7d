#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/board/ItemColor.h"

namespace Match3 {

class DesignNode;
class LevelDesign;

// The level's quota of one extra element that generators may mix in (the refill routine keeps it
// between `min` and `max` on the board while `amount` lasts).
struct GeneratorExtension {
    int elementId = -1;
    int amount = 100;
    int max = 10;
    int min = 2;

    GeneratorExtension() = default;
    explicit GeneratorExtension(int elementId_) : elementId(elementId_) {}
    GeneratorExtension(int elementId_, int amount_, int max_, int min_)
        : elementId(elementId_), amount(amount_), max(max_), min(min_) {}

    void Parse(const DesignNode& node);
    std::string ToString() const;
};

// One weighted element entry of a generator or element group, stored under its class name. The base
// is a bare element with a weight; the subclasses add colours or open/close weights. How entries
// draw is the generation code's (it works on these fields).
class IGeneratorGroup {
public:
    virtual ~IGeneratorGroup() = default;

    int elementId = 0;
    int number = 0;

    virtual int ExtWeight() const { return m_extWeight; }
    virtual void SetExtWeight(int weight) { m_extWeight = weight; }

    // The class name written as "thisType" / "ExtGroupType"; the base has none.
    virtual const char* TypeName() const { return ""; }
    virtual std::unique_ptr<IGeneratorGroup> Clone() const {
        return std::make_unique<IGeneratorGroup>(*this);
    }
    virtual void Parse(const DesignNode& node);
    virtual std::string ToString() const;

    // The display name of the element's row in the element table; "" without a row.
    std::string GetName() const;

    // A fresh entry of the named class, or none for an empty or unknown name.
    static std::unique_ptr<IGeneratorGroup> Create(const std::string& typeName);

protected:
    int m_extWeight = 0;
};

// A coloured extra element: its colours and their weights, like a generator group's.
class EleColorWeightGroup : public IGeneratorGroup {
public:
    std::vector<ItemColor> keys;
    std::vector<int> values;
    // Set by the generation code when it first draws.
    const LevelDesign* design = nullptr;
    bool Inited = false;

    const char* TypeName() const override { return "EleColorWeightGroup"; }
    std::unique_ptr<IGeneratorGroup> Clone() const override {
        return std::make_unique<EleColorWeightGroup>(*this);
    }
    void Parse(const DesignNode& node) override;
    std::string ToString() const override;
};

// A colourless extra element.
class EleInnerWeightGroup : public IGeneratorGroup {
public:
    const char* TypeName() const override { return "EleInnerWeightGroup"; }
    std::unique_ptr<IGeneratorGroup> Clone() const override {
        return std::make_unique<EleInnerWeightGroup>(*this);
    }
    void Parse(const DesignNode& node) override;
    std::string ToString() const override;
};

// A colourless element that is placed open or closed by weight.
class EleLayerWeightGroup : public IGeneratorGroup {
public:
    int OpenWeight = 0;
    int CloseWeight = 0;

    const char* TypeName() const override { return "EleLayerWeightGroup"; }
    std::unique_ptr<IGeneratorGroup> Clone() const override {
        return std::make_unique<EleLayerWeightGroup>(*this);
    }
    void Parse(const DesignNode& node) override;
    std::string ToString() const override;
};

// A generator group as stored: colours with weights and an optional extension entry. Slots name the
// group by its position in the design's list.
class GeneratorGroup {
public:
    int id = 0;
    int number = 0;
    std::vector<ItemColor> keys;
    std::vector<int> values;
    std::unique_ptr<IGeneratorGroup> ExtGroup;

    // Not stored: the design it was made for and whether the generation code has fitted its weights.
    const LevelDesign* design = nullptr;
    bool Inited = false;
    int simpleChipId = 21;

    GeneratorGroup() = default;
    // One key per colour of the design, each with weight 10.
    explicit GeneratorGroup(const LevelDesign& design);
    GeneratorGroup(const GeneratorGroup& other);
    GeneratorGroup& operator=(const GeneratorGroup& other);
    GeneratorGroup(GeneratorGroup&&) noexcept = default;
    GeneratorGroup& operator=(GeneratorGroup&&) noexcept = default;

    std::string GetName() const { return "GeneratorGroup_" + std::to_string(number); }
    void Parse(const DesignNode& node);
    std::string ToString() const;
};

// A group of weighted special elements of which one is drawn for a slot when the field is built.
class ElementGroup {
public:
    int id = 0;
    int number = 0;
    std::vector<std::unique_ptr<IGeneratorGroup>> elements;

    const LevelDesign* design = nullptr;
    bool isInit = false;

    ElementGroup() = default;
    ElementGroup(const ElementGroup& other);
    ElementGroup& operator=(const ElementGroup& other);
    ElementGroup(ElementGroup&&) noexcept = default;
    ElementGroup& operator=(ElementGroup&&) noexcept = default;

    std::string GetName() const { return "ElementGroup_" + std::to_string(number); }
    // An entry whose "thisType" names no class is skipped with a note.
    void Parse(const DesignNode& node);
    std::string ToString() const;
};

} // namespace Match3
