/*
 * Runs one character's task from bubble to check mark. RenderTask stores the task and shows the
 * bubble, a tap toggles the panel, and StartTask flies the stars and hands over to FinishPayment,
 * which starts the task through TaskMediator. ShowFinish later plays the check mark and frees the
 * character. Three flags guard these stages: _startTasking during payment, _playing from the end
 * of payment until the check mark is done, and _taskFinishing during the check mark. Taps and new
 * payments depend on them, so they must be set and cleared in that order.
 */
#include "src/lobby/NpcItem.h"
#include "src/lobby/PanelParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "src/app/ActionBus.h"
#include "src/lobby/LittleFlyingStar.h"
#include "src/lobby/TaskMediator.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(NpcItem)

using Tavrin::Scripts::Animation::AnimatorPlus;

namespace {

// Gives null when the root, the child or the component is missing, so callers need no separate
// checks.
template <class T> T* Find(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}

// A sprite by resource path; none, with an error line, when it is missing.
} // namespace

void NpcItem::Awake() {
    Engine::GameObject* root = gameObject();
    // The object's name is the key Start uses in the role table, so renaming the object changes
    // which role it shows.
    _npcName = root->Name();
    if (!taskBorder) taskBorder = Find<Engine::UI::Image>(root, "Bubble");
    if (!taskIconImage) taskIconImage = Find<Engine::UI::Image>(root, "Bubble/Icon");
    if (!openPanel) openPanel = root->FindChild("TaskPanel");
    if (!startTaskButton) startTaskButton = Find<Engine::UI::Button>(root, "TaskPanel/StarBtn");
    if (!titleText) titleText = Find<Engine::UI::Text>(root, "TaskPanel/Title");
    if (!numText) numText = Find<Engine::UI::Text>(root, "TaskPanel/StarBtn/Num");
    if (!figureImage) figureImage = Find<Engine::UI::Image>(root, "Figure");
    // A character without a "Figure" child uses the image on its own object.
    if (!figureImage) figureImage = root->GetComponent<Engine::UI::Image>();
    if (Engine::GameObject* check = root->FindChild("CheckItem")) {
        _checkItemImage = check->GetComponent<Engine::UI::Image>();
        _checkAnimator = check->GetComponent<AnimatorPlus>();
        if (auto* a = _checkAnimator.Get()) a->Init();
        check->SetActive(false);
    }
    if (auto* b = startTaskButton.Get()) b->OnClick().AddListener({this, &NpcItem::StartTask});
    if (auto* b = root->GetComponent<Engine::UI::Button>()) b->OnClick().AddListener({this, &NpcItem::OnTap});
    // A task may have been rendered before Awake ran; its bubble must then stay visible.
    if (!_task) {
        Show(Bubble(), false);
        Show(openPanel.Get(), false);
    }
}

void NpcItem::Start() {
    const Framework::Tables::TableRole* role = Table::Role.Get(_npcName);
    if (!role) Engine::Log::Error("role is null! " + _npcName);
    setRole(role);
}

// Destruction during a payment would otherwise leave clicks disabled, because FinishPayment would
// no longer run to release them.
void NpcItem::OnDestroy() {
    _curTaskPanelSeq.Kill();
    _paySeq.Kill();
    SetMask(false);
}

// Only a real change reaches the UI manager, so each disabling call is matched by one enabling
// call, even when OnDestroy follows FinishPayment.
void NpcItem::SetMask(bool on) {
    if (_maskOn == on) return;
    _maskOn = on;
    if (UIManager* ui = UIManager::Inst()) ui->DisableClick(on);
}

// A missing role or sprite leaves the current picture in place.
void NpcItem::setRole(const Framework::Tables::TableRole* role) {
    _role = role;
    auto* figure = figureImage.Get();
    if (!role || !figure) return;
    if (auto sprite = PanelParts::SpriteAt(FigureFolder + role->Id.value_or(""))) figure->SetSprite(std::move(sprite));
}

Engine::GameObject* NpcItem::Bubble() const {
    auto* bubble = taskBorder.Get();
    return bubble ? bubble->gameObject() : nullptr;
}

void NpcItem::Show(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void NpcItem::PlayPopIn(Engine::GameObject* target) {
    if (!target) return;
    if (auto* a = target->GetComponent<AnimatorPlus>()) a->Play(AnimPopIn, nullptr);
}

// Ignored while a paid task plays, so the character keeps its task until ShowFinish has ended. The
// comparison is by pointer: changed contents behind the same pointer are not drawn again. The
// pointer is kept, so the task must outlive its use here.
void NpcItem::RenderTask(const TaskBo* task) {
    if (_playing || task == _task) return;
    _task = task;
    if (!task) {
        if (auto* icon = taskIconImage.Get()) icon->gameObject()->SetActive(false);
        Show(Bubble(), false);
        Show(openPanel.Get(), false);
        return;
    }
    // A new task starts with the panel closed and only the bubble showing.
    Show(openPanel.Get(), false);
    const std::string iconPath = TaskIconFolder + task->Meta->Icon.value_or("");
    auto sprite = PanelParts::SpriteAt(iconPath);
    if (Engine::GameObject* panelIcon = openPanel ? openPanel->FindChild("Icon") : nullptr)
        if (auto* image = panelIcon->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
    if (auto* icon = taskIconImage.Get()) {
        icon->SetSprite(sprite);
        icon->gameObject()->SetActive(true);
    }
    if (auto* t = titleText.Get()) t->SetText(task->Meta->Title.value_or(""));
    if (auto* t = numText.Get()) t->SetText(std::to_string(task->Meta->Cost));
    Show(Bubble(), true);
    PlayPopIn(Bubble());
    _taskFinishing = false;
}

void NpcItem::OnTap() {
    if (_taskFinishing || !_task) return;
    // While the paid task runs (payment, story, completion) a tap must not open a second payment.
    if (_startTasking || _playing) return;
    // The listener fires once. It is moved out and cleared before the call, so it may set a new
    // listener without that one being wiped.
    if (_listener) {
        auto listener = std::move(_listener);
        _listener = nullptr;
        listener();
    }
    ShowTaskPanel(!_openingPanel);
}

// Opening shows the panel, waits PanelOpenSeconds and then closes it again; closing by hand is
// immediate. Killing the old sequence first stops an earlier timer from closing a newly opened
// panel.
void NpcItem::ShowTaskPanel(bool show) {
    _curTaskPanelSeq.Kill();
    Engine::GameObject* panel = openPanel.Get();
    if (!show) {
        _openingPanel = false;
        Show(Bubble(), true);
        PlayPopIn(Bubble());
        Show(panel, false);
        return;
    }
    SoundPlay::PlaySFX(PanelSound);
    _openingPanel = true;
    // The open panel stands in front of the other characters.
    transform()->SetAsLastSibling();
    Engine::Handle<NpcItem> self(this);
    _curTaskPanelSeq = Engine::Tween::NewSequence();
    _curTaskPanelSeq.SetLink(gameObject());
    _curTaskPanelSeq.AppendCallback([self] {
        NpcItem* me = self.Get();
        if (!me) return;
        me->Show(me->Bubble(), false);
        me->Show(me->openPanel.Get(), true);
        me->PlayPopIn(me->openPanel.Get());
    });
    _curTaskPanelSeq.AppendInterval(PanelOpenSeconds);
    _curTaskPanelSeq.AppendCallback([self] {
        NpcItem* me = self.Get();
        // Once payment has begun the panel stays open, since the stars are flying to it; the same
        // check is repeated when the closing animation ends.
        if (!me || me->_startTasking) return;
        Engine::GameObject* p = me->openPanel.Get();
        // Runs after the pop-out animation, or directly when the panel has no animator.
        auto close = [self] {
            NpcItem* it = self.Get();
            if (!it || it->_startTasking) return;
            it->Show(it->openPanel.Get(), false);
            it->Show(it->Bubble(), true);
            Engine::GameObject* bubble = it->Bubble();
            AnimatorPlus* a = bubble ? bubble->GetComponent<AnimatorPlus>() : nullptr;
            if (!a) {
                it->_openingPanel = false;
                return;
            }
            // _openingPanel stays true until the bubble is back, so a tap before then counts as
            // closing, not as opening again.
            a->Play(AnimPopIn, [self] {
                if (NpcItem* again = self.Get()) again->_openingPanel = false;
            });
        };
        AnimatorPlus* a = p ? p->GetComponent<AnimatorPlus>() : nullptr;
        if (a)
            a->Play(AnimPopOut, close);
        else
            close();
    });
}

// Checks the price, blocks clicks and sends one star per unit of cost. The player's stars are not
// changed here directly: each departing star sends an "UpdateStar" of -1.
void NpcItem::StartTask() {
    if (!_task || _startTasking || _playing) return;
    UserLogic* user = UserLogic::Inst();
    UIManager* ui = UIManager::Inst();
    const int stars = user ? user->User.Stars() : 0;
    const int cost = _task->Meta->Cost;
    if (stars < cost) {
        // The panel receives the shortfall: with 2 stars and a cost of 5 it is given 3.
        if (ui) ui->ShowUI(GainStarPanelPath, false, UIArgs{std::any(cost - stars)});
        return;
    }
    SetMask(true);
    _startTasking = true;
    // Stops the panel's closing timer, so the panel remains as the stars' destination.
    _curTaskPanelSeq.Kill();
    // Without the panel's star the flight ends at the character itself.
    Engine::Vector3 target = transform()->Position();
    if (Engine::GameObject* star = openPanel ? openPanel->FindChild("StarBtn/Star") : nullptr)
        target = star->transform()->Position();
    Engine::UI::RectTransform* from = GameRuntimeGlobal::TopStarRectTransform.Get();
    Engine::UI::RectTransform* layer = ui ? ui->GetTipLayer() : nullptr;
    _paySeq = Engine::Tween::NewSequence();
    _paySeq.SetLink(gameObject());
    for (int i = 0; i < cost; ++i) {
        // Departures are spread over 0.3 s whatever the cost: a cost of 3 gives delays of 0, 0.1
        // and 0.2 s. A cost of zero skips the loop, so nothing is divided by zero.
        const float delay = 0.3f / static_cast<float>(cost) * static_cast<float>(i);
        Engine::GameObject* go =
            Engine::InstantiateTemplate(LittleFlyingStar::Path, layer ? layer->gameObject() : nullptr);
        LittleFlyingStar* star = go ? go->GetComponent<LittleFlyingStar>() : nullptr;
        Engine::Sequence flight = Engine::Tween::NewSequence();
        if (star) {
            go->transform()->SetLocalScale({1, 1, 1});
            if (from) go->transform()->SetPosition(from->transform()->Position());
            star->DoFly(flight, target, delay);
        } else {
            // Without the star's template the counter still counts the payment down.
            if (go) Engine::Object::Destroy(go);
            Engine::Log::Error("no flying star at " + std::string(LittleFlyingStar::Path));
            flight.AppendInterval(delay);
            flight.AppendCallback([] { ActionBus::Inst()->Send("UpdateStar", -1); });
        }
        // Every flight is inserted at time zero, so they overlap and only their own delays stagger
        // them.
        _paySeq.Insert(0, flight);
    }
    // Added after the longest flight. With a cost of 3 and 1 s flights, the last star ends at 0.2
    // + 1 + 0.3 = 1.5 s and FinishPayment runs at 1.6 s.
    _paySeq.AppendInterval(0.1f);
    Engine::Handle<NpcItem> self(this);
    _paySeq.AppendCallback([self] {
        if (NpcItem* me = self.Get()) me->FinishPayment();
    });
}

// Moves from payment to playing without a gap: clicks are released only after _playing is set, so
// a tap cannot start a second payment.
void NpcItem::FinishPayment() {
    _startTasking = false;
    ShowTaskPanel(false);
    // Closing the panel brings the bubble back, so it has to be hidden after that call.
    Show(Bubble(), false);
    // Copied to a local before the task is started, so the call does not read the member again.
    const TaskBo* task = _task;
    _playing = true;
    SetMask(false);
    if (task && TaskMediator::Inst()) TaskMediator::Inst()->StartTask(*task);
}

// Appends the check mark to the caller's sequence. The flag and the sound take effect at once,
// while the visible steps wait until the sequence reaches them.
void NpcItem::ShowFinish(Engine::Sequence& sequence) {
    _taskFinishing = true;
    SoundPlay::PlaySFX(FinishSound);
    Engine::Log::Info("show task finished! " + std::to_string(_task ? _task->Meta->Id : 0));
    Engine::Handle<NpcItem> self(this);
    sequence.AppendCallback([self] {
        NpcItem* me = self.Get();
        if (!me) return;
        me->Show(me->Bubble(), false);
        if (auto* check = me->_checkItemImage.Get()) check->gameObject()->SetActive(true);
    });
    if (auto* a = _checkAnimator.Get()) a->PlayIn(sequence, FinishState);
    sequence.AppendInterval(0.3f);
    sequence.AppendCallback([self] {
        NpcItem* me = self.Get();
        if (!me) return;
        // From here RenderTask accepts the next task and taps work again; clearing this earlier
        // would let a new bubble appear under the check mark.
        me->_playing = false;
        me->_taskFinishing = false;
        me->Show(me->Bubble(), false);
        if (auto* check = me->_checkItemImage.Get()) {
            check->gameObject()->SetActive(false);
            // The scale is put back to 1 so the next check mark starts from full size.
            check->transform()->SetLocalScale({1, 1, 1});
        }
    });
}
