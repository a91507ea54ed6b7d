/*
 * Stores the address and callback for later use, each SetData call replacing the earlier values,
 * and hides the close button for a forced update.
 */
#include "src/lobby/VersionUpdateView.h"

#include "engine/core/GameObject.h"

void VersionUpdateView::SetData(const std::string& url, bool forceUpdate, std::function<void()> callback) {
    appUrl = url;
    Callback = std::move(callback);
    if (auto* close = CloseButton.Get()) close->gameObject()->SetActive(!forceUpdate);
}
