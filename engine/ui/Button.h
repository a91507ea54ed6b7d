#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A widget that raises its click event when tapped with the primary button while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return m_onClick; }
    void OnPointerClick(PointerEventData& e) override;
    static void DescribeFields(FieldSet<Button>& f);

protected:
    // Raises the click when the button may be used.
    void Press();

private:
    Event<> m_onClick;
};

// Logs every click of the button on its object ("Button 'path' clicked"); the window smoke test and
// debugging read it.
class ClickLogger : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    static void DescribeFields(FieldSet<ClickLogger>& f);

private:
    void Clicked();
    Handle<Button> m_button;
};

} // namespace Engine::UI
