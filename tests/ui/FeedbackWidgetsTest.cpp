/*
 * Drives small feedback widgets by calling their methods directly and reading back text,
 * visibility and logs. The red dot and the loading tip get a fixture that builds their objects by
 * hand; the overlay manager works on static state instead, so its test sets the reference count
 * before and after itself. Animated changes are checked after stepping the runtime, immediate ones
 * right after the call. The last two tests pin fixed answers for request headers and the user
 * layer.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/core/Log.h"
#include "src/app/Header.h"
#include "src/app/PayUserLayer.h"
#include "src/ui/RedDot.h"

namespace {

class RedDotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* go = Engine::UI::CreateUIObject("Dot");
        dot = go->AddComponent<RedDot>();
        text = Engine::UI::CreateUIObject("Num", go)->AddComponent<Engine::UI::Text>();
        text->SetText("old");
        dot->Text = text;
        // The key decides which change notices this dot accepts; the tests below send one for
        // another key and one for this key.
        dot->key = RedDot::RedDotEnum::Diary;
    }
    Engine::Runtime rt;
    RedDot* dot = nullptr;
    Engine::UI::Text* text = nullptr;
};

TEST_F(RedDotTest, CountsShowUpToNinetyNineAndHideAtZero) {
    // The order of the rows matters. A count of zero or less hides the dot without touching its
    // text, so the rows for 0 and -3 still expect the "99" left by the row before them. The last
    // row shows that a hidden dot comes back. num keeps the raw count throughout, even 250 or -3.
    const struct {
        int count;
        const char* text;
        bool visible;
    } cases[] = {{5, "5", true},   {100, "99+", true}, {250, "99+", true}, {99, "99", true},
                 {0, "99", false}, {-3, "99", false},  {1, "1", true}};
    for (const auto& c : cases) {
        dot->setCount(c.count);
        EXPECT_EQ(text->GetText(), c.text) << c.count;
        EXPECT_EQ(dot->gameObject()->ActiveSelf(), c.visible) << c.count;
        EXPECT_EQ(dot->num, c.count);
    }
}

TEST_F(RedDotTest, OnlyItsOwnKeyChangesIt) {
    dot->onNumChange(RedDot::RedDotEnum::Archives, 0, 7);
    EXPECT_EQ(text->GetText(), "old");
    EXPECT_EQ(dot->num, 0);
    dot->onNumChange(RedDot::RedDotEnum::Diary, 0, 7);
    EXPECT_EQ(text->GetText(), "7");
}

TEST(LoadingTipManagerTest, TheOverlayShowsWhileReferencesAreHeld) {
    Engine::Runtime rt;
    Engine::GameObject* parent = Engine::GameObject::Create("Layer");
    Engine::GameObject* busy = Engine::GameObject::Create("Busy", parent);
    Engine::GameObject::Create("Other", parent);
    // The count is static and outlives a Runtime, so it is set to zero here and again at the end
    // to keep tests independent of their order.
    LoadingTipManager::refCount = 0;
    LoadingTipManager::Initialize(busy, nullptr);
    EXPECT_FALSE(busy->ActiveSelf());
    LoadingTipManager::AddRef();
    LoadingTipManager::AddRef();
    EXPECT_TRUE(busy->ActiveSelf());
    // Busy was created before Other and so began at index 0. Index 1 of two means that showing it
    // moved it behind its sibling in the list, where it draws on top.
    EXPECT_EQ(busy->GetSiblingIndex(), 1);
    LoadingTipManager::ReleaseRef();
    EXPECT_TRUE(busy->ActiveSelf());
    LoadingTipManager::ReleaseRef();
    EXPECT_FALSE(busy->ActiveSelf());
    LoadingTipManager::ReleaseRef(); // extra: nothing, never below zero
    EXPECT_EQ(LoadingTipManager::refCount, 0);
    LoadingTipManager::AddRef();
    EXPECT_TRUE(busy->ActiveSelf());
    LoadingTipManager::refCount = 0;
}

class LoadingTipTest : public ::testing::Test {
protected:
    // The tip gets a parent of its own because PlayAnim hides the parent, not the tip. The child
    // objects are in place before Init runs, and the fixture assigns none of them to the tip's
    // fields.
    void SetUp() override {
        Engine::GameObject* parent = Engine::UI::CreateUIObject("Holder");
        Engine::GameObject* go = Engine::UI::CreateUIObject("Tip", parent);
        Engine::GameObject* load = Engine::UI::CreateUIObject("Loading", go);
        Engine::UI::CreateUIObject("LoadingImage", load)->AddComponent<Engine::UI::Image>();
        Engine::UI::CreateUIObject("LoadingText", go);
        tip = go->AddComponent<LoadingTip>();
        tip->Init();
    }
    Engine::Runtime rt;
    LoadingTip* tip = nullptr;
};

TEST_F(LoadingTipTest, ShowingWithoutThePictureOnlyShowsTheText) {
    ASSERT_NE(tip->loadingTextTrans.Get(), nullptr);
    EXPECT_FALSE(tip->loadingTextTrans->gameObject()->ActiveSelf()); // hidden when first found
    // Hidden by hand first, so the last check would notice if ShowLoading(false) turned the
    // picture on.
    tip->loadingTrans->gameObject()->SetActive(false);
    tip->ShowLoading(false);
    EXPECT_TRUE(tip->loadingTextTrans->gameObject()->ActiveSelf());
    EXPECT_FALSE(tip->loadingTrans->gameObject()->ActiveSelf());
}

TEST_F(LoadingTipTest, ThePicturePopsInAndOut) {
    UITest::ScopedContent content;
    tip->loadingImage = {UIRes::Load<Engine::Sprite>("Texture/Framework/icon_star")};
    tip->ShowLoading(true);
    EXPECT_EQ(tip->loadingTrans->LocalScale().x, 0.0f);
    EXPECT_EQ(tip->loading->Sprite(), tip->loadingImage[0]);
    EXPECT_FLOAT_EQ(tip->loading->GetRectTransform()->Size().x, 64.0f); // native size
    // 35 frames are about 0.58 s at 60 frames a second, enough for the scale to go from 0 to 1.
    rt.StepFrames(35);
    EXPECT_FLOAT_EQ(tip->loadingTrans->LocalScale().x, 1.0f);
    tip->HideLoading();
    EXPECT_FALSE(tip->loadingTextTrans->gameObject()->ActiveSelf());
    rt.StepFrames(35);
    EXPECT_FALSE(tip->loadingTrans->gameObject()->ActiveSelf());
}

TEST_F(LoadingTipTest, PlayingWithoutASkeletonIsContainedAndHidesTheHolder) {
    // The capture has to exist before PlayAnim, which writes all three messages during the call.
    Engine::LogCapture log;
    tip->PlayAnim("win");
    EXPECT_TRUE(
        log.Contains("LoadingTip PlayAnim() skeletonGraphic is null !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!"));
    EXPECT_TRUE(log.Contains("LoadingTip play Anim: win"));
    EXPECT_TRUE(log.Contains("LoadingTip Exception ::>>>win"));
    EXPECT_FALSE(tip->gameObject()->Parent()->ActiveSelf());
}

TEST(HeaderTest, RequestsWithoutHeadersGetAnEmptySet) {
    EXPECT_TRUE(Header::GetHeader().headers.empty());
    EXPECT_EQ(Header::GetHeader({{"a", "b"}}).headers.at("a"), "b");
}

TEST(PayUserLayerTest, EveryoneIsAFreeUser) {
    Engine::Runtime rt;
    PayUserLayer* layer = PayUserLayer::Inst();
    EXPECT_EQ(layer->GetLayerName(), "FreeUser");
    EXPECT_EQ(layer->GetLayerId(), -1);
    // -1 is also what GetLayerId returns, yet it does not count as membership, alone or in a list.
    EXPECT_FALSE(layer->IsInLayer(-1));
    EXPECT_FALSE(layer->IsInLayer(std::vector<int>{-1, 0, 1}));
}

} // namespace
