/*
 * Fills the tip from its arguments: without a text the old one stays, without a flag the lock
 * shows. Both pictures are set back to white each time, undoing any earlier tint.
 */
#include "src/lobby/account/UISkinShopItemLockTip.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelArgs.h"

LV_REGISTER_COMPONENT(UISkinShopItemLockTip)

void UISkinShopItemLockTip::SetData(const UIArgs& args) {
    if (auto text = PanelArgs::String(args, 0))
        if (auto* t = contentText.Get()) t->SetText(*text);
    const bool showLock = PanelArgs::Bool(args, 1).value_or(true);
    if (auto* lock = lockImage.Get()) {
        lock->gameObject()->SetActive(showLock);
        lock->SetColor(Engine::Color::White());
    }
    if (auto* bg = bgImage.Get()) bg->SetColor(Engine::Color::White());
}
