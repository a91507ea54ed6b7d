#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Event.h"
#include "src/lobby/GiftBoxItem.h"
#include "src/ui/CircleLayoutGroup.h"

// What the gift box and the chest share: the goods items around the box, their spreading by the
// radial layout ("box_opened" when all have arrived) and their flight away, after which the box goes.
class RewardBox : public Engine::Component {
public:
    static constexpr const char* EventReady = "box_ready";
    static constexpr const char* EventOpened = "box_opened";

    Engine::Handle<Tavrin::Scripts::Animation::RadiusLayout> _radiusAnim;
    std::vector<Engine::Handle<GiftBoxItem>> _items;
    Engine::UI::Event<const std::string&> BoxEvent;

    // Item i of n flies 0.5 / n × i s after the first; once the slowest has landed the box is
    // destroyed and then `completion` runs. Returns the seconds until then.
    float FlyItemsToTarget(std::function<void()> completion);
    void ClearItems();
    std::vector<GiftBoxItem*> Items() const;

    void OnDestroy() override;

protected:
    // An item of the good, under the layout at scale 1 and position 0, hidden; none (error line) when
    // its template is missing.
    GiftBoxItem* CreateItem(const std::string& name, int amount);
    // Shows the items and lets the layout move them out; "box_opened" once all have arrived (at once
    // for a box without items).
    void SpreadItems();

    bool _spread = false;
    Engine::Tween _flyEnd;
};
