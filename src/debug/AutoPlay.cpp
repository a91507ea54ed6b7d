#include "src/debug/AutoPlay.h"

#include <charconv>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/InputScriptRunner.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TapTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "src/board/Slot.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/LevelRule.h"
#include "src/rules/MovesFinder.h"
#include "src/rules/SessionInfo.h"
#include "src/tutorial/HoleCanvasGroup.h"
#include "src/tutorial/UITutorialPanel.h"
#include "src/tutorial/UITutorialSimplePanel.h"
#include "src/ui/UIManager.h"

namespace {

using Kind = AutoPlay::Kind;
using Match3::SessionInfo;

// Seconds between two presses on the panels: a player reads what opened before touching it.
constexpr double kPressGap = 0.3;
// Seconds before the same button is pressed again: a press that is answered later (a start half a
// second after the play press, a close that first shows a warning) is not repeated at once.
constexpr double kRepeatGap = 1.5;

bool ParseCount(const std::string& text, int low, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low) return false;
    out = value;
    return true;
}

bool Below(const Engine::GameObject* go, const char* panel) {
    for (const Engine::GameObject* p = go->Parent(); p; p = p->Parent())
        if (p->Name() == panel) return true;
    return false;
}

bool Matches(const Engine::GameObject* go, const AutoPlay::ButtonRef& ref) {
    return Engine::PathMatches(go, ref.tail) && Below(go, ref.panel);
}

// Something of the interface (not the board's own colliders) lies at `point`.
bool InterfaceAt(Engine::Vector2 point) {
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    if (!events) return false;
    Engine::UI::PointerEventData probe;
    probe.position = point;
    std::vector<Engine::UI::RaycastResult> hits;
    events->RaycastAll(probe, hits);
    for (const Engine::UI::RaycastResult& r : hits)
        if (r.IsValid() && !dynamic_cast<Engine::Physics2DRaycaster*>(r.module)) return true;
    return false;
}

Match3::LevelRule* LiveRule() {
    SessionInfo* session = SessionInfo::current.get();
    return session ? session->rule.Get() : nullptr;
}

} // namespace

std::optional<AutoPlay::Options> AutoPlay::Parse(const Engine::LaunchOptions& launch) {
    auto levels = launch.Get("autoplay");
    if (!levels) return std::nullopt;
    Options options;
    if (!ParseCount(*levels, 1, options.levels)) {
        Engine::Log::Warning("--autoplay wants a number of levels of 1 or more; ignored");
        return std::nullopt;
    }
    options.buyMoves = launch.Has("autoplay-buy-moves");
    if (auto quit = launch.Get("autoplay-quit"); quit && !ParseCount(*quit, 0, options.quitAfterTaps)) {
        Engine::Log::Warning("--autoplay-quit wants a number of board taps of 0 or more; ignored");
        options.quitAfterTaps = -1;
    }
    return options;
}

void AutoPlay::Install(const Options& options) {
    // Objects need a scene to live in: the driver comes with the first one and is kept from then on.
    static Engine::Handle<AutoPlay> installed;
    Engine::SceneManager::AddSceneLoadedListener([options](Engine::Scene*, Engine::LoadSceneMode) {
        if (installed) return;
        Engine::GameObject* go = Engine::GameObject::Create("AutoPlay");
        if (!go) return;
        Engine::GameObject::DontDestroyOnLoad(go);
        AutoPlay* driver = go->AddComponent<AutoPlay>();
        driver->options = options;
        installed = driver;
        Engine::Log::Info("autoplay: playing " + std::to_string(options.levels) + " level(s)" +
                          (options.buyMoves ? ", buying extra moves once a level" : ""));
    });
}

const std::vector<AutoPlay::ButtonRef>& AutoPlay::Buttons(Kind kind) {
    // Each kind by the paths its screens use, the first that is shown being pressed.
    static const std::vector<std::vector<ButtonRef>> table = [] {
        std::vector<std::vector<ButtonRef>> t(static_cast<size_t>(Kind::Count));
        auto set = [&](Kind k, std::vector<ButtonRef> refs) { t[static_cast<size_t>(k)] = std::move(refs); };
        set(Kind::Agreement, {{"UIUserAgreementPanel", "root/YesButton"}});
        set(Kind::GuestSignIn, {{"UIPreStory", "start/btnTapGuest"}});
        set(Kind::PreStorySkip, {{"UIPreStory", "btnSkip"}});
        set(Kind::StorySkip, {{"UIStoryPanel", "Dialog/SkipButton"}});
        set(Kind::TutorialClose, {{"UITutorialSimplePanel", "mask"}, {"UITutorialPanel", "mask"}});
        // What the home screen hands out on its way back from a level: rewards collected, a new booster
        // taken, the next chapter opened, the grand task's offer put aside.
        set(Kind::RewardCollect, {{"UIGrandRewardPanel", "Mask"},
                                  {"UINewPropPanel", "root/GainButton"},
                                  {"UIChapterUnlock", "UnlockButton"},
                                  {"UIGrandTaskStartPanel", "root/CloseButton"}});
        set(Kind::WinClose, {{"GameWinPanel", "root/Close"}, {"GameWinPanel", "CloseButton"}});
        set(Kind::FailBuy, {{"GameFailPanel", "root/ExtraMoves"}, {"GameFailPanel", "bg/PlayButton"}});
        set(Kind::FailClose, {{"GameFailPanel", "root/Close"}, {"GameFailPanel", "bg/CloseButton"}});
        set(Kind::QuitConfirm, {{"GameQuitPanel", "root/QuitButton"}});
        set(Kind::StartPlay,
            {{"GameStartPanel", "bg/PlayButton0"}, {"GameStartPanel", "bg/PlayButton5"},
             {"GameStartPanel", "bg/PlayButton9"}, {"GameStartPanel", "PlayButton"}});
        set(Kind::StartClose, {{"GameStartPanel", "root/Close"}, {"GameStartPanel", "bg/CloseButton"}});
        set(Kind::LobbyStart, {{"UILobby", "StartButton/root"}});
        set(Kind::LevelHome, {{"UILevelMenu", "HomeButton"},
                              {"UIGameLevel", "root/HomeButton"},
                              {"GameSettingView", "Buttons/container/HomeButton"}});
        set(Kind::SettingsOpen, {{"GameSettingView", "SettingButton"}});
        set(Kind::NetworkRetry, {{"UINetworkErrorPanel", "root/Button"}});
        return t;
    }();
    return table[static_cast<size_t>(kind)];
}

void AutoPlay::Look(Screen& screen) const {
    std::vector<Seen>& seen = screen.seen;
    seen.assign(static_cast<size_t>(Kind::Count), Seen{});
    // One walk gathers every candidate and the end panels shown; then the first tappable candidate of
    // each kind is kept.
    std::vector<std::vector<Engine::GameObject*>> found(static_cast<size_t>(Kind::Count));
    Engine::ForEachActiveObject([&](Engine::GameObject* go) {
        const std::string& name = go->Name();
        if (name == "GameWinPanel") screen.winShown = true;
        if (name == "GameFailPanel") screen.failShown = true;
        if (name == "GameQuitPanel") screen.quitShown = true;
        for (size_t k = 0; k < found.size(); ++k)
            for (const ButtonRef& ref : Buttons(static_cast<Kind>(k)))
                if (Matches(go, ref)) {
                    found[k].push_back(go);
                    break;
                }
        return true;
    });
    for (size_t k = 0; k < found.size(); ++k) {
        if (found[k].empty()) continue;
        seen[k].present = true;
        const Engine::TapTarget tap = Engine::FirstTappable(found[k]);
        seen[k].object = tap.object;
        seen[k].point = tap.point;
        seen[k].why = tap.why;
    }
}

void AutoPlay::Decide(const char* outcome) {
    if (m_decided) return;
    m_decided = true;
    ++levelsDecided;
    Engine::Log::Info("autoplay: level " + std::to_string(m_level) + " " + outcome);
    if (std::string(outcome) != "win") m_retryForm = true;
    if (levelsDecided >= options.levels) m_finished = true;
}

void AutoPlay::FollowLevel(const Screen& screen) {
    SessionInfo* session = SessionInfo::current.get();
    Match3::LevelRule* rule = LiveRule();
    if (rule && (session != m_session || rule != m_rule.Get())) {
        // A new level (or the same one started again).
        m_session = session;
        m_rule = rule;
        m_level = session->level();
        m_decided = m_bought = m_failShown = m_declined = false;
        m_homePressed = m_quitPressed = m_quitShown = m_retryForm = m_settingsOpened = false;
        m_taps = 0;
        m_restSince = -1;
        m_inLevel = true;
    }
    if (!m_inLevel) return;
    if (!m_decided && screen.winShown) Decide("win");
    const bool failShown = screen.failShown;
    if (m_failShown && !failShown && m_declined) Decide("lose");
    if (failShown && !m_failShown) m_declined = false;
    m_failShown = failShown;
    const bool quitShown = screen.quitShown;
    if (m_quitShown && !quitShown && m_quitPressed) Decide("quit");
    m_quitShown = quitShown;
    if (!rule) {
        // The level ended without a panel saying how (left straight from its home button, or given up
        // by the rule).
        m_inLevel = false;
        if (!m_decided) Decide(m_homePressed ? "quit" : "lose");
    }
}

void AutoPlay::Press(Engine::Vector2 point, const std::string& path) {
    Engine::Log::Info("autoplay: press " + path);
    presses.push_back(path);
    m_pressPoint = point;
    Engine::Input::SimulateMouseDown(point);
    m_releasePending = true;
    m_lastPress = Engine::Time::UnscaledTime();
    m_lastCandidate = nullptr;
}

std::optional<Kind> AutoPlay::Choose(const std::vector<Seen>& seen) {
    auto ready = [&](Kind k) { return seen[static_cast<size_t>(k)].object != nullptr; };
    auto present = [&](Kind k) { return seen[static_cast<size_t>(k)].present; };
    // A call the backend did not answer stops everything behind the network panel until its retry.
    if (ready(Kind::NetworkRetry)) return Kind::NetworkRetry;
    // The way to the first level of a new player.
    for (Kind k : {Kind::Agreement, Kind::GuestSignIn, Kind::PreStorySkip, Kind::StorySkip})
        if (ready(k)) return k;
    // A tutorial overlay darkens everything but what it explains; a tap on the dark part closes it.
    if (ready(Kind::TutorialClose)) return Kind::TutorialClose;
    if (ready(Kind::RewardCollect)) return Kind::RewardCollect;
    if (ready(Kind::WinClose)) return Kind::WinClose;
    if (present(Kind::FailClose) || present(Kind::FailBuy)) {
        // Buy once when asked and offered; a hidden offer leaves only the close.
        if (options.buyMoves && !m_bought && present(Kind::FailBuy))
            return ready(Kind::FailBuy) ? std::optional(Kind::FailBuy) : std::nullopt;
        return ready(Kind::FailClose) ? std::optional(Kind::FailClose) : std::nullopt;
    }
    if (m_homePressed && ready(Kind::QuitConfirm)) return Kind::QuitConfirm;
    if (present(Kind::StartClose) || present(Kind::StartPlay)) {
        // The retry form after a lost or abandoned level goes home; the start form plays.
        if (m_retryForm || m_finished || !present(Kind::StartPlay))
            return ready(Kind::StartClose) ? std::optional(Kind::StartClose) : std::nullopt;
        return ready(Kind::StartPlay) ? std::optional(Kind::StartPlay) : std::nullopt;
    }
    if (!m_finished && !LiveRule() && ready(Kind::LobbyStart)) return Kind::LobbyStart;
    // Leaving the level: its home button, found in the settings fold-out when the bars have none.
    if (WantsToLeave() && BoardResting()) {
        if (ready(Kind::LevelHome)) return Kind::LevelHome;
        if (!m_settingsOpened && ready(Kind::SettingsOpen)) return Kind::SettingsOpen;
    }
    return std::nullopt;
}

bool AutoPlay::WantsToLeave() const {
    return options.quitAfterTaps >= 0 && m_taps >= options.quitAfterTaps && !m_homePressed && !m_decided &&
           LiveRule();
}

bool AutoPlay::BoardResting() {
    SessionInfo* session = SessionInfo::current.get();
    Match3::LevelRule* rule = LiveRule();
    Match3::ControlAssistant* control = Match3::ControlAssistant::main.Get();
    using Mode = Match3::ControlAssistant::ControlMode;
    if (!rule || !control || !session->isPlaying || m_decided || m_homePressed ||
        control->GetMode() != Mode::Regular || !control->IsControl() ||
        rule->GetMode() != Match3::PlayingMode::Wait || rule->matching) {
        m_restSince = -1;
        return false;
    }
    // A player waits for the board to settle before the next move.
    const double now = Engine::Time::UnscaledTime();
    if (m_restSince < 0) m_restSince = now;
    return now - m_restSince >= kBoardRest;
}

bool AutoPlay::TapBoard() {
    if (WantsToLeave() || !BoardResting()) return false;
    Match3::Slot* slot = Match3::MovesFinder::BestTapSlot();
    Match3::ControlAssistant* control = Match3::ControlAssistant::main.Get();
    if (!slot || !control) return false;
    Engine::Camera* camera = control->controlCamera.Get();
    if (!camera) camera = Engine::Camera::Main();
    if (!camera) return false;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(slot->transform()->Position());
    const Engine::Vector2 point{screen.x, screen.y};
    const Engine::Vector2 size = Engine::Screen::Size();
    // Under a panel the tap would reach the panel, not the board: nothing is tapped then.
    if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y || InterfaceAt(point)) return false;
    ++m_taps;
    m_restSince = -1;
    Press(point, slot->gameObject()->Path());
    return true;
}

bool AutoPlay::TapThroughTutorialHole() {
    UIManager* ui = UIManager::Inst();
    if (!ui) return false;
    for (const char* path : {UITutorialPanel::Path, UITutorialSimplePanel::Path}) {
        BaseUI* panel = ui->GetUI(path);
        if (!panel || !panel->IsActive() || panel->IsCloseing() || !panel->gameObject()->ActiveInHierarchy())
            continue;
        auto* holes = panel->GetComponent<HoleCanvasGroup>();
        Engine::UI::RectTransform* plane = holes ? holes->CanvasPlane() : nullptr;
        if (!plane) continue;
        const bool level = dynamic_cast<UITutorialPanel*>(panel) != nullptr;
        if (level) {
            auto* level_panel = static_cast<UITutorialPanel*>(panel);
            // A row that waits for continue takes its mask, not the cells.
            if (level_panel->continueBtn && level_panel->continueBtn->Interactable()) return false;
        }
        std::optional<Engine::Vector2> at;
        if (!holes->cellPositions.empty())
            at = holes->cellPositions.front();
        else if (holes->_rect.width > 0 && holes->_rect.height > 0)
            at = Engine::Vector2{holes->_rect.x, holes->_rect.y};
        else if (holes->_circle.z > 0)
            at = Engine::Vector2{holes->_circle.x, holes->_circle.y};
        else if (holes->_ellipse.width > 0 && holes->_ellipse.height > 0)
            at = Engine::Vector2{holes->_ellipse.x, holes->_ellipse.y};
        if (!at) {
            // A level row without a hole waits for the guide to move on.
            if (level) return true;
            continue;
        }
        if (!level && m_holeTapped.Get() == panel && (*at - m_holeTappedAt).Magnitude() < 0.5f) return false;
        const Engine::Vector3 world = plane->TransformPoint({at->x, at->y, 0});
        const Engine::Vector2 point = Engine::UI::RectTransformUtility::WorldToScreenPoint(ui->UICamera.Get(), world);
        const Engine::Vector2 size = Engine::Screen::Size();
        if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y ||
            holes->IsRaycastLocationValid(point, ui->UICamera.Get()))
            continue;
        // A guided board cell is tapped at a player's pace, once the board waits for a move.
        if (level && LiveRule() && !BoardResting()) return true;
        const double now = Engine::Time::UnscaledTime();
        if (now - m_lastPress < kRepeatGap && m_lastPressed.Get() == panel->gameObject()) return true;
        if (!level) {
            m_holeTapped = panel;
            m_holeTappedAt = *at;
        }
        m_restSince = -1;
        Press(point, panel->gameObject()->Path() + "/hole");
        m_lastPressed = panel->gameObject();
        return true;
    }
    return false;
}

void AutoPlay::Finish() {
    Engine::Log::Info("autoplay: done after " + std::to_string(levelsDecided) + " level(s)");
    m_quitting = true;
    Engine::Application::Quit();
}

void AutoPlay::Update() {
    if (m_quitting) return;
    const double now = Engine::Time::UnscaledTime();
    if (m_lastPress < 0) m_lastPress = now;
    if (m_releasePending) {
        // The release a frame after the press, as from a hand.
        Engine::Input::SimulateMouseUp(m_pressPoint);
        m_releasePending = false;
        return;
    }
    Screen screen;
    Look(screen);
    FollowLevel(screen);
    const std::vector<Seen>& seen = screen.seen;
    if (now - m_lastPress >= kStallSeconds) {
        std::string shown;
        for (const Seen& candidate : seen)
            if (candidate.present && !candidate.why.empty()) shown += "; " + candidate.why;
        Engine::Log::Error("autoplay: nothing to press for " + std::to_string(static_cast<int>(kStallSeconds)) +
                           " s; giving up" + shown);
        m_quitting = true;
        Engine::Application::QuitFailed(kStallStatus);
        return;
    }
    if (now - m_lastPress < kPressGap) return;
    if (m_finished && seen[static_cast<size_t>(Kind::LobbyStart)].object && !LiveRule()) {
        Finish();
        return;
    }
    // The network panel stands above a guide overlay and takes every tap until its retry is pressed.
    const bool networkPanel = seen[static_cast<size_t>(Kind::NetworkRetry)].object != nullptr;
    if (!networkPanel && TapThroughTutorialHole()) return;
    const std::optional<Kind> kind = Choose(seen);
    if (!kind) {
        m_lastCandidate = nullptr;
        TapBoard();
        return;
    }
    const Seen& s = seen[static_cast<size_t>(*kind)];
    // What still moves (a panel flying in) is pressed once it stands still.
    const bool still = m_lastCandidate.Get() == s.object && (s.point - m_lastCandidatePoint).Magnitude() <= 2;
    m_lastCandidate = s.object;
    m_lastCandidatePoint = s.point;
    if (!still) return;
    if (s.object == m_lastPressed.Get() && now - m_lastPress < kRepeatGap) return;
    switch (*kind) {
    case Kind::FailBuy:
        m_bought = true;
        break;
    case Kind::FailClose:
    case Kind::QuitConfirm:
        // Declined or left: the start panel that follows is in its retry form (it may open before the
        // panel pressed here has finished closing).
        (*kind == Kind::FailClose ? m_declined : m_quitPressed) = true;
        m_retryForm = true;
        break;
    case Kind::LevelHome:
        m_homePressed = true;
        break;
    case Kind::SettingsOpen:
        m_settingsOpened = true;
        break;
    case Kind::StartClose:
    case Kind::LobbyStart:
        m_retryForm = false;
        break;
    default:
        break;
    }
    Press(s.point, s.object->Path());
    m_lastPressed = s.object;
}
