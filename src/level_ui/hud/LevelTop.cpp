/*
 * Drives the level's top bar from the current session. Init binds the child nodes, places the star
 * markers, subscribes to the event bus and builds the goal counters; after that, move and score
 * events make the handlers read the session again and redraw. In the bonus phase the counters give
 * way to a coin count, and each step can send a coin flying to its icon. Clear undoes the
 * subscriptions and the display changes, and has to run before the next Init because Bind takes
 * the background's current position as its resting place.
 */
#include "src/level_ui/hud/LevelTop.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Rect.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/EventManager.h"
#include "engine/core/Quaternion.h"
#include "src/boosters/goals/CollectionFlight.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/level_ui/panels/GameQuitPanel.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelRule.h"
#include "src/ui/SoundPlay.h"
#include "src/rules/SessionInfo.h"
#include "src/ui/CurvePathTween.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(LevelTop)

LevelTop::StarBarView LevelTop::StarBar(int s, int f1, int f2, int f3) {
    StarBarView view;
    // Full from the third star score; this also keeps a third score of 0 or less from being divided by.
    view.fill = s >= f3 ? 1.0f : static_cast<float>(static_cast<double>(s) / static_cast<double>(f3));
    // A negative score against a positive third star score would give a fraction below 0, so the
    // bar stops at empty.
    if (view.fill < 0.0f) view.fill = 0.0f;
    view.star1Reached = s >= f1;
    view.star2Reached = s >= f2;
    view.star3Reached = s >= f3;
    return view;
}

std::optional<float> LevelTop::StarMarkerX(int starScore, int thirdStarScore, float width) {
    if (thirdStarScore <= 0) {
        Engine::Log::Error("LevelTop: the third star score " + std::to_string(thirdStarScore) +
                           " is not above 0; the star markers stay where the template put them");
        return std::nullopt;
    }
    // The division is done in double, as two ints would truncate to 0: a star score of 300 out of
    // 1200 on a bar 400 wide gives x = 100.
    return static_cast<float>(static_cast<double>(starScore) / thirdStarScore * width);
}

LevelTop::GoalLayout LevelTop::LayoutFor(int n) {
    if (n == 2) return {50.0f, false, 1.2f};
    if (n == 3) return {25.0f, false, 1.2f};
    if (n >= 4) return {0.0f, false, 1.0f};
    // Takes a single counter, and also the case of none.
    return {0.0f, true, 1.2f};
}

void LevelTop::MovesTracker::Show(int moves) {
    // Counts below 9 match neither branch and leave the shift as it is: 10, 9, 8 gives offsets 0,
    // 20, 20, and a later rise to 12 brings it back to 0.
    if (moves >= 10)
        m_shifted = false;
    else if (moves == 9)
        m_shifted = true;
    // Has to be worked out before m_lastMove is overwritten. The flag lasts for one call: showing
    // 5 a second time compares 5 with 5 and clears it.
    m_enteredLastFive = m_lastMove == 6 && moves == 5;
    m_lastMove = moves;
}

// The default last move of -1 cannot equal 6, so the first count after a reset is not taken for a
// step into the last five.
void LevelTop::MovesTracker::Reset() {
    *this = MovesTracker{};
}

void LevelTop::Bind() {
    Engine::Transform* root = transform();
    if (Engine::Transform* bg = root->Find("content/moves_bg")) {
        moveBg = bg;
        // ShowMoves adds its offset to this stored position, not to the current one, so repeated
        // calls do not push the background further. Binding while it is shifted would store the
        // shifted place as the origin.
        m_moveBgOrigin = bg->LocalPosition();
    }
    if (Engine::Transform* t = root->Find("content/moves_bg/moveCount")) moveCount = t->GetComponent<Engine::UI::Text>();
    if (Engine::Transform* t = root->Find("content/LevelText")) levelText = t->GetComponent<Engine::UI::Text>();
    if (Engine::Transform* t = root->Find("content/ScoreText")) scoreText = t->GetComponent<Engine::UI::Text>();
    if (Engine::Transform* t = root->Find("content/progress")) progress = t->GetComponent<Engine::UI::Image>();
    if (Engine::Transform* t = root->Find("content/progressBG")) progressBG = t->GetComponent<Engine::UI::RectTransform>();
    if (Engine::Transform* t = root->Find("content/progress/star1")) star1 = t->GetComponent<Engine::UI::RectTransform>();
    if (Engine::Transform* t = root->Find("content/progress/star2")) star2 = t->GetComponent<Engine::UI::RectTransform>();
    if (Engine::Transform* t = root->Find("content/progress/star1/star11")) star11 = t->gameObject();
    if (Engine::Transform* t = root->Find("content/progress/star2/star22")) star22 = t->gameObject();
    if (Engine::Transform* t = root->Find("content/progress/star3/star33")) star33 = t->gameObject();
    if (Engine::Transform* t = root->Find("RocketDirection")) rocketBtn = t->GetComponent<Engine::UI::Button>();
    if (Engine::Transform* t = root->Find("bg/Last5MovesTip")) Last5MovesTip = t;
    if (Engine::Transform* bonus = root->Find("content/LevelBonus")) {
        LevelBonus = bonus->gameObject();
        if (Engine::Transform* t = bonus->Find("Count")) BonusCoinCount = t->GetComponent<Engine::UI::Text>();
        if (Engine::Transform* t = bonus->Find("Coin")) bonusTarget = t;
    }
    if (Engine::Transform* goals = root->Find("content/goal_bg/goals")) {
        GoalContainer = goals;
        verticalLayout = goals->GetComponent<Engine::UI::VerticalLayoutGroup>();
    }
}

void LevelTop::PlaceStars(int f1, int f2, int f3) {
    Engine::UI::RectTransform* bg = progressBG.Get();
    if (!bg) return;
    const float width = bg->GetRect().width;
    const std::optional<float> x1 = StarMarkerX(f1, f3, width);
    // An unusable third star score ends the method here. The second marker divides by the same
    // score, so its result can be dereferenced below without another check.
    if (!x1) return;
    if (Engine::UI::RectTransform* s = star1.Get()) s->SetAnchoredPosition({*x1, 2.0f});
    if (Engine::UI::RectTransform* s = star2.Get()) s->SetAnchoredPosition({*StarMarkerX(f2, f3, width), 2.0f});
}

void LevelTop::ShowMoves(int moves) {
    m_moves.Show(moves);
    if (Engine::UI::Text* text = moveCount.Get()) text->SetText(std::to_string(moves));
    if (Engine::Transform* bg = moveBg.Get())
        bg->SetLocalPosition(m_moveBgOrigin + Engine::Vector3{m_moves.Offset(), 0, 0});
}

void LevelTop::ShowScore(int s, int f1, int f2, int f3) {
    const StarBarView view = StarBar(s, f1, f2, f3);
    if (Engine::UI::Image* bar = progress.Get()) bar->SetFillAmount(view.fill);
    // Reaching a star switches its node off, and nothing here switches it on again, so a lower
    // score later does not take the star back; Clear does that.
    if (Engine::GameObject* o = star11.Get(); o && view.star1Reached) o->SetActive(false);
    if (Engine::GameObject* o = star22.Get(); o && view.star2Reached) o->SetActive(false);
    if (Engine::GameObject* o = star33.Get(); o && view.star3Reached) o->SetActive(false);
    // A hidden score label is not written, so it keeps its old text until a score arrives while it
    // is showing.
    if (Engine::UI::Text* text = scoreText.Get(); text && text->gameObject()->ActiveInHierarchy())
        text->SetText("Score:" + std::to_string(s));
}

void LevelTop::Clear() {
    // The flag makes a repeated Clear harmless to the bus, which matters because OnDestroy calls
    // Clear as well.
    if (m_subscribed) {
        m_subscribed = false;
        EventManager::Unsubscribe(EventManagerType::MoveCountChange, this, &LevelTop::MoveCountChange);
        EventManager::Unsubscribe(EventManagerType::ScoreChange, this, &LevelTop::ScoreChange);
        EventManager::Unsubscribe(EventManagerType::LevelBonus, this, &LevelTop::showLevelBonus);
        EventManager::Unsubscribe(EventManagerType::LevelBonusStep, this, &LevelTop::bonusStep);
    }
    if (Engine::GameObject* bonus = LevelBonus.Get()) bonus->SetActive(false);
    if (Engine::Transform* tip = Last5MovesTip.Get()) tip->SetLocalPosition(_oldLastMovesTipPostion);
    m_moves.Reset();
    // Bind sets the handle and the origin together, so a bound background has a stored place to
    // return to.
    if (Engine::Transform* bg = moveBg.Get()) bg->SetLocalPosition(m_moveBgOrigin);
    if (Engine::UI::Image* bar = progress.Get()) bar->SetFillAmount(0.0f);
    if (Engine::UI::Text* text = scoreText.Get(); text && text->gameObject()->ActiveInHierarchy())
        text->SetText("Score:0");
    for (Engine::GameObject* o : {star11.Get(), star22.Get(), star33.Get()})
        if (o) o->SetActive(true);
    ClearGoals();
}

bool LevelTop::QuitAllowed(Match3::PlayingMode mode, bool allGoalsComplete) {
    // The quit panel's own guard: the bar asks for the panel only where the panel would let go.
    return GameQuitPanel::CanQuit(mode, allGoalsComplete);
}

bool LevelTop::GotoLabby() {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (!session) return false;
    Match3::LevelRule* rule = session->rule.Get();
    // Without a rule there is no mode to judge by, so the request is refused just as it is for a
    // mode the quit panel would not accept.
    if (!rule || !QuitAllowed(rule->GetMode(), session->IsCompleteTarget())) return false;
    UIManager* ui = UIManager::Inst();
    if (!ui) return false;
    ui->ShowUI(QuitPanelPath, true);
    return true;
}

void LevelTop::GenerateGoals() {
    // Runs before the session check, so counters of an earlier level go even when there is no
    // level to show.
    ClearGoals();
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (!session) return;
    std::vector<Engine::Transform*> placed;
    for (Match3::ILevelGoal* goal : session->goals) {
        if (!goal) continue;
        for (Match3::TargetCounter* counter : goal->GetCurrentCounters(session, true)) {
            if (!counter) continue;
            // Subscribing comes before Control, so the first values the goal gives out find their
            // counters listening.
            goal->SubsribeToUpdate(counter);
            placed.push_back(counter->transform());
        }
        goal->Control();
    }
    // Placed once after the loop over the goals, because padding and scale depend on the total
    // across them: two goals with two counters each use the layout for four.
    PlaceCounters(placed);
}

void LevelTop::PlaceCounters(const std::vector<Engine::Transform*>& counters) {
    Engine::Transform* container = GoalContainer.Get();
    if (!container) return;
    for (Engine::Transform* counter : counters)
        if (counter) counter->SetParent(container, false);
    const GoalLayout layout = LayoutFor(static_cast<int>(counters.size()));
    if (Engine::UI::VerticalLayoutGroup* group = verticalLayout.Get()) {
        // The padding is read, changed and written back, so the left and right values stay as the
        // template has them.
        Engine::RectOffset padding = group->Padding();
        padding.top = padding.bottom = static_cast<int>(layout.paddingTopBottom);
        group->SetPadding(padding);
        if (layout.zeroSpacing) group->SetSpacing(0.0f);
    }
    for (Engine::Transform* counter : counters)
        if (counter) counter->SetLocalScale({layout.scale, layout.scale, 1.0f});
}

void LevelTop::ClearGoals() {
    Engine::Transform* container = GoalContainer.Get();
    if (!container) return;
    // The children are gathered before the first Destroy, so the walk by index does not depend on
    // when a destroyed child leaves the container.
    std::vector<Engine::GameObject*> children;
    for (int i = 0; i < container->ChildCount(); ++i) children.push_back(container->GetChild(i)->gameObject());
    for (Engine::GameObject* child : children) Engine::Object::Destroy(child);
}

void LevelTop::Init() {
    Bind();
    if (Engine::UI::Button* b = rocketBtn.Get()) {
        // Init runs again for each level on the same bar; a second listener would turn the rocket
        // two steps for one press.
        if (!m_rocketBound) b->OnClick().AddListener({this, &LevelTop::OnRocketClick});
        m_rocketBound = true;
        b->gameObject()->SetActive(false);
    }
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (session) {
        const Match3::LevelDesign& d = session->design();
        // Needs the bar background from Bind, since the markers are placed as shares of its width.
        PlaceStars(d.firstStarScore, d.secondStarScore, d.thirdStarScore);
    }
    if (!m_subscribed) {
        m_subscribed = true;
        EventManager::Subscribe(EventManagerType::MoveCountChange, this, &LevelTop::MoveCountChange);
        EventManager::Subscribe(EventManagerType::ScoreChange, this, &LevelTop::ScoreChange);
        EventManager::Subscribe(EventManagerType::LevelBonus, this, &LevelTop::showLevelBonus);
        EventManager::Subscribe(EventManagerType::LevelBonusStep, this, &LevelTop::bonusStep);
    }
    GenerateGoals();
    if (Engine::Transform* tip = Last5MovesTip.Get()) {
        tip->gameObject()->SetActive(false);
        // Clear puts the tip back at this place, so it is saved on each Init, after Bind has found
        // the node.
        _oldLastMovesTipPostion = tip->LocalPosition();
    }
    // Without a session the bar is still bound and subscribed, but the moves and level labels keep
    // their text.
    if (!session) return;
    // Written straight to the label and not through ShowMoves, so the tracker sees its first count
    // with the first move event.
    if (Engine::UI::Text* text = moveCount.Get()) text->SetText(std::to_string(session->design().movesCount));
    if (Engine::UI::Text* text = levelText.Get()) text->SetText(std::to_string(session->level()));
}

void LevelTop::MoveCountChange(const std::any&) {
    // The event's payload is ignored; the session holds the count, and an event arriving without a
    // session changes nothing.
    if (Match3::SessionInfo* session = Match3::SessionInfo::current.get()) ShowMoves(session->GetMovesCount());
}

void LevelTop::ScoreChange(const std::any&) {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (!session) return;
    const Match3::LevelDesign& d = session->design();
    ShowScore(session->GetScore(), d.firstStarScore, d.secondStarScore, d.thirdStarScore);
}

float LevelTop::RocketAngle(int direction) {
    switch (direction) {
    case 1: return -58.0f;
    case 2: return -152.0f;
    default: return 0.0f;
    }
}

void LevelTop::OnRocketClick() {
    Match3::LevelHelper* helper = Match3::LevelHelper::Inst();
    // Direction 2 wraps to 0. The angle below is set outright and not added to the old one, so the
    // button cannot drift from the stored direction.
    helper->rocketDirection = (helper->rocketDirection + 1) % 3;
    if (Engine::UI::Button* b = rocketBtn.Get())
        b->transform()->SetLocalEulerAngles({0, 0, RocketAngle(helper->rocketDirection)});
}

void LevelTop::showLevelBonus(const std::any&) {
    ClearGoals();
    if (Engine::GameObject* bonus = LevelBonus.Get()) bonus->SetActive(true);
    if (Engine::UI::Text* text = moveCount.Get()) text->gameObject()->SetActive(true);
    if (Engine::UI::Text* text = BonusCoinCount.Get())
        text->SetText(std::to_string(Match3::LevelHelper::Inst()->LevelClearReward));
}

void LevelTop::bonusStep(const std::any& from) {
    // A failed sound is swallowed so that the count and the coin still follow.
    try {
        SoundPlay::PlaySFX(std::string("collectCoin"));
    } catch (const std::exception&) {
        // No sound player (tools, tests).
    }
    // The number changes at once, before the coin lands.
    if (Engine::UI::Text* text = BonusCoinCount.Get())
        text->SetText(std::to_string(Match3::LevelHelper::Inst()->LevelClearReward));
    bonusStepFly(from);
}

void LevelTop::bonusStepFly(const std::any& from) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a payload
    // that is not a GameObject pointer, or holds a null one, just flies no coin.
    const auto* object = std::any_cast<Engine::GameObject*>(&from);
    if (object && *object) FlyCoin((*object)->transform()->Position());
}

Engine::GameObject* LevelTop::FlyCoin(Engine::Vector3 startPos) {
    Engine::Transform* target = bonusTarget.Get();
    // Checked before loading, so no coin is taken from the loader when it has nowhere to fly.
    if (!target) return nullptr;
    Engine::GameObject* coin = UIRes::LoadObject(SpinCoinPath);
    if (!coin) {
        Engine::Log::Error(std::string("LevelTop: no coin template ") + SpinCoinPath);
        return nullptr;
    }
    Engine::Transform* t = coin->transform();
    t->SetParent(transform(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(Engine::Quaternion::Identity());
    // The world position is set after parenting, scale and rotation, so joining the bar cannot
    // move the coin off its start point.
    t->SetPosition(Match3::CollectionFlight::toUIPoint(startPos));
    coin->SetActive(true);
    Engine::Transform* root = t->Find("root");
    auto* flight = root ? root->GetComponent<Tavrin::Scripts::Animation::UGUICurvePathTween>() : nullptr;
    // The landing callback holds a handle and not the raw pointer: if the coin is destroyed during
    // the flight, landing finds nothing and does nothing.
    Engine::Handle<Engine::GameObject> copy(coin);
    const auto land = [copy] {
        if (Engine::GameObject* live = copy.Get()) {
            // The inner node is centred again before the coin is handed back, so a reused copy
            // does not start from where the last flight ended.
            if (Engine::Transform* inner = live->transform()->Find("root")) inner->SetLocalPosition({0, 0, 0});
            // A coin the loader does not take back is destroyed, so it does not stay on the bar.
            if (!UIRes::Recycle(live)) Engine::Object::Destroy(live);
        }
    };
    if (!flight) {
        Engine::Log::Error(std::string("LevelTop: the coin template has no flight on \"root\": ") + SpinCoinPath);
        // Called directly, as no flight will do it: the loaded coin is recycled or destroyed
        // before null is returned.
        land();
        return nullptr;
    }
    flight->duration = kCoinFlightSeconds;
    flight->speedType = Tavrin::Scripts::Animation::UGUICurvePathTween::SppeedType::Duration;
    flight->OnComplete = land;
    // The target's position is read once at launch, and just its x and y are passed on; the coin
    // does not follow an icon that moves later.
    const Engine::Vector3 to = target->Position();
    flight->Play({to.x, to.y});
    return coin;
}
