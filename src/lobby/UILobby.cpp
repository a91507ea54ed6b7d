/*
 * Runs the lobby screen: its buttons, its characters with their tasks, and the replay of what the
 * last level earned. OnAwake finds the parts and sets what is visible. OnResume blocks clicks and
 * builds one sequence that plays the level reward, then the grand-task flight, and ends in
 * AfterReplay, which gives the clicks back and starts the checks for a new booster, the grand task
 * and the tutorial. Pending rewards sit in the user state and are cleared as they are read, so
 * each is replayed once. Later changes arrive through ProcessAction, and closing or hiding the
 * lobby stops the replay.
 */
#include "src/lobby/UILobby.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "src/app/ActionBus.h"
#include "src/app/GameConfig.h"
#include "src/level_ui/start/StartPanelTutorial.h"
#include "src/lobby/GrandTaskLogic.h"
#include "src/lobby/LobbyFlight.h"
#include "src/lobby/LobbyTestTools.h"
#include "src/lobby/LobbyTutorial.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/TaskLogic.h"
#include "src/net/AppLogic.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/SimpleItem.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/TopBarItem.h"
#include "src/ui/TopBarManager.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(UILobby)

namespace {

// Gives null both when the path has no object and when the object lacks the component, so callers
// test one result.
template <class T> T* Find(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = root->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}

Engine::UI::RectTransform* RectAt(Engine::GameObject* root, const char* path) {
    return Find<Engine::UI::RectTransform>(root, path);
}

// Flights and panels of screens still to come are looked for first: without them the lobby goes on
// with a warning, not an error.
bool Present(const std::string& path) {
    if (Engine::Assets::Source().Exists(std::type_index(typeid(Engine::Template)), path)) return true;
    Engine::Log::Warning(path + " is not there; the lobby goes on without it");
    return false;
}

} // namespace

// Levels start at 1 here: a missing user counts as level 1, and a stored 0 or negative level is
// raised to 1.
int UILobby::PlayerLevel() {
    UserLogic* user = UserLogic::Inst();
    const int level = user ? user->User.Level() : 1;
    return level < 1 ? 1 : level;
}

// Without the meta data this is 0. PlayerLevel is at least 1, so the bar then shows in OnAwake,
// while the equality test in CheckGrandTaskActivation cannot match.
int UILobby::UnlockLevel() {
    MetaLogic* meta = MetaLogic::Inst();
    return meta ? meta->Config.GrandTaskUnlockLevel : 0;
}

void UILobby::OnAwake() {
    Engine::Log::Info("UILobby OnAwake");
    Engine::GameObject* root = gameObject();
    PanelText::Localise(root);
    if (!startBtn) startBtn = Find<StartButton>(root, "StartButton");
    if (!roomBtn) roomBtn = Find<Engine::UI::Button>(root, "RoomButton");
    _followGiftButton = Find<Engine::UI::Button>(root, "FollowGiftButton");
    _grandTaskBar = Find<GrandTaskBar>(root, "GrandTaskBar");
    _chapterButton = Find<UIChapterButton>(root, "ChapterButton");
    const bool tablet = GameConfig::IsIpad();
    if (auto* bar = _grandTaskBar.Get(); bar && tablet) bar->transform()->SetLocalScale({0.7f, 0.7f, 1});

    if (auto* chapterButton = _chapterButton.Get()) {
        TaskLogic* logic = TaskLogic::Inst();
        ChapterBo* chapter = logic ? logic->GetCurrentChapter() : nullptr;
        // The button goes only when the current chapter has been rewarded and no new one is
        // waiting; without a chapter it stays as it is.
        if (chapter && chapter->IsRewarded() && !logic->HasNewChapter())
            chapterButton->gameObject()->SetActive(false);
    }
    if (auto* b = roomBtn.Get()) b->OnClick().AddListener({this, &UILobby::OnRoom});
    if (auto* b = _followGiftButton.Get()) {
        AppLogic* app = AppLogic::Inst();
        UserLogic* user = UserLogic::Inst();
        // In this mode the button is hidden and gets no listener at all.
        if (app && app->IsAppleCommit()) {
            b->gameObject()->SetActive(false);
        } else {
            // Only the lowest bit of Flag counts: 4 leaves the button visible, 5 hides it.
            // OnFollowGift tests the same bit once its panel closes.
            b->gameObject()->SetActive(!user || (user->User.UserExtend().Flag & 1) == 0);
            b->OnClick().AddListener({this, &UILobby::OnFollowGift});
        }
    }
    // Published as globals for code outside the lobby; either is null when its path or component
    // is missing.
    GameRuntimeGlobal::GrandTaskIconTransform = RectAt(root, "GrandTaskBar/TaskIcon");
    GameRuntimeGlobal::GameStartButtonTransform = RectAt(root, "StartButton/root/Text");

    Engine::GameObject* bg = root->FindChild("bg");
    Engine::GameObject* bgIpad = root->FindChild("bg_ipad");
    // The wide background replaces the normal one only on a tablet that has it; otherwise the
    // normal one stays in use. _bg must be settled before the characters are collected, since they
    // are taken from that background alone.
    _bg = bg;
    if (tablet && bgIpad) {
        if (bg) bg->SetActive(false);
        bgIpad->SetActive(true);
        _bg = bgIpad;
    } else if (bgIpad) {
        bgIpad->SetActive(false);
    }
    // The characters are keyed by object name, hidden ones included. Tasks name their character by
    // the same string, so renaming an object cuts it off from its tasks. Of two objects with one
    // name the later replaces the earlier.
    if (_bg)
        for (NpcItem* npc : _bg->GetComponentsInChildren<NpcItem>(true))
            npcs[npc->gameObject()->Name()] = npc;

    // With an unlock level of 10 the bar is hidden at level 9 and visible from 10 on.
    if (auto* bar = _grandTaskBar.Get()) bar->gameObject()->SetActive(PlayerLevel() >= UnlockLevel());

    Engine::GameObject* roleList = root->FindChild("TopLeft/RoleListBtn");
    Engine::GameObject* bookcase = root->FindChild("TopLeft/BookcaseBtn");
    const bool debug = GameConfig::Inst().DebugEnable;
    for (Engine::GameObject* go : {roleList, bookcase})
        if (go) go->SetActive(debug);
    if (debug) {
        if (auto* b = roleList ? roleList->GetComponent<Engine::UI::Button>() : nullptr)
            b->OnClick().AddListener({this, &UILobby::OnRoleList});
        if (auto* b = bookcase ? bookcase->GetComponent<Engine::UI::Button>() : nullptr)
            b->OnClick().AddListener({this, &UILobby::OnBookcase});
    }
}

void UILobby::OnStart() {
    Engine::Log::Info("UILobby OnStart");
}

// Passes on changes only: asking for the state already held does nothing. That lets StopReplay and
// OnDestroy release the clicks without knowing whether they are still blocked.
void UILobby::SetMask(bool on) {
    if (_maskOn == on) return;
    _maskOn = on;
    if (UIManager* ui = UIManager::Inst()) ui->DisableClick(on);
}

void UILobby::OnResume() {
    ActionBus::Inst()->Bind(this, &UILobby::ProcessAction);
    // Every way out of the replay has to end this block: AfterReplay when the sequence finishes,
    // StopReplay when the lobby is closed or hidden, OnDestroy as the last resort.
    SetMask(true);
    if (auto* b = startBtn.Get()) b->RenderUI();
    ShowAccountValues();
    SoundPlay::PlayMusic(Music, true);
    // A second resume during a replay drops the old sequence, so its remaining steps cannot run
    // beside the new ones.
    _resumeSeq.Kill();
    _resumeSeq = Engine::Tween::NewSequence();
    _resumeSeq.SetLink(gameObject());
    _resumeSeq.AppendInterval(0.5f);
    // Both calls run now: they read and clear the pending values and prepare the flights at once.
    // Only the showing waits for its place in the sequence, the reward before the targets.
    AppendLevelReward(_resumeSeq);
    AppendGrandTaskFlight(_resumeSeq);
    Engine::Handle<UILobby> self(this);
    _resumeSeq.AppendCallback([self] {
        if (UILobby* me = self.Get()) me->AfterReplay();
    });
}

void UILobby::AppendLevelReward(Engine::Sequence& sequence) {
    UserStateVo& state = UserLogic::Inst()->State;
    const int coins = state.LevelCoinAmount;
    if (coins <= 0) return;
    // Cleared before anything is shown, so a replay that is cut short is not repeated on the next
    // resume.
    state.LevelCoinAmount = 0;
    state.LevelStarAmount = 0;
    // At level 2 there is no flight: the two updates are sent immediately and the sequence gets no
    // step for them.
    if (PlayerLevel() == 2) {
        ActionBus::Inst()->Send("UpdateCoin", coins);
        ActionBus::Inst()->Send("UpdateStar", 1);
        return;
    }
    UIManager* ui = UIManager::Inst();
    // The reward object is kept between resumes and created again only when its handle is empty,
    // unlike the target flight, which is made for one replay and then destroyed.
    if (!_levelReward && Present(LevelRewardPath)) {
        Engine::GameObject* layer = ui && ui->GetTipLayer() ? ui->GetTipLayer()->gameObject() : nullptr;
        _levelReward = Engine::InstantiateTemplate(LevelRewardPath, layer);
    }
    Engine::GameObject* go = _levelReward.Get();
    LobbyFlight* flight = go ? go->GetComponent<LobbyFlight>() : nullptr;
    if (!flight) {
        // An error is logged only for an object without the flight component; a missing template
        // has already been reported as a warning by Present. Either way the coin and star updates
        // are sent directly, so the top bar is not left waiting for a flight.
        if (go) Engine::Log::Error(std::string("no level reward flight at ") + LevelRewardPath);
        ActionBus::Inst()->Send("UpdateCoin", coins);
        ActionBus::Inst()->Send("UpdateStar", 1);
        return;
    }
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    // Hidden until its step comes, because the object exists from now on but the sequence first
    // waits half a second.
    go->SetActive(false);
    flight->InitFlight(coins, nullptr);
    Engine::Handle<LobbyFlight> handle(flight);
    sequence.AppendCallback([handle] {
        if (LobbyFlight* f = handle.Get()) {
            f->gameObject()->SetActive(true);
            f->PlayFlight();
        }
    });
    // Holds the sequence for as long as the flight takes, so the next step does not start over it.
    // The duration is read after InitFlight has been given the amount.
    sequence.AppendInterval(flight->Duration());
}

void UILobby::AppendGrandTaskFlight(Engine::Sequence& sequence) {
    UserStateVo& state = UserLogic::Inst()->State;
    const int targets = state.GrandTaskTargetCount;
    if (targets <= 0) return;
    // Cleared even when the bar turns out to be hidden; otherwise these targets would be replayed
    // later, after the bar appears.
    state.GrandTaskTargetCount = 0;
    Engine::Handle<GrandTaskBar> bar = _grandTaskBar;
    // A hidden bar (grand task still locked) has nothing to show the targets on.
    if (!bar || !bar->gameObject()->ActiveInHierarchy()) return;
    UIManager* ui = UIManager::Inst();
    Engine::GameObject* layer = ui && ui->GetTopLayer() ? ui->GetTopLayer()->gameObject() : nullptr;
    Engine::GameObject* go =
        Present(GrandTaskTargetPath) ? Engine::InstantiateTemplate(GrandTaskTargetPath, layer) : nullptr;
    LobbyFlight* flight = go ? go->GetComponent<LobbyFlight>() : nullptr;
    if (!flight) {
        // Without the flight the bar still replays what the level counted.
        if (go) {
            Engine::Log::Error(std::string("no grand-task target flight at ") + GrandTaskTargetPath);
            Engine::Object::Destroy(go);
        }
        sequence.AppendCallback([bar] {
            if (GrandTaskBar* b = bar.Get()) b->PlayAnim();
        });
        return;
    }
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    go->SetActive(false);
    flight->InitFlight(targets, bar.Get());
    Engine::Handle<LobbyFlight> handle(flight);
    sequence.AppendCallback([handle] {
        if (LobbyFlight* f = handle.Get()) {
            f->gameObject()->SetActive(true);
            f->PlayFlight();
        }
    });
    sequence.AppendInterval(flight->Duration());
    // The bar moves only after the flight has had its time, and the flight object is destroyed
    // with it. The two handles are checked separately, so losing one does not stop the other.
    sequence.AppendCallback([handle, bar] {
        if (GrandTaskBar* b = bar.Get()) b->PlayAnim();
        if (LobbyFlight* f = handle.Get()) Engine::Object::Destroy(f->gameObject());
    });
}

void UILobby::AfterReplay() {
    // The bar's replay keeps the clicks blocked until its last record has filled.
    GrandTaskBar* bar = _grandTaskBar.Get();
    // Only the lobby's own flag is dropped here; DisableClick(false) is not called, so the clicks
    // stay blocked for the bar's replay. With the flag down, a later SetMask(false) from this
    // lobby does nothing.
    if (bar && bar->Replaying())
        _maskOn = false;
    else
        SetMask(false);
    Engine::Handle<UILobby> self(this);
    // The remaining checks wait until the booster panel closes, or run at once when there is no
    // booster or the panel cannot open. The lobby may be gone by then, hence the handle.
    CheckNewBooster([self] {
        UILobby* me = self.Get();
        if (!me) return;
        me->CheckGrandTaskActivation();
        me->CheckTutorial();
    });
}

// Opens a panel and runs the continuation when it closes. If the panel is absent or does not open,
// the continuation runs immediately, so the chain of checks never stalls on it; an empty
// continuation is allowed.
void UILobby::OpenThen(const std::string& path, UIArgs args, std::function<void()> next) {
    UIManager* ui = UIManager::Inst();
    BaseUI* panel = ui && Present(path) ? ui->ShowUI(path, false, args) : nullptr;
    if (!panel) {
        // Tells the two failures apart: a template that exists but did not open is an error, while
        // a missing one has already been warned about by Present.
        if (ui && Engine::Assets::Source().Exists(std::type_index(typeid(Engine::Template)), path))
            Engine::Log::Error("could not open " + path + "; the lobby goes on");
        if (next) next();
        return;
    }
    panel->OnCloseLister.Add([next] {
        if (next) next();
    });
}

void UILobby::CheckNewBooster(std::function<void()> next) {
    UserStateVo& state = UserLogic::Inst()->State;
    const int prop = state.NewInnerPropId;
    if (prop <= 0) {
        next();
        return;
    }
    // Marked as handled before the panel opens, so another resume does not offer the same booster
    // again.
    state.NewInnerPropId = -1;
    OpenThen(NewPropPanelPath, UIArgs{std::any(prop)}, std::move(next));
}

void UILobby::CheckGrandTaskActivation() {
    GrandTaskLogic* logic = GrandTaskLogic::Inst();
    GrandTaskBo* task = logic ? logic->CurrentGrandTask() : nullptr;
    // Acts at exactly the unlock level: with 10 configured, a locked task is unlocked here at
    // level 10, not at 9 or 11.
    if (!task || PlayerLevel() != UnlockLevel() || !task->IsLocked) return;
    logic->Unlock();
    Engine::Handle<GrandTaskBar> bar = _grandTaskBar;
    // The bar appears when the start panel closes, or right away if that panel could not be
    // opened.
    OpenThen(GrandTaskStartPanelPath, {}, [bar] {
        if (GrandTaskBar* b = bar.Get()) b->gameObject()->SetActive(true);
    });
}

void UILobby::CheckTutorial() {
    // Replaces a wait still pending from an earlier resume, so the tutorial is considered once.
    _tutorialWait.Kill();
    Engine::Handle<UILobby> self(this);
    _tutorialWait = Engine::Tween::DelayedCall(0.1f, [self] {
        UILobby* me = self.Get();
        if (!me) return;
        if (!OfferNpcTutorial) return;
        // The finished step rules the tutorial out for good; the key in _state limits it to one
        // showing per lobby object. Its presence is what counts, so the key is set before the
        // panel opens, even if opening then fails.
        if (LobbyTutorial::IsCompleted(LobbyTutorial::StepTask2) || me->_state.count(NpcTutorialKey)) return;
        me->_state[NpcTutorialKey] = true;
        me->ShowNpcTutorial();
    });
    _tutorialWait.SetLink(gameObject());
}

void UILobby::ShowNpcTutorial() {
    UIManager* ui = UIManager::Inst();
    BaseUI* panel = ui && Present(TutorialPanelPath) ? ui->ShowUI(TutorialPanelPath) : nullptr;
    // The cast is null both for no panel and for a panel that does not offer the overlay
    // interface; the latter has already opened and is closed again.
    auto* overlay = dynamic_cast<Tavrin::Scripts::GameUI::Panel::ITutorialOverlay*>(panel);
    if (!overlay) {
        if (panel) panel->Close(true);
        return;
    }
    overlay->ClearOverlay();
    NpcItem* baba = Npc("baba");
    Engine::GameObject* guide = baba ? baba->gameObject()->FindChild("guide_npc") : nullptr;
    // The highlight needs the guide object and its rectangle; without them the dialog is still
    // shown.
    if (guide)
        if (auto* rect = guide->GetComponent<Engine::UI::RectTransform>())
            overlay->HighlightRect(guide->transform()->Position(), rect->Size());
    overlay->ShowDialog(NpcTutorialText, {150, 150, 0});
    overlay->PointArrow("left", guide, {100, 0, 0});
    if (baba) {
        // The click listener sits on the character and can be called after the panel has gone, so
        // it holds a handle instead of the raw pointer.
        Engine::Handle<BaseUI> handle(panel);
        baba->AddClickListener([handle] {
            if (BaseUI* p = handle.Get()) p->Close(false);
        });
    }
}

void UILobby::OnPause() {
    Engine::Log::Info("UILobby OnPause");
}

void UILobby::OnClose() {
    Engine::Log::Info("UILobby OnClose");
    if (ActionBus* bus = ActionBus::Inst()) bus->Unbind(this, &UILobby::ProcessAction);
    StopReplay();
}

// Hiding stops the replay but leaves the action binding in place; that is removed in OnClose and
// OnDestroy.
void UILobby::OnDisable() {
    StopReplay();
}

// A lobby closed or hidden mid-replay must not leave the clicks blocked for the next screen.
void UILobby::StopReplay() {
    _resumeSeq.Kill();
    _tutorialWait.Kill();
    SetMask(false);
}

void UILobby::OnDestroy() {
    _resumeSeq.Kill();
    // StopReplay leaves this sequence running, so a finished task's animation survives a hide; it
    // ends here at the latest.
    _actionSeq.Kill();
    _tutorialWait.Kill();
    if (ActionBus* bus = ActionBus::Inst()) bus->Unbind(this, &UILobby::ProcessAction);
    SetMask(false);
}

// Null for an unknown name as well as for a character whose object has been destroyed.
NpcItem* UILobby::Npc(const std::string& name) const {
    auto it = npcs.find(name);
    return it == npcs.end() ? nullptr : it->second.Get();
}

void UILobby::ShowAccountValues() {
    TopBarManager* bar = TopBarManager::Inst();
    UserLogic* user = UserLogic::Inst();
    // Both are needed, the bar to write on and the user to read from. A value whose item the bar
    // does not have is skipped below.
    if (!bar || !user) return;
    const std::pair<TopBarType, int> values[] = {{TopBarType::Coin, user->User.Coins()},
                                                 {TopBarType::Energy, user->User.Energy()},
                                                 {TopBarType::Star, user->User.Stars()}};
    for (const auto& [type, value] : values)
        if (TopBarItem* item = bar->GetItem(type)) item->setNum(value);
}

void UILobby::EnterScene() {
    RefreshAllTask();
}

void UILobby::RefreshAllTask() {
    Engine::Log::Info("UILobby RefreshTask");
    TaskLogic* logic = TaskLogic::Inst();
    ChapterBo* chapter = logic ? logic->GetCurrentChapter() : nullptr;
    // Collected first so that the pass below reaches the characters without a task too and clears
    // them with null.
    std::map<std::string, const TaskBo*> shown;
    if (chapter)
        for (TaskBo* task : chapter->GetActiveTasks()) {
            // A task without a character becomes the empty name, which normally finds nobody and
            // ends in the error below.
            const std::string npc = task->Meta->Npc.value_or("");
            if (!Npc(npc)) {
                Engine::Log::Error("task " + std::to_string(task->Meta->Id) + " names the character '" + npc +
                                   "' the lobby does not have; it is not shown");
                continue;
            }
            // emplace keeps the first entry: if two active tasks name the same character, the
            // earlier one in the list is shown.
            shown.emplace(npc, task);
        }
    for (const auto& [name, handle] : npcs)
        if (NpcItem* item = handle.Get()) {
            auto it = shown.find(name);
            item->RenderTask(it == shown.end() ? nullptr : it->second);
        }
}

// Reacts to three actions by name and ignores the rest. A completed task plays its finish, then
// refreshes the characters, then may open the chapter reward, all in one sequence; the other two
// update the display directly.
void UILobby::ProcessAction(const ActionPayloadVo& action) {
    if (action.Name == "TaskCompleted") {
        // The sender must store exactly a const TaskBo pointer: a non-const one is a different
        // type to any_cast, gives null here, and the action is dropped.
        const TaskBo* const* data = std::any_cast<const TaskBo*>(&action.Data);
        const TaskBo* task = data ? *data : nullptr;
        if (!task) return;
        _actionSeq = Engine::Tween::NewSequence();
        _actionSeq.SetLink(gameObject());
        // The finish animation joins the sequence before the refresh is appended, so the character
        // is not redrawn with its next task while still showing the old one.
        if (NpcItem* npc = Npc(task->Meta->Npc.value_or(""))) npc->ShowFinish(_actionSeq);
        // Finishing any task also completes this tutorial step, after which CheckTutorial no
        // longer offers the character tutorial.
        if (!LobbyTutorial::IsCompleted(LobbyTutorial::StepTask2))
            LobbyTutorial::Complete(LobbyTutorial::StepTask2);
        Engine::Handle<UILobby> self(this);
        _actionSeq.AppendCallback([self] {
            if (UILobby* me = self.Get()) me->RefreshAllTask();
        });
        TaskLogic* logic = TaskLogic::Inst();
        ChapterBo* chapter = logic ? logic->GetCurrentChapter() : nullptr;
        if (chapter)
            if (auto* button = _chapterButton.Get()) button->SetProgress(chapter->Progress(), &_actionSeq);
        if (chapter && chapter->IsCompleted()) {
            // Taken now and held by the callback, so the reward panel gets the chapter that was
            // completed even if another is current when the sequence arrives there.
            auto shared = logic->GetChapterShared(chapter->Id());
            _actionSeq.AppendCallback([shared] {
                if (UIManager* ui = UIManager::Inst())
                    if (!ui->ShowUI(UIChapterButton::ChapterRewardPanelPath, true, UIArgs{std::any(shared)}))
                        Engine::Log::Error(std::string("could not open ") +
                                           UIChapterButton::ChapterRewardPanelPath);
            });
        }
    } else if (action.Name == "CollectBuffReward") {
        if (auto* b = startBtn.Get()) b->ShowBuff(true);
    } else if (action.Name == "UnlockNewChapter") {
        // The new chapter brings other tasks, so the characters are redrawn and the chapter button
        // starts again from 0.
        RefreshAllTask();
        if (auto* button = _chapterButton.Get()) {
            button->SetProgress(0);
            button->ShowProgress(true);
        }
    }
}

void UILobby::OnRoom() {
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(BedroomPath);
}

void UILobby::OnFollowGift() {
    UIManager* ui = UIManager::Inst();
    BaseUI* panel = ui ? ui->ShowUI(FollowGiftPanelPath) : nullptr;
    if (!panel) return;
    // The close listener needs only the button, so it holds that handle and does not depend on the
    // lobby still being there.
    Engine::Handle<Engine::UI::Button> button = _followGiftButton;
    panel->OnCloseLister.Add([button] {
        UserLogic* user = UserLogic::Inst();
        // The flag is read again at closing time: the button goes only if the bit has been set by
        // then, and stays if the player left without it.
        if (auto* b = button.Get(); b && user && (user->User.UserExtend().Flag & 1) != 0)
            b->gameObject()->SetActive(false);
    });
}

void UILobby::OnRoleList() {
    // The grand reward panel with one bomb, as the demonstration of its look: through the test tools
    // when they are there, else as a pop-up of its own.
    if (const auto& show = LobbyTestTools::Get().ShowGrandRewardPanel) {
        show("Bomb", 1);
        return;
    }
    // The argument has to be built as this exact map type, one of the two that
    // UIGrandRewardPanel::SetData recognises.
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(GrandTaskBar::RewardPanelPath, true,
                   UIArgs{std::any(std::map<std::string, int>{{"Bomb", 1}})});
}

void UILobby::OnBookcase() {
    // The counter is read before it is raised. Presses with count 0 and 1 show the goods alone, 2
    // adds the first collection item, 3 and 4 add the second as well, and from 5 on nothing opens.
    const int count = testCount++;
    if (count >= 5) return;
    using Tavrin::Scripts::Common::SimpleItem;
    std::vector<SimpleItem> items{SimpleItem::Create(1, 500, SimpleItem::ItemType::GOODS)};
    if (count >= 2) items.push_back(SimpleItem::Create(1, 1, SimpleItem::ItemType::COLLECTION));
    if (count >= 3) items.push_back(SimpleItem::Create(2, 1, SimpleItem::ItemType::COLLECTION));
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(RewardPanelPath, false, UIArgs{std::any(items)});
}
