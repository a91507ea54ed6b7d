/*
 * Runs the close button shared by the end panels, the win panel built on it and the goal-complete
 * banner. For a win, SetData reads the arguments, locks the close button and starts the opening
 * animation; the "completed" event or the end of the state, whichever comes first, reaches
 * OnOpened, which unlocks it. Both PressClose and OnClose lead to Credit, whose flag keeps the
 * payment to one per showing.
 */
#include "src/level_ui/panels/GameEndPanel.h"
#include "src/level_ui/start/LevelWinGift.h"

#include <algorithm>
#include <any>

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/GameConfig.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(GameEndPanel)
LV_REGISTER_COMPONENT(GameWinPanel)
LV_REGISTER_COMPONENT(AllGoalCompletePanel)

namespace {

using Tavrin::Scripts::Animation::AnimatorPlus;

int IntAt(const UIArgs& args, size_t index, const char* panel) {
    if (index >= args.size()) {
        Engine::Log::Error(std::string(panel) + ": argument " + std::to_string(index) + " missing, 0 used");
        return 0;
    }
    // This cast matches only an exact int, so a float or a string in the slot falls through to the
    // error line and reads as 0.
    if (const auto* v = std::any_cast<int>(&args[index])) return *v;
    Engine::Log::Error(std::string(panel) + ": argument " + std::to_string(index) + " is not a number, 0 used");
    return 0;
}

} // namespace

void GameEndPanel::OnAwake() {
    if (auto* b = closeButton.Get()) b->OnClick().AddListener({this, &GameEndPanel::PressClose});
}

void GameEndPanel::PressClose() {
    // Once closed, AcceptClose is not asked again, which matters because an override may count
    // presses or change what the panel shows.
    if (m_closed || !AcceptClose()) return;
    OnClosePressed();
    m_closed = true;
    Close(false);
}

void GameWinPanel::OnAwake() {
    GameEndPanel::OnAwake();
    if (GameConfig::IsIpad())
        if (Engine::GameObject* figure = gameObject()->FindChild("People2")) figure->SetActive(false);
    if (auto* animator = GetComponent<AnimatorPlus>()) {
        _animator = animator;
        animator->AddEventListener(CompletedEvent, [this] { OnOpened(); });
    }
}

void GameWinPanel::SetData(const UIArgs& args) {
    GameEndPanel::SetData(args);
    score = IntAt(args, 0, "GameWinPanel");
    stars = IntAt(args, 1, "GameWinPanel");
    level = IntAt(args, 2, "GameWinPanel");
    coins = IntAt(args, 3, "GameWinPanel");
    // SetData arms both flags for this showing. The credit flag starts out true, so a panel closed
    // before it ever got data pays nothing.
    m_bound = false;
    m_credited = false;
    if (Engine::GameObject* gift = _levelWinGift.Get()) gift->SetActive(false);
    ShowCoins(true);
    // The old handle is stopped before it is overwritten; afterwards this panel could no longer
    // reach that sound.
    SoundPlay::StopSFX(_starSound);
    _starSound = SoundPlay::PlaySFX(std::string(PanelSound), true);
    // Numbers the showing, so a late callback is recognised: one started as opening 1 finds the
    // counter at 2 and does nothing.
    const int opening = ++m_opening;
    AnimatorPlus* animator = _animator.Get();
    if (!animator) {
        OnOpened();
        return;
    }
    // Locked before Play, so an OnOpened that follows from it has the last word on the button.
    if (auto* b = closeButton.Get()) b->SetInteractable(false);
    // The state's end binds the close too, so a clip without the event cannot hold the level.
    Engine::Handle<GameWinPanel> self(this);
    animator->Play(OpenState, [self, opening] {
        if (GameWinPanel* panel = self.Get(); panel && panel->m_opening == opening) panel->OnOpened();
    });
}

namespace {
// The win-streak gift of the win panel (the gift widget on the gift object or nested in it): from the
// streak the level was entered with to the one now.
void AnimateStreak(Engine::GameObject* giftObject) {
    auto* widget = giftObject ? giftObject->GetComponentInChildren<LevelWinGift>(true) : nullptr;
    UserLogic* user = UserLogic::Inst();
    if (widget && user && !user->User.IsEmpty())
        widget->SetState(user->WinCountInGaming(), user->User.ContinuedWinCount(), true);
}
} // namespace

void GameWinPanel::OnOpened() {
    // The event and the state's end can both arrive for one opening; the second finds the flag set
    // and returns, so the streak animation starts once.
    if (m_bound || Closed()) return;
    m_bound = true;
    const MetaLogic* meta = MetaLogic::Inst();
    // With an unlock level of 10, level 9 shows the coins and level 10 the gift. Without MetaLogic
    // the coins stay.
    const bool gift = meta && level >= meta->Config.ConWinGiftUnlockLevel;
    // The gift widget animates the streak from what the level was entered with to what it is now.
    ShowCoins(!gift);
    if (Engine::GameObject* giftObject = _levelWinGift.Get()) giftObject->SetActive(gift);
    if (gift) AnimateStreak(_levelWinGift.Get());
    if (auto* b = closeButton.Get()) b->SetInteractable(true);
}

bool GameWinPanel::GiftShown() const {
    const Engine::GameObject* gift = _levelWinGift.Get();
    return gift && gift->ActiveSelf();
}

void GameWinPanel::ShowCoins(bool shown) {
    if (Engine::GameObject* image = _coinImage.Get()) image->SetActive(shown);
    if (auto* text = CoinNumText.Get()) text->SetText(std::to_string(coins));
}

void GameWinPanel::OnClosePressed() {
    SoundPlay::PlaySFX(std::string(ContinueSound));
    Credit();
}

void GameWinPanel::OnClose() {
    // After a button press the credit below is already spent and does nothing. MarkClosed still
    // matters for the other ways of closing, since it raises Closed where PressClose did not run.
    SoundPlay::StopSFX(_starSound);
    _starSound = {};
    // Closed some other way than by its button (the panels cleared): the win is still paid.
    Credit();
    MarkClosed();
}

void GameWinPanel::Credit() {
    if (m_credited) return;
    // Set before the user check, so a showing without a user counts as settled and later calls do
    // not try again.
    m_credited = true;
    UserLogic* user = UserLogic::Inst();
    if (!user || user->User.IsEmpty()) return;
    user->AddCoin(coins, false);
    user->AddStar(stars, false);
}

void AllGoalCompletePanel::OnAwake() {
    _animator = GetComponent<Engine::Animator>();
}

void AllGoalCompletePanel::OnResume() {
    if (Engine::Animator* animator = _animator.Get()) animator->Play(OpenState);
    SoundPlay::StopMusic();
    SoundPlay::PlaySFX(std::string(Sound));
}

float AllGoalCompletePanel::getDuration() const {
    const float clip = Tavrin::Scripts::Common::AnimatorUtils::GetClipLength(_animator.Get(), openAnimClip);
    // A 0.4 s clip is held for 1 s and a 12 s clip for 8 s, while a 3 s clip keeps its own length.
    return std::clamp(clip, 1.f, 8.f);
}
