/*
 * Asks the player to confirm leaving a level, with a second warning when a win streak is at stake.
 * The stage drives it: a first quit click in Ask either quits at once or, with a streak, starts
 * Swapping, in which Update shrinks the heart and grows the gift until EndSwap sets Warned; the
 * next click then quits. Quitting sends the level record, closes the panel and opens the start
 * panel for a retry. UI clicks are blocked during the swap, and both EndSwap and OnClose release
 * them.
 */
#include "src/level_ui/panels/GameQuitPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/app/GameConfig.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/level_ui/start/LevelWinGift.h"
#include "src/rules/BIMatch.h"
#include "src/rules/LevelAnalytics.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/UserLogic.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(GameQuitPanel)

namespace {
// The text says "You will lose 1 life"; it is the one shown at first.
constexpr const char* LoseLifeText = "你将失去 1 条生命";
// The text asks whether to lose the reward for consecutive wins; it replaces the first once the
// swap ends.
constexpr const char* LoseStreakText = "你将失去连续过关的奖励？";

// The running level's analytics record ends as a quit after the moves used so far, and is sent.
void RecordQuit() {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    Match3::LevelRule* rule = session ? session->rule.Get() : nullptr;
    Match3::BIMatch* record = rule ? rule->bIMatch.get() : nullptr;
    if (!record) {
        Engine::Log::Warning("GameQuitPanel: no level record to end as a quit");
        return;
    }
    // The moves and the result are filled in before the send, which takes the record as it stands.
    record->PlayerMove = rule->UsedMoves;
    record->LevelResult = std::string("Quit");
    Match3::LevelAnalytics::SendGameEvent(*record);
}
} // namespace

bool GameQuitPanel::CanQuit(Match3::PlayingMode mode, bool allGoalsMet) {
    using Match3::PlayingMode;
    // Once all goals are met, or in the bonus, win and lose modes, the outcome is no longer open
    // to a quit.
    if (allGoalsMet) return false;
    return mode != PlayingMode::Bonus && mode != PlayingMode::YouWin && mode != PlayingMode::YouLose;
}

void GameQuitPanel::OnAwake() {
    if (Engine::GameObject* figure = people.Get(); figure && GameConfig::IsIpad())
        figure->SetActive(false);
    if (auto* b = _quitButton.Get()) b->OnClick().AddListener({this, &GameQuitPanel::QuitButtonClick});
    if (auto* b = _continueButton.Get()) b->OnClick().AddListener({this, &GameQuitPanel::CloseButtonClick});
    if (auto* b = _closeButton.Get()) b->OnClick().AddListener({this, &GameQuitPanel::CloseButtonClick});
}

void GameQuitPanel::SetData(const UIArgs&) {
    m_stage = Stage::Ask;
    m_elapsed = 0.f;
    _currentWinCount = 0;
    _valid = true;
    if (Engine::GameObject* heart = _heartImage.Get()) {
        SetScale(heart, 1.f);
        heart->SetActive(true);
    }
    if (Engine::GameObject* gift = _levelWinGift.Get()) {
        // Starts at 0.1, the scale from which the second half of the swap grows it.
        SetScale(gift, 0.1f);
        gift->SetActive(false);
    }
    if (auto* text = _descText.Get()) text->SetText(LoseLifeText);
}

void GameQuitPanel::QuitButtonClick() {
    if (!_valid || m_stage == Stage::Swapping) return;
    UserLogic* user = UserLogic::Inst();
    // Only the Ask stage warns, so a click in Warned falls through to the quit below.
    if (m_stage == Stage::Ask && user && !user->User.IsEmpty() && user->HasWinLevelInGaming()) {
        m_stage = Stage::Swapping;
        m_elapsed = 0.f;
        _currentWinCount = user->WinCountInGaming();
        // The gift widget sits on the gift object or inside it.
        if (Engine::GameObject* gift = _levelWinGift.Get())
            if (auto* widget = gift->GetComponentInChildren<LevelWinGift>(true)) widget->SetState(_currentWinCount);
        BlockClicks(true);
        return;
    }
    // Cleared first, so another click cannot send the record or open the start panel a second
    // time.
    _valid = false;
    m_stage = Stage::Quit;
    RecordQuit();
    EventManager::Fire(EventManagerType::LifeChanged);
    // Copied before Close, so the start panel's argument does not depend on the panel's state
    // afterwards. It is 0 when no streak warning was given.
    const int32_t kept = _currentWinCount;
    Close(false);
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(GameStartPanel::Path, false, UIArgs{GameStartPanel::GameStartType::Retry, kept});
}

void GameQuitPanel::Update() {
    if (m_stage != Stage::Swapping) return;
    // Unscaled time keeps the swap running even when the game's time scale is 0.
    m_elapsed += Engine::Time::UnscaledDeltaTime();
    if (m_elapsed < StepSeconds) {
        // Halfway through the first step the heart is at 1 - 0.9 * 0.5 = 0.55.
        SetScale(_heartImage.Get(), 1.f - 0.9f * (m_elapsed / StepSeconds));
        return;
    }
    // Pinned to the end value, because a frame rarely lands exactly on the step boundary.
    SetScale(_heartImage.Get(), 0.1f);
    if (Engine::GameObject* gift = _levelWinGift.Get()) gift->SetActive(true);
    if (m_elapsed < 2 * StepSeconds) {
        // At one and a half steps the gift is at 0.1 + 0.9 * 0.5 = 0.55.
        SetScale(_levelWinGift.Get(), 0.1f + 0.9f * ((m_elapsed - StepSeconds) / StepSeconds));
        return;
    }
    EndSwap();
}

void GameQuitPanel::EndSwap() {
    SetScale(_levelWinGift.Get(), 1.f);
    BlockClicks(false);
    if (auto* text = _descText.Get()) text->SetText(LoseStreakText);
    if (Engine::GameObject* heart = _heartImage.Get()) heart->SetActive(false);
    // Repeated from Update so that the end state is complete whatever the last frame did.
    if (Engine::GameObject* gift = _levelWinGift.Get()) gift->SetActive(true);
    m_stage = Stage::Warned;
}

void GameQuitPanel::OnClose() {
    // Closing mid-swap (the back key) must not leave the whole UI refusing clicks.
    BlockClicks(false);
    // Leaving Swapping stops Update from carrying on with the animation.
    if (m_stage == Stage::Swapping) m_stage = Stage::Ask;
}

void GameQuitPanel::BlockClicks(bool block) {
    // Only changes are passed on, so the two releases, from EndSwap and then OnClose, reach the UI
    // manager as one.
    if (m_blocking == block) return;
    m_blocking = block;
    if (UIManager* ui = UIManager::Inst()) ui->DisableClick(block);
}

void GameQuitPanel::SetScale(Engine::GameObject* go, float scale) {
    if (go) go->transform()->SetLocalScale({scale, scale, 1.f});
}
