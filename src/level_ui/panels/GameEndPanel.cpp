#include "src/level_ui/panels/GameEndPanel.h"

#include <any>

#include "engine/templates/ComponentRegistry.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/UserLogic.h"

LV_REGISTER_COMPONENT(GameEndPanel)
LV_REGISTER_COMPONENT(GameWinPanel)
LV_REGISTER_COMPONENT(GameFailPanel)
LV_REGISTER_COMPONENT(AllGoalCompletePanel)

namespace {
int IntAt(const UIArgs& args, size_t index) {
    if (index >= args.size()) return 0;
    if (const auto* v = std::any_cast<int>(&args[index])) return *v;
    return 0;
}
} // namespace

void GameEndPanel::OnAwake() {
    if (auto* b = closeButton.Get()) b->OnClick().AddListener({this, &GameEndPanel::PressClose});
}

void GameEndPanel::PressClose() {
    if (m_closed) return;
    OnClosePressed();
    m_closed = true;
    Close(false);
}

void GameWinPanel::SetData(const UIArgs& args) {
    GameEndPanel::SetData(args);
    score = IntAt(args, 0);
    stars = IntAt(args, 1);
    level = IntAt(args, 2);
    coins = IntAt(args, 3);
}

void GameWinPanel::OnClosePressed() {
    UserLogic* user = UserLogic::Inst();
    if (!user || user->User.IsEmpty()) return;
    user->AddCoin(coins);
    user->AddStar(stars);
}

void GameFailPanel::OnAwake() {
    GameEndPanel::OnAwake();
    if (auto* b = extraMovesButton.Get()) b->OnClick().AddListener({this, &GameFailPanel::TakeExtraMoves});
}

void GameFailPanel::TakeExtraMoves() {
    if (m_answered) return;
    m_answered = true;
    Match3::LevelHelper::AddFiveMove();
    Close(false);
}

void GameFailPanel::OnClosePressed() {
    if (m_answered) return;
    m_answered = true;
    if (Match3::SessionInfo* session = Match3::SessionInfo::current.get())
        session->selectMoveBoosterResult = Match3::SessionInfo::SelectMoveBooster::UnUse;
}
