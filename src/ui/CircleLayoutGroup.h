#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "engine/templates/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "src/ui/UIFieldTraits.h"

namespace Tavrin::Scripts::Framework::UI {

// Places the children of a UI node on a circle, or on an arc of it.
class CircleLayoutGroup : public Engine::UI::LayoutGroup {
public:
    enum class LayoutMode { Hypodispersion = 0, Sector = 1 };

    LayoutMode mode = LayoutMode::Hypodispersion;
    float radius = 0;
    float initAngle = 0;
    bool keepRadLen = false;
    float keepRadLenVal = 0;
    float sectorAngle = 0;
    bool sectorAlignCenter = false;
    bool sectorClockwise = true;

    void OnEnable() override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // Recomputes the places now.
    void Recompute();

    LV_FIELDS(CircleLayoutGroup, mode, radius, initAngle, keepRadLen, keepRadLenVal, sectorAngle,
              sectorAlignCenter, sectorClockwise)

private:
    std::vector<Engine::UI::RectTransform*> LayoutChildren() const;
    void Place(const std::vector<Engine::UI::RectTransform*>& children, float start, float step);
};

} // namespace Tavrin::Scripts::Framework::UI

LV_ENUM_NAMES(Tavrin::Scripts::Framework::UI::CircleLayoutGroup::LayoutMode, Hypodispersion, Sector)

namespace Tavrin::Scripts::Common {

// An object that RadiusLayout moves; told "item_started" and "item_completed".
class IAnimationItem {
public:
    virtual ~IAnimationItem() = default;
    virtual Engine::GameObject* GetGameObject() = 0;
    virtual void OnAnimationEvent(const std::string& eventName) = 0;
};

} // namespace Tavrin::Scripts::Common

namespace Tavrin::Scripts::Animation {

// Flies up to eight reward items, one after another, into a two-row fan opening upwards.
class RadiusLayout : public Engine::Component {
public:
    static constexpr const char* EventItemStarted = "item_started";
    static constexpr const char* EventItemCompleted = "item_completed";

    // The reward item a panel would copy for each entry; kept with the fan's own template.
    std::shared_ptr<const Engine::Template> ItemTemplate;
    float R1 = 400;
    float R2 = 200;
    float Angle1 = 30;
    float Angle2 = 25;
    float TimeInterval = 0.5f;
    float Duration = 0.5f;
    Engine::Ease Ease = Engine::Ease::InBounce;
    std::vector<Engine::Vector2> _positions;

    void SetItems(const std::vector<Common::IAnimationItem*>& items);
    // The items whose objects are still there.
    std::vector<Common::IAnimationItem*> items() const;
    size_t ItemCount() const { return _items.size(); }
    void Play(std::function<void()> callback);
    // Hands every item's object back and forgets the items.
    void Clear();

    static void CalcLayerCount(int totalCount, int& layer1Count, int& layer2Count);
    static std::vector<Engine::Vector2> GetLayerPositions(float radius, float angle, int count);

    LV_FIELDS(RadiusLayout, ItemTemplate, R1, R2, Angle1, Angle2, TimeInterval, Duration, Ease)

private:
    struct Item {
        Common::IAnimationItem* item = nullptr;
        Engine::Handle<Engine::GameObject> object;
    };
    std::vector<Item> _items;
};

} // namespace Tavrin::Scripts::Animation
