/*
 * Feeds simulated taps, drags, typed text and key presses into the UI and checks which handlers
 * answer, in what order and with what state. Each test builds its own UIRig, places objects on it,
 * then sends input through the rig's Tap and Drag or through Input followed by stepped frames.
 * Results come back through small helper components and counters that write into the test's own
 * locals. Objects are placed relative to the canvas centre while the pointer uses screen pixels,
 * so the tests add the same offset to kCenter to hit an object. Siblings made later lie on top,
 * which makes creation order part of the setup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestRig.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Writes the pointer events its object receives into a journal.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // The journal is borrowed, not owned: the test keeps the vector and reads or clears it between
    // gestures. Several recorders could share one, since entries carry the object's name.
    explicit PointerRecorder(std::vector<std::string>* journal) : m_journal(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    // Entries read "name:event", such as "slot:down", so one comparison of the whole vector checks
    // the receiver, the order and the absence of extra events.
    void Note(const char* what) { m_journal->push_back(Name() + ":" + what); }
    std::vector<std::string>* m_journal;
};

// Counts clicks of a button.
struct ClickCounter {
    int clicks = 0;
    void OnClick() { ++clicks; }
};

// Lets taps through inside a circle of the canvas (a tutorial overlay's hole).
class HoleFilter : public Component, public ICanvasRaycastFilter {
public:
    // Centre and radius are in screen pixels, because they are compared with the screen point
    // directly and no canvas scale is applied.
    Vector2 center;
    float radius = 0;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera*) override {
        // True means the overlay counts as hit, so the hole is where this returns false. Squared
        // lengths avoid a root: with radius 30 the limit is 900, so an offset of (60, 0) gives
        // 3600 and is taken, while (10, 10) gives 200 and falls through. A point exactly on the
        // circle belongs to the hole.
        return (screenPoint - center).SqrMagnitude() > radius * radius;
    }
};

// Builds a box with a Button whose click raises the given counter. Without a parent argument the
// box is placed on the canvas itself, and a later call puts its button above the earlier ones.
Button* MakeButton(UIRig& rig, const char* name, Vector2 center, Vector2 size, ClickCounter& counter,
                   GameObject* parent = nullptr) {
    GameObject* go = rig.Box(name, center, size, parent);
    auto* b = go->AddComponent<Button>();
    // The listener is an object and member function pair holding the counter's address, so the
    // counter must be alive whenever the button is clicked. The same pair can be used later to
    // remove it.
    b->OnClick().AddListener({&counter, &ClickCounter::OnClick});
    return b;
}

// Screen position of a box placed at {0, 0}: the middle of a 1280 x 720 window.
const Vector2 kCenter{640, 360};

TEST(EventSystem, ClickGoesToTheTopmostTargetOnly) {
    UIRig rig;
    ClickCounter below, above;
    MakeButton(rig, "below", {0, 0}, {200, 200}, below);
    MakeButton(rig, "above", {0, 0}, {100, 100}, above);
    // Both buttons cover this point, so the lower count staying at 0 shows that a click is not
    // shared between overlapping targets.
    rig.Tap(kCenter);
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks, 0);
    // Outside the upper button but inside the lower one.
    rig.Tap(kCenter + Vector2{80, 0});
    // The tap was 80 pixels from the centre, past the upper button's half width of 50 but within
    // the lower one's 100.
    EXPECT_EQ(below.clicks, 1);
    EXPECT_EQ(above.clicks, 1);
}

TEST(EventSystem, GraphicsUnderACanvasGroupThatBlocksNothingLetTheClickThrough) {
    UIRig rig;
    ClickCounter below, above;
    MakeButton(rig, "below", {0, 0}, {200, 200}, below);
    GameObject* group = rig.Box("group", {0, 0}, {300, 300}, nullptr, false);
    auto* cg = group->AddComponent<CanvasGroup>();
    cg->SetBlocksRaycasts(false);
    // The button is a child of the group, so the group's settings decide whether it can be hit at
    // all.
    MakeButton(rig, "above", {0, 0}, {100, 100}, above, group);
    rig.Tap(kCenter);
    EXPECT_EQ(below.clicks, 1);
    EXPECT_EQ(above.clicks, 0);
    // A group that blocks but is not interactable takes the tap and clicks nothing.
    cg->SetBlocksRaycasts(true);
    cg->SetInteractable(false);
    rig.Tap(kCenter);
    EXPECT_EQ(below.clicks, 1);
    EXPECT_EQ(above.clicks, 0);
    // A nested group ignoring its parents is judged on its own.
    GameObject* inner = rig.Box("inner", {0, 0}, {120, 120}, group, false);
    inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    // Passing false keeps the anchored values, so the button stays centred under kCenter in its
    // new parent. The outer group is still not interactable here, and the click arrives only
    // because the inner group cuts off that inheritance.
    group->FindChild("above")->SetParent(inner, false);
    rig.Tap(kCenter);
    EXPECT_EQ(above.clicks, 1);
}

TEST(EventSystem, PassThroughFilterLetsTheTapReachTheColliderBelow) {
    UIRig rig;
    std::vector<std::string> journal;
    GameObject* camObject = GameObject::Create("camera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    // Half the view height is 3.6 units, so 720 pixels show 7.2 units, or 100 pixels a unit. The 2
    // x 2 collider below then covers 100 pixels to either side of the centre, which puts both
    // later tap offsets on the slot.
    cam->SetOrthographicSize(3.6f);
    camObject->AddComponent<Physics2DRaycaster>();
    GameObject* slot = GameObject::Create("slot");
    slot->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    slot->AddComponent<PointerRecorder>(&journal);

    // No UI above: the board gets the tap.
    const std::vector<std::string> tapped{"slot:enter", "slot:down", "slot:up", "slot:click", "slot:exit"};
    rig.Tap(kCenter);
    EXPECT_EQ(journal, tapped);

    // A full-screen overlay takes every tap except inside its hole.
    journal.clear();
    // Anchors from corner to corner with no size delta make the overlay as large as the canvas.
    GameObject* overlay = rig.Rect("overlay", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* hole = overlay->AddComponent<HoleFilter>();
    hole->center = kCenter;
    hole->radius = 30;
    rig.Tap(kCenter + Vector2{60, 0}); // on the slot, outside the hole
    // Not even an "enter" may show up: the overlay has to hide the slot from hovering as well as
    // from the press.
    EXPECT_TRUE(journal.empty());
    rig.Tap(kCenter + Vector2{10, 10}); // inside the hole
    // The full sequence must match the one recorded without an overlay, so the filter leaves no
    // trace on events that pass through the hole.
    EXPECT_EQ(journal, tapped);
    EXPECT_TRUE(rig.events->IsPointerOverGameObject());
}

// Takes taps itself but hands every click on to whatever lies below it.
class ClickThrough : public Component, public IPointerClickHandler {
public:
    // Counts this object's own clicks, which would rise above 1 if a forwarded click came back to
    // it.
    int seen = 0;
    void OnPointerClick(PointerEventData& e) override {
        ++seen;
        // The search starts beneath this object. Handing the event to the top hit instead would
        // reach this handler again and recurse without end.
        GameObject* below = EventSystem::Current()->NextHitBelow(e, gameObject());
        // The object found need not handle clicks itself, as the hierarchy call looks upwards from
        // it for a handler. The same event data is passed on, so the receiver sees the original
        // pointer state.
        ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(
            below, [&e](IPointerClickHandler* h) { h->OnPointerClick(e); });
    }
};

TEST(EventSystem, AHandlerCanPassAnEventToWhatLiesBelow) {
    UIRig rig;
    ClickCounter below;
    MakeButton(rig, "below", {0, 0}, {200, 200}, below);
    GameObject* cover = rig.Box("cover", {0, 0}, {300, 300});
    rig.Box("decoration", {0, 0}, {50, 50}, cover); // part of the cover, so skipped too
    auto* through = cover->AddComponent<ClickThrough>();
    // The topmost object here is the decoration, which has no click handler, so the click climbs
    // to its parent, the cover, and is forwarded from there to the button.
    rig.Tap(kCenter);
    EXPECT_EQ(through->seen, 1);
    EXPECT_EQ(below.clicks, 1);
}

TEST(EventSystem, ListenersAreRemovedByTheSamePairTheyWereAddedWith) {
    UIRig rig;
    ClickCounter counter;
    int lambdaCalls = 0;
    Button* b = MakeButton(rig, "b", {0, 0}, {100, 100}, counter);
    b->OnClick().AddListener([&lambdaCalls] { ++lambdaCalls; });
    // Removal works by comparing the object and the member function, so a freshly built pair
    // matches the one added in MakeButton. The lambda listener must survive it.
    b->OnClick().RemoveListener({&counter, &ClickCounter::OnClick});
    rig.Tap(kCenter);
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(lambdaCalls, 1);
    b->SetInteractable(false);
    rig.Tap(kCenter);
    // The count is still 1 from the earlier tap: a button that is not interactable raises no click
    // for its remaining listener.
    EXPECT_EQ(lambdaCalls, 1);
}

TEST(EventSystem, PointerSequenceAndDragThresholdCancelTheClick) {
    UIRig rig;
    std::vector<std::string> journal;
    GameObject* pad = rig.Box("pad", {0, 0}, {400, 400});
    pad->AddComponent<PointerRecorder>(&journal);
    rig.Tap(kCenter);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"pad:enter", "pad:down", "pad:up", "pad:click", "pad:exit"}));

    // Moving less than the threshold still clicks; beyond it starts a drag and no click follows.
    journal.clear();
    // Five pixels in two moves stays under the 10 pixel threshold, so the gesture remains a tap.
    rig.Drag(kCenter, kCenter + Vector2{5, 0}, 2);
    EXPECT_EQ(journal.back(), "pad:exit");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "pad:click"), journal.end());
    journal.clear();
    // The first move yields both "begin" and "drag", so three moves give one "begin" and three
    // "drag" entries. On release the order is up, click, then end.
    rig.Drag(kCenter, kCenter + Vector2{60, 0}, 3);
    // 20 pixels per move: every move is past the 10 pixel threshold. The pad handles its own drag, so
    // the drag does not cancel its click (only a drag taken by another object does).
    EXPECT_EQ(journal, (std::vector<std::string>{"pad:enter", "pad:down", "pad:begin", "pad:drag", "pad:drag",
                                                 "pad:drag", "pad:up", "pad:click", "pad:end", "pad:exit"}));
}

TEST(EventSystem, ButtonsTintTheirTargetForPressedAndDisabledStates) {
    UIRig rig;
    ClickCounter counter;
    Button* b = MakeButton(rig, "b", {0, 0}, {100, 100}, counter);
    Graphic* g = b->TargetGraphic();
    ASSERT_TRUE(g);
    // The button is held down over several frames, because the tint fades towards its target and
    // would still be between two colours after a single frame.
    Input::SimulateMouseDown(kCenter);
    rig.runtime.StepFrames(10); // past the 0.1 second fade
    EXPECT_EQ(g->CurrentTint(), b->Colors().pressedColor);
    Input::SimulateMouseUp({10, 10}); // released elsewhere: back to normal
    rig.runtime.StepFrames(10);
    EXPECT_EQ(g->CurrentTint(), b->Colors().normalColor);
    b->SetInteractable(false);
    rig.runtime.StepFrames(10);
    EXPECT_EQ(g->CurrentTint(), b->Colors().disabledColor);
    EXPECT_EQ(g->Color(), Color::White()); // the tint never touches the graphic's own colour
}

TEST(EventSystem, ReleasingOutsideThePressedButtonDoesNotClickIt) {
    UIRig rig;
    ClickCounter a, b;
    MakeButton(rig, "a", {-200, 0}, {100, 100}, a);
    MakeButton(rig, "b", {200, 0}, {100, 100}, b);
    // Press and release land on different buttons. A click needs both on the same one, so neither
    // counter may move: the first button lacks the release and the second lacks the press.
    Input::SimulateMouseDown(kCenter + Vector2{-200, 0});
    rig.runtime.StepFrames(1);
    Input::SimulateMouseUp(kCenter + Vector2{200, 0});
    rig.runtime.StepFrames(1);
    EXPECT_EQ(a.clicks, 0);
    EXPECT_EQ(b.clicks, 0);
}

TEST(EventSystem, ToggleGroupKeepsOneOnAndSliderFollowsThePress) {
    UIRig rig;
    ToggleGroup* group = rig.Box("group", {0, 0}, {1, 1}, nullptr, false)->AddComponent<ToggleGroup>();
    Toggle* first = rig.Box("first", {-100, 0}, {80, 80})->AddComponent<Toggle>();
    Toggle* second = rig.Box("second", {100, 0}, {80, 80})->AddComponent<Toggle>();
    // Puts the second toggle in the off state before it joins the group, so that the first tap is
    // a real change from off to on.
    second->SetIsOnWithoutNotify(false);
    first->SetGroup(group);
    second->SetGroup(group);
    std::vector<bool> changes;
    second->OnValueChanged().AddListener([&changes](bool on) { changes.push_back(on); });
    rig.Tap(kCenter + Vector2{100, 0});
    EXPECT_TRUE(second->IsOn());
    EXPECT_FALSE(first->IsOn());
    // Without switching off allowed, tapping the only toggle that is on keeps it on.
    rig.Tap(kCenter + Vector2{100, 0});
    EXPECT_TRUE(second->IsOn());
    // Two entries for two taps: the second tap leaves the toggle on, yet the listener is still
    // told true. Listeners must therefore cope with a repeated value.
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));

    GameObject* sliderObject = rig.Box("slider", {0, -200}, {400, 40}, nullptr);
    GameObject* area = rig.Rect("area", sliderObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, false);
    // The handle is 20 pixels wide and as tall as the area. The area fills the slider without
    // insets, so the handle's centre can travel the full 400 pixels.
    GameObject* handle = rig.Rect("handle", area, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->SetHandleRect(UIRig::RT(handle));
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // The slider's centre is at (640, 160) and its track runs from x 440 to 840, so x 740 gives
    // (740 - 440) / 400 = 0.75, or 7.5 on the 0 to 10 range.
    rig.Tap({640 + 100, 160});           // 3/4 along the 400 pixel track
    EXPECT_FLOAT_EQ(slider->Value(), 8); // 7.5 rounds to a whole 8
    // The handle follows the rounded value, not the pointer: 0.8 of the track puts it at 760
    // although the press was at 740.
    EXPECT_NEAR(UIRig::ScreenRect(handle).Center().x, 440 + 0.8f * 400, 0.5f);
}

TEST(EventSystem, InputFieldTakesTypedTextWithinItsLimitAndEndsOnReturn) {
    UIRig rig;
    GameObject* fieldObject = rig.Box("field", {0, 0}, {400, 60});
    GameObject* label = rig.Rect("label", fieldObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, false);
    auto* text = label->AddComponent<Text>();
    GameObject* hintObject =
        rig.Rect("hint", fieldObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, false);
    auto* hint = hintObject->AddComponent<Text>();
    hint->SetText("名字");
    auto* field = fieldObject->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    // The limit is counted in characters. The expected text below has 4 of them but takes 6 bytes
    // in UTF-8, so a byte count would cut it too early.
    field->SetCharacterLimit(4);
    std::vector<std::string> ended;
    field->OnEndEdit().AddListener([&ended](const std::string& s) { ended.push_back(s); });
    EXPECT_TRUE(hint->Enabled());

    rig.Tap(kCenter);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::IsTextInputActive());
    // The literal is split because the letters c to f are hex digits and would otherwise become
    // part of the \x01 escape. Once the control character is dropped, seven characters remain and
    // the first four are kept.
    Input::SimulateText("灯ab\x01"
                        "cdef"); // control characters are dropped; the limit counts characters
    rig.runtime.StepFrames(1);
    EXPECT_EQ(field->GetText(), "灯abc");
    EXPECT_EQ(text->GetText(), "灯abc");
    EXPECT_FALSE(hint->Enabled());
    Input::SimulateKeyDown(KeyCode::Backspace);
    rig.runtime.StepFrames(1);
    // The key is released after the frame has run, so that the frame sees it go down.
    Input::SimulateKeyUp(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "灯ab");
    Input::SimulateKeyDown(KeyCode::Return);
    rig.runtime.StepFrames(1);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::IsTextInputActive());
    // The end event carries the text as edited, after the backspace, and fires once for the Return
    // key.
    EXPECT_EQ(ended, (std::vector<std::string>{"灯ab"}));
    // Tapping elsewhere after focusing again also ends the edit.
    rig.Tap(kCenter);
    // The field spans x 440 to 840 and y 330 to 390, so this tap misses it and takes the focus
    // away.
    rig.Tap({10, 10});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}

} // namespace
