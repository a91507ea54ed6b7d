/*
 * Shows queued panels in turn, lowest popIndex first. Pop takes the front entry and listens for
 * its panel to close, which calls Pop again. Ordinary panels opened since the last Pop are tracked
 * too, and the queue also moves on when the last of them closes.
 */
#include "src/ui/PopStackManager.h"

#include <algorithm>

#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

void PopStackManager::Push(const std::string& uiName, int popIndex, std::function<void(BaseUI*)> customAction,
                           UIArgs objs) {
    auto at = std::find_if(PopStack.begin(), PopStack.end(),
                           [popIndex](const PopData& d) { return d.popIndex > popIndex; });
    PopStack.insert(at, PopData(uiName, std::move(objs), std::move(customAction), popIndex));
}

void PopStackManager::Pop() {
    uisFromLastPop.clear();
    if (PopStack.empty()) return;
    // Taken out of the queue before the panel is shown, so a Push or Pop made meanwhile cannot
    // disturb this entry.
    PopData data = std::move(PopStack.front());
    PopStack.erase(PopStack.begin());
    UIManager* manager = UIManager::Inst();
    BaseUI* shown = manager ? manager->ShowUI(data.UIName, true, data.objs) : nullptr;
    CurPopUI = shown;
    if (data.customAction) data.customAction(shown);
    if (BaseUI* cur = CurPopUI.Get()) cur->OnCloseLister.Add({this, &PopStackManager::OnCurPopUIClose});
}

void PopStackManager::OnCurPopUIClose() {
    if (BaseUI* cur = CurPopUI.Get()) cur->OnCloseLister.Remove({this, &PopStackManager::OnCurPopUIClose});
    CurPopUI.Reset();
    Pop();
}

void PopStackManager::OnUIShow(BaseUI* ui) {
    if (!ui || ui->IsPop) return;
    uisFromLastPop.emplace_back(ui);
}

void PopStackManager::OnUIClose(BaseUI* ui) {
    if (!ui || ui->IsPop) return;
    // Handles whose panel is already gone are dropped too, or they would hold up the queue.
    uisFromLastPop.erase(std::remove_if(uisFromLastPop.begin(), uisFromLastPop.end(),
                                        [ui](const auto& h) { return !h || h.Get() == ui; }),
                         uisFromLastPop.end());
    if (uisFromLastPop.empty()) Pop();
}
