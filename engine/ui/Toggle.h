#pragma once
#include <vector>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

// An on/off switch: a tap flips it, its graphic (the check mark) fades in when on, and within a toggle
// group turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Event<bool>& OnValueChanged() { return m_onValueChanged; }
    Graphic* GetGraphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* g) { m_graphic = g; }
    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(FieldSet<Toggle>& f);

private:
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);

    bool m_isOn = true;
    Handle<Graphic> m_graphic;
    Handle<ToggleGroup> m_group;
    Event<bool> m_onValueChanged;
};

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_allowSwitchOff = on; }
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    void EnsureValidState();
    void Start() override { EnsureValidState(); }

    static void DescribeFields(FieldSet<ToggleGroup>& f);

private:
    std::vector<Handle<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

} // namespace Engine::UI
