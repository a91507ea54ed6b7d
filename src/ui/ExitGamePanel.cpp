/*
 * Connects the dialog's buttons, where bound, to their handlers; leaving asks the current runtime
 * to quit.
 */
#include "src/ui/ExitGamePanel.h"

#include "engine/core/Runtime.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(ExitGamePanel)

void ExitGamePanel::OnAwake() {
    if (auto* b = leaveButton.Get()) b->OnClick().AddListener({this, &ExitGamePanel::OnLeave});
    if (auto* b = cancelButton.Get()) b->OnClick().AddListener({this, &ExitGamePanel::OnCancel});
}

void ExitGamePanel::OnLeave() {
    // Without a current runtime the click does nothing.
    if (Engine::Runtime* rt = Engine::Runtime::Current()) rt->RequestQuit();
}
