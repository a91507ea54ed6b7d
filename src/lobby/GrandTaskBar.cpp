/*
 * Shows the current grand task with its reward and countdown, and plays back the step records left
 * by the last counting. About once a second Update reads the task again, then either redraws the
 * time or asks the server for a new task. PlayAnim starts a loop: StartNewProgress fills the bar,
 * OnRecordFilled moves to the next record and plays the reward animation, and that animation's
 * events swap the reward and start the next fill. EndReplay closes the loop, unblocks clicks and
 * opens the reward panel. Rewards are paid while counting, in GrandTaskLogic, so the replay only
 * displays them.
 */
#include "src/lobby/GrandTaskBar.h"
#include "src/lobby/PanelParts.h"

#include <algorithm>
#include <typeindex>

#include "engine/anim/Ease.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "src/app/DateTimeUtil.h"
#include "src/lobby/GrandTaskLogic.h"
#include "src/net/RpcLogic.h"
#include "src/storage/RewardLogic.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(GrandTaskBar)

using Tavrin::Scripts::Animation::AnimatorPlus;

namespace {

// Returns null when either the child or its component is missing; `root` itself must not be null.
template <class T> T* Find(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = root->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}

// Searching backwards from position 0 can match only at the very start, so this is a plain prefix
// test.
bool IsChest(const std::string& type) {
    return type.rfind("Chest", 0) == 0;
}

std::string CountText(int count, int target) {
    return std::to_string(count) + "/" + std::to_string(target);
}

} // namespace

void GrandTaskBar::Awake() {
    Engine::GameObject* root = gameObject();
    if (!_progress) _progress = Find<Engine::UI::Image>(root, "Progress");
    if (!_taskIcon) _taskIcon = Find<Engine::UI::Image>(root, "TaskIcon");
    if (!_progressText) _progressText = Find<Engine::UI::Text>(root, "ProgressText");
    if (!_rewardIcon) _rewardIcon = Find<Engine::UI::Image>(root, "Reward/Item/Icon");
    if (!_rewardIconButton) _rewardIconButton = Find<Engine::UI::Button>(root, "Reward/Item/Icon");
    if (!_rewardText) _rewardText = Find<Engine::UI::Text>(root, "Reward/Item/Text");
    if (!_timeText) _timeText = Find<Engine::UI::Text>(root, "CountDownTime/TimeText");
    if (!_chestTip) _chestTip = Find<Engine::UI::Image>(root, "ChestTip");
    _rewardAnimator = Find<AnimatorPlus>(root, "Reward");
    if (auto* b = _rewardIconButton.Get()) b->OnClick().AddListener({this, &GrandTaskBar::ShowChestTip});
    if (auto* a = _rewardAnimator.Get()) {
        a->Init();
        Engine::Handle<GrandTaskBar> self(this);
        a->AddEventListener([self](const std::string& name) {
            if (GrandTaskBar* me = self.Get()) me->OnRewardEvent(name);
        });
    }
}

void GrandTaskBar::OnEnable() {
    _grandTask = Current();
    UserLogic* user = UserLogic::Inst();
    // With any other target count in the user state, the bar keeps what it showed before.
    if (_grandTask && _grandTask->Meta && user && user->State.GrandTaskTargetCount == 0) InitUI();
}

// A bar hidden mid-replay ends it: its tweens no longer run, and the clicks must not stay blocked.
void GrandTaskBar::OnDisable() {
    if (!_replaying) return;
    _fillSeq.Kill();
    SoundPlay::StopSFX(_fillLoop);
    _fillLoop = {};
    _replaying = false;
    SetMask(false);
}

void GrandTaskBar::OnDestroy() {
    _fillSeq.Kill();
    _tipHide.Kill();
    SoundPlay::StopSFX(_fillLoop);
    SetMask(false);
}

GrandTaskBo* GrandTaskBar::Current() const {
    GrandTaskLogic* logic = GrandTaskLogic::Inst();
    return logic ? logic->CurrentGrandTask() : nullptr;
}

void GrandTaskBar::SetMask(bool on) {
    // The UI manager is told only about changes, so each block from this bar is paired with one
    // release. Calling SetMask(false) again, as OnDestroy may after EndReplay, does nothing.
    if (_maskOn == on) return;
    _maskOn = on;
    if (UIManager* ui = UIManager::Inst()) ui->DisableClick(on);
}

TimeSpan GrandTaskBar::TimeLeft(const GrandTaskBo& task) {
    const int64_t now = TimeLogic::Inst() ? TimeLogic::Inst()->Now() : 0;
    const TimeSpan left = task.EndTime - Tavrin::Scripts::Common::DateTimeUtil::UnixSecondsToDateTime(now);
    // Never negative, so callers can test for an ended task by comparing with an empty TimeSpan.
    return left > TimeSpan{} ? left : TimeSpan{};
}

// For example, 30 of "BuffLife" gives "30分钟", 500 of "Coin" gives "500", and 3 of another good
// gives "X3".
std::string GrandTaskBar::AmountText(const std::string& rewardType, int amount) {
    if (IsChest(rewardType)) return "";
    if (rewardType.rfind("Buff", 0) == 0) return std::to_string(amount) + "分钟";
    if (rewardType == "Coin") return std::to_string(amount);
    return "X" + std::to_string(amount);
}

void GrandTaskBar::InitUI() {
    if (!_grandTask || !_grandTask->Meta) return;
    UpdateProgress();
    if (!IsInPanel) RenderTime();
    UpdateRewardItem(_grandTask->Meta->RewardType.value_or(""), _grandTask->Meta->RewardAmount);
    // Has to follow UpdateRewardItem, which sets the chest key read here.
    CheckChestTip();
}

void GrandTaskBar::UpdateProgress() {
    if (!_grandTask || !_grandTask->Meta) return;
    const int target = _grandTask->Meta->TargetCount;
    const int count = _grandTask->Count();
    // A count of 15 out of 20 fills 0.75. A count of 25 out of 20 stops at a full bar although the
    // text still says 25/20, and a target of 0 leaves the bar empty instead of dividing by zero.
    if (auto* bar = _progress.Get())
        bar->SetFillAmount(target > 0 ? std::clamp(static_cast<float>(count) / target, 0.0f, 1.0f) : 0.0f);
    if (auto* t = _progressText.Get()) t->SetText(CountText(count, target));
}

void GrandTaskBar::UpdateRewardItem(const std::string& rewardType, int amount) {
    // An empty key marks a reward that is no chest; CheckChestTip and ShowChestTip both rely on
    // it.
    _chestKey = IsChest(rewardType) ? rewardType : "";
    std::string path;
    if (IsChest(rewardType)) {
        // A chest's icon name comes from its table row, not from the reward type. Without a row
        // the path stays empty and the icon's sprite is cleared.
        const Framework::Tables::TableChest* chest = RewardLogic::GetChestMeta(rewardType);
        if (!chest)
            Engine::Log::Error("no chest " + rewardType);
        else
            path = ChestIconFolder + chest->Icon.value_or("");
    } else {
        path = GreenBarIconFolder + rewardType;
    }
    if (auto* icon = _rewardIcon.Get()) icon->SetSprite(path.empty() ? nullptr : PanelParts::SpriteAt(path));
    if (auto* t = _rewardText.Get()) t->SetText(AmountText(rewardType, amount));
}

void GrandTaskBar::CheckChestTip() {
    auto* tip = _chestTip.Get();
    if (!tip) return;
    if (_chestKey.empty()) {
        tip->gameObject()->SetActive(false);
        return;
    }
    // Only the picture is prepared here; a click decides whether the tip is visible. If no sprite
    // is found, the previous one stays.
    if (auto sprite = PanelParts::SpriteAt(ChestTipFolder + _chestKey)) {
        tip->SetSprite(std::move(sprite));
        tip->SetNativeSize();
    }
}

void GrandTaskBar::ShowChestTip() {
    auto* tip = _chestTip.Get();
    if (!tip || _chestKey.empty()) return;
    const bool show = !tip->gameObject()->ActiveSelf();
    tip->gameObject()->SetActive(show);
    // The old timer must go before a new one starts. If the tip is opened at 0 s, closed at 0.5 s
    // and opened again at 0.6 s, the first timer would hide it at 0.8 s; now it stays until 1.4 s.
    _tipHide.Kill();
    if (!show) return;
    Engine::Handle<Engine::UI::Image> handle(tip);
    _tipHide = Engine::Tween::DelayedCall(0.8f, [handle] {
        if (auto* t = handle.Get()) t->gameObject()->SetActive(false);
    });
    _tipHide.SetLink(gameObject());
}

void GrandTaskBar::RenderTime() {
    if (IsInPanel || !_grandTask) return;
    if (auto* t = _timeText.Get())
        t->SetText(Tavrin::Scripts::Common::DateTimeUtil::TimeSpanToString(TimeLeft(*_grandTask)));
}

void GrandTaskBar::Update() {
    if (IsInPanel) return;
    const float dt = Engine::Time::DeltaTime();
    // The fetch wait runs down every frame, ahead of the one-second gate below.
    if (_fetchWait > 0) _fetchWait = std::max(0.0f, _fetchWait - dt);
    _interval += dt;
    if (_interval < 1.0f) return;
    _interval = 0;
    // GrandTaskLogic owns the task and replaces the object in UpdateGrandTask, so the raw pointer
    // is fetched again before it is used.
    _grandTask = Current();
    // Without a grand task or a step to show the bar stays empty and asks for nothing.
    if (!_grandTask || !_grandTask->Meta) return;
    if (TimeLeft(*_grandTask) <= TimeSpan{})
        StartNew();
    else
        RenderTime();
}

void GrandTaskBar::StartNew() {
    if (_fetching || _fetchWait > 0) return;
    GrandTaskLogic* logic = GrandTaskLogic::Inst();
    RpcLogic* rpc = RpcLogic::Inst();
    if (!logic || !rpc) return;
    // Lifts the lock on the task held now; UpdateGrandTask works out the lock again from the
    // player's level when a new one arrives.
    logic->Unlock();
    _fetching = true;
    // A reply that never comes must not stop the bar for good.
    _fetchWait = RefetchSeconds;
    Engine::Handle<GrandTaskBar> self(this);
    rpc->FetchGrandTask([self] {
        GrandTaskBar* me = self.Get();
        if (!me) return;
        me->_fetching = false;
        me->_fetchWait = 0;
        me->_grandTask = me->Current();
        if (!me->_grandTask || !me->_grandTask->Meta) return;
        // With no wait set, an already ended task would make Update ask again on its next
        // one-second tick.
        if (TimeLeft(*me->_grandTask) <= TimeSpan{}) {
            Engine::Log::Warning("the fetched grand task has ended already; asking again in a minute");
            me->_fetchWait = RefetchSeconds;
        }
        me->InitUI();
        me->RenderTime();
    });
}

// Replay -------------------------------------------------------------------------------------------

void GrandTaskBar::PlayAnim() {
    // Clicks stay blocked across all records, not just one fill, so each way out of the replay has
    // to release them: EndReplay, OnDisable or OnDestroy.
    SetMask(true);
    _replaying = true;
    _stateIndex = 0;
    _lastRewards.clear();
    StartNewProgress();
}

void GrandTaskBar::StartNewProgress() {
    GrandTaskLogic* logic = GrandTaskLogic::Inst();
    const auto& states = logic ? logic->TaskStepStates() : std::vector<GrandTaskStepState>{};
    if (_stateIndex < 0 || _stateIndex >= static_cast<int>(states.size())) {
        Engine::Log::Error("_stateIndex out range " + std::to_string(_stateIndex));
        // Nothing (more) to replay: the screen must not stay blocked.
        EndReplay();
        return;
    }
    const GrandTaskStepState record = states[_stateIndex];
    float duration = record.AnimTime();
    // The first record continues from the fill already on screen and uses its own duration. Each
    // later one is a new step, so it starts from an empty bar and takes half a second.
    if (_stateIndex > 0) {
        if (auto* bar = _progress.Get()) bar->SetFillAmount(0);
        duration = 0.5f;
    }
    // Only one loop handle is kept, so the old sound must stop before the handle is overwritten.
    SoundPlay::StopSFX(_fillLoop);
    _fillLoop = SoundPlay::PlaySFX(FillSound, true);
    Engine::Handle<Engine::UI::Text> label = _progressText;
    const int target = record.TaskCount;
    _fillSeq.Kill();
    _fillSeq = Engine::Tween::NewSequence();
    _fillSeq.SetLink(gameObject());
    _fillSeq.Append(
        Engine::Tween::Int(record.StartCount, record.ProgressCount(), duration, [label, target](int v) {
            if (auto* t = label.Get()) t->SetText(CountText(v, target));
        }).SetEase(Engine::Ease::OutSine));
    const float fill = record.TaskCount > 0 ? record.ProgressAmount() : 0.0f;
    // Joined to the number's tween, so bar and text move together and the callback appended below
    // runs after both. Without a bar image the number alone sets the timing.
    if (auto* bar = _progress.Get()) _fillSeq.Join(Engine::DOFillAmount(bar, fill, duration));
    Engine::Handle<GrandTaskBar> self(this);
    _fillSeq.AppendCallback([self] {
        if (GrandTaskBar* me = self.Get()) me->OnRecordFilled();
    });
}

void GrandTaskBar::OnRecordFilled() {
    SoundPlay::StopSFX(_fillLoop);
    _fillLoop = {};
    const auto& states = GrandTaskLogic::Inst()->TaskStepStates();
    if (_stateIndex < static_cast<int>(states.size()) && states[_stateIndex].HasNewTask()) {
        SoundPlay::PlaySFX(StepSound);
        // Moves on before the animation starts, so that SwitchItem and the next fill both read the
        // new record. The two flags are cleared here too, ready for that record's events.
        ++_stateIndex;
        _switched = false;
        _progressed = false;
        AnimatorPlus* a = _rewardAnimator.Get();
        if (!a) {
            Engine::Log::Warning("the grand-task bar has no reward animation; the replay goes on");
            // Without an animator both events are raised by hand, the swap first, because the
            // progress event already starts the next fill.
            OnRewardEvent("switch_item");
            OnRewardEvent("progress_event");
            return;
        }
        Engine::Handle<GrandTaskBar> self(this);
        const int index = _stateIndex;
        a->Play(RewardAnimStateShow, [self, index] {
            GrandTaskBar* me = self.Get();
            // The index tells whether the replay is still at the record this animation was played
            // for; a late end from an earlier record is ignored.
            if (!me || me->_stateIndex != index || (me->_switched && me->_progressed)) return;
            // The state ran its length without raising both events: go on rather than block the screen.
            Engine::Log::Warning(std::string(RewardAnimStateShow) + " ended without its events");
            if (!me->_switched) me->OnRewardEvent("switch_item");
            if (!me->_progressed) me->OnRewardEvent("progress_event");
        });
        return;
    }
    EndReplay();
}

void GrandTaskBar::OnRewardEvent(const std::string& name) {
    // Events outside a replay are dropped, and each flag lets its event act once per record. A
    // repeated progress event therefore cannot restart the fill.
    if (!_replaying) return;
    if (name == "switch_item" && !_switched) {
        _switched = true;
        SwitchItem();
    } else if (name == "progress_event" && !_progressed) {
        _progressed = true;
        StartNewProgress();
    }
}

void GrandTaskBar::SwitchItem() {
    const auto& states = GrandTaskLogic::Inst()->TaskStepStates();
    if (_stateIndex < 0 || _stateIndex >= static_cast<int>(states.size())) {
        Engine::Log::Error("_stateIndex out range " + std::to_string(_stateIndex));
        return;
    }
    // After the first step is filled the index is 1, so the reward shown is that of the second
    // record.
    UpdateRewardItem(states[_stateIndex].RewardType, states[_stateIndex].RewardAmount);
    CheckChestTip();
}

void GrandTaskBar::EndReplay() {
    if (!_replaying) {
        SetMask(false);
        return;
    }
    // Cleared before the panel opens, so if the bar is disabled from then on, OnDisable finds no
    // replay to end.
    _replaying = false;
    SetMask(false);
    // Two reached records of 100 and 50 coins become one entry of 150. A final record that is only
    // partly filled is not marked as reached and adds nothing.
    std::map<std::string, int> rewards;
    for (const GrandTaskStepState& record : GrandTaskLogic::Inst()->TaskStepStates())
        // Each step reached was paid, so two of one reward name show as their sum.
        if (record.Reached) rewards[record.RewardType] += record.RewardAmount;
    _lastRewards = rewards;
    if (rewards.empty()) return;
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    // Checking first turns an absent panel into a warning; an error is logged only when an
    // existing panel fails to open.
    if (!Engine::Assets::Source().Exists(std::type_index(typeid(Engine::Template)), RewardPanelPath)) {
        Engine::Log::Warning(std::string(RewardPanelPath) +
                             " is not there; the rewards were paid all the same");
        return;
    }
    // The argument holds a std::map<std::string, int> by value, and the panel must cast it back to
    // exactly that type.
    if (!ui->ShowUI(RewardPanelPath, true, UIArgs{std::any(rewards)}))
        Engine::Log::Error(std::string("could not open ") + RewardPanelPath);
}
