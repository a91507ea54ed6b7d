/*
 * Keeps an on/off state with a fading mark, and lets a group hold its members to one choice. A
 * toggle joins its group while enabled; switching it on makes the group switch the others off.
 * Each of those changes passes through the group rule again, so the order of steps in Set matters.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_group) m_group->UnregisterToggle(this);
    m_group = group;
    // An inactive toggle isn't registered here; OnEnable does it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (m_isOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (m_group) m_group->RegisterToggle(this);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (m_group) m_group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    // Stored before the group is consulted, so that AnyTogglesOn already counts the new state.
    m_isOn = on;
    if (ToggleGroup* g = m_group.Get(); g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Turning off the last active toggle of a group that requires one puts it back on.
        if (m_isOn || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
            m_isOn = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect(false);
    if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = m_graphic.Get()) g->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (const auto& h : m_toggles)
        if (h.Get() == t) return;
    m_toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also drops handles whose toggle no longer exists.
    std::erase_if(m_toggles, [t](const Handle<Toggle>& h) { return !h || h.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool notify) {
    // Works on a copy, since listeners may add or remove toggles during the loop.
    auto toggles = m_toggles;
    for (const auto& h : toggles) {
        if (!h || h.Get() == t) continue;
        if (notify)
            h->SetIsOn(false);
        else
            h->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Handle<Toggle>& h) { return h && h->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : m_toggles)
        if (h && h->IsOn()) out.push_back(h.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = m_allowSwitchOff;
    // Lifted for the loop, otherwise the last toggle would switch itself back on.
    m_allowSwitchOff = true;
    auto toggles = m_toggles;
    for (const auto& h : toggles) {
        if (!h) continue;
        if (notify)
            h->SetIsOn(false);
        else
            h->SetIsOnWithoutNotify(false);
    }
    m_allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (m_allowSwitchOff || AnyTogglesOn()) {
        // More than one on: keep the first.
        auto on = ActiveToggles();
        // Starts at the second entry in registration order; with the first still on, the others
        // can go off.
        for (size_t i = 1; i < on.size(); ++i)
            on[i]->SetIsOnWithoutNotify(false);
        return;
    }
    for (const auto& h : m_toggles)
        if (h) {
            h->SetIsOn(true);
            // Leaves at once, so the list isn't walked further after listeners may have changed
            // it.
            return;
        }
}

} // namespace Engine::UI
