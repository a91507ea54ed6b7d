#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/ui/SimpleItem.h"
#include "src/ui/SpriteComponents.h"

namespace {

using Tavrin::Scripts::Common::SimpleItem;

TEST(SetSpriteColorTest, TintsByDisplayColourKeepingAlphaWhenAsked) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Piece");
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    renderer->SetColor({1, 1, 1, 0.5f});
    auto* setter = go->AddComponent<SetSpriteColor>();
    setter->SetColor(ItemColor::Red, false);
    EXPECT_EQ(renderer->Color(), (Engine::Color{0.85f, 0.11f, 0, 0.5f}));
    setter->SetColor(ItemColor::Red);
    EXPECT_EQ(renderer->Color(), (Engine::Color{0.85f, 0.11f, 0, 1}));
    for (ItemColor other :
         {ItemColor::Unknown, ItemColor::Uncolored, ItemColor::Universal, static_cast<ItemColor>(7)}) {
        setter->SetColor(other);
        EXPECT_EQ(renderer->Color(), Engine::Color::White());
    }
}

TEST(SetSpriteColorTest, EveryTargetTakesTheColour) {
    Engine::Runtime rt;
    const SetSpriteColor::Target targets[] = {SetSpriteColor::Target::Image, SetSpriteColor::Target::Text,
                                              SetSpriteColor::Target::ParticleSystem,
                                              SetSpriteColor::Target::TrailRenderer};
    for (SetSpriteColor::Target target : targets) {
        Engine::GameObject* go = Engine::UI::CreateUIObject("Part");
        go->AddComponent<Engine::UI::Image>();
        auto* text = Engine::UI::CreateUIObject("T")->AddComponent<Engine::UI::Text>();
        (void)text;
        if (target == SetSpriteColor::Target::Text) {
            go = Engine::UI::CreateUIObject("TextPart");
            go->AddComponent<Engine::UI::Text>();
        }
        if (target == SetSpriteColor::Target::ParticleSystem) go->AddComponent<Engine::ParticleSystem>();
        auto* trail = target == SetSpriteColor::Target::TrailRenderer
                          ? go->AddComponent<Engine::TrailRenderer>()
                          : nullptr;
        auto* setter = go->AddComponent<SetSpriteColor>();
        setter->target = target;
        setter->SetColor(ItemColor::Blue);
        EXPECT_EQ(setter->color(), RealColors::Get(ItemColor::Blue)) << static_cast<int>(target);
        if (trail) {
            EXPECT_EQ(trail->endColor, RealColors::Get(ItemColor::Blue));
        }
    }
}

TEST(SetSpriteColorTest, SwapsToTheListedSpriteAndKeepsItWhenNoneIsListed) {
    Engine::Runtime rt;
    UITest::ScopedContent content;
    auto coin = UIRes::Load<Engine::Sprite>("Texture/Framework/icon_coin");
    auto star = UIRes::Load<Engine::Sprite>("Texture/Framework/icon_star");
    Engine::GameObject* go = Engine::UI::CreateUIObject("Piece");
    auto* image = go->AddComponent<Engine::UI::Image>();
    auto* setter = go->AddComponent<SetSpriteColor>();
    setter->target = SetSpriteColor::Target::Image;
    setter->action = SetSpriteColor::Action::ChangeSprite;
    setter->sprites = {{ItemColor::Red, coin}, {ItemColor::Green, star}};
    setter->SetColor(ItemColor::Green, false);
    EXPECT_EQ(image->Sprite(), star);
    setter->SetColor(ItemColor::Purple, false);
    EXPECT_EQ(image->Sprite(), star);
    EXPECT_EQ(setter->GetSprite(ItemColor::Red), coin);
    EXPECT_EQ(setter->GetSprite(ItemColor::Blue), nullptr);
    EXPECT_EQ(setter->sprite(), star);
}

// A coloured piece for the sprite helper to find.
class ColoredPiece : public Engine::Component, public IColored {
public:
    ItemColor c = ItemColor::Yellow;
    ItemColor color() const override { return c; }
    void SetColor(ItemColor v) override { c = v; }
};

TEST(SpriteHelperTest, WithoutASpriteItShowsTheOneListedForThePiecesColour) {
    Engine::Runtime rt;
    UITest::ScopedContent content;
    auto coin = UIRes::Load<Engine::Sprite>("Texture/Framework/icon_coin");
    auto star = UIRes::Load<Engine::Sprite>("Texture/Framework/icon_star");
    Engine::GameObject* piece = Engine::GameObject::Create("Piece");
    piece->AddComponent<ColoredPiece>();
    Engine::GameObject* holder = Engine::GameObject::Create("Holder", piece);
    Engine::GameObject* part = Engine::GameObject::Create("Hint", holder);
    auto* renderer = part->AddComponent<Engine::SpriteRenderer>();
    auto* setter = part->AddComponent<SetSpriteColor>();
    setter->sprites = {{ItemColor::Red, coin}, {ItemColor::Yellow, star}};
    auto* helper = part->AddComponent<SpriteHelper>();
    helper->SetTeture(nullptr); // the grandparent is the coloured piece
    EXPECT_EQ(renderer->Sprite(), star);
    helper->SetTeture(coin);
    EXPECT_EQ(renderer->Sprite(), coin);

    Engine::GameObject* loose = Engine::GameObject::Create("Loose");
    auto* looseRenderer = loose->AddComponent<Engine::SpriteRenderer>();
    loose->AddComponent<SpriteHelper>()->SetTeture(nullptr);
    EXPECT_EQ(looseRenderer->Sprite(), nullptr);
}

TEST(TextSpacingTest, TheNthCharacterMovesNTimesTheSpacing) {
    Engine::Runtime rt;
    auto* spacing = Engine::UI::CreateUIObject("Label")->AddComponent<TextSpacing>();
    spacing->SetSpaceing(2);
    std::vector<Engine::Vector3> quads(16);
    spacing->ModifyMesh(quads);
    for (int ch = 0; ch < 4; ++ch)
        for (int v = 0; v < 4; ++v)
            EXPECT_FLOAT_EQ(quads[static_cast<size_t>(ch * 4 + v)].x, 2.0f * ch);
}

TEST(RenderLayerSortingTest, ARefreshRequestIsServedOnceOnTheNextFrame) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Fx");
    auto* sorter = go->AddComponent<RenderLayerSorting>();
    sorter->isUI = false;
    sorter->startEnable = false;
    auto* r = Engine::GameObject::Create("s", go)->AddComponent<Engine::SpriteRenderer>();
    rt.StepFrames(1);
    sorter->depth = 7;
    EXPECT_EQ(r->SortingOrder(), 0);
    sorter->update = true;
    rt.StepFrames(1);
    EXPECT_EQ(r->SortingOrder(), 7);
    EXPECT_FALSE(sorter->update);
    sorter->depth = 9;
    rt.StepFrames(2);
    EXPECT_EQ(r->SortingOrder(), 7);
    sorter->SetDepth(11);
    EXPECT_EQ(r->SortingOrder(), 11);
}

TEST(HSVSpriteTest, WritesItsParametersAndLeaves) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Tinted");
    go->AddComponent<Engine::SpriteRenderer>();
    auto* hsv = go->AddComponent<HSVSprite>();
    (void)hsv;
    rt.StepFrames(1);
    EXPECT_EQ(go->GetComponent<HSVSprite>(), nullptr);
    ASSERT_NE(go->GetComponent<RendererParams>(), nullptr);
    EXPECT_FLOAT_EQ(go->GetComponent<RendererParams>()->params.GetFloat("_Saturation"), 1.0f);
}

TEST(PolygonColliderImageTest, ClicksCountOnlyInsideThePolygon) {
    Engine::Runtime rt;
    Engine::Screen::SetResolution(1280, 720);
    Engine::GameObject* canvas = Engine::UI::CreateUIObject("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject* go = Engine::UI::CreateUIObject("Shape", canvas);
    go->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 200});
    auto* poly = go->AddComponent<Engine::PolygonCollider2D>();
    poly->SetPoints({{-100, -100}, {100, -100}, {-100, 100}}); // the lower-left half
    auto* image = go->AddComponent<PolygonColliderImage>();
    rt.StepFrames(1);
    Engine::UI::Canvas::ForceUpdateCanvases(); // the overlay is placed over the screen
    EXPECT_TRUE(image->IsRaycastLocationValid({640 - 50, 360 - 50}, nullptr));
    EXPECT_FALSE(image->IsRaycastLocationValid({640 + 60, 360 + 60}, nullptr));
}

TEST(SimpleItemTest, CaptionsAndPicturesComeFromTheRows) {
    Engine::Runtime rt;
    UITest::ScopedContent content;
    SimpleItem::SetPictureNames([](int id, SimpleItem::ItemType type) -> std::optional<std::string> {
        if (type == SimpleItem::ItemType::GOODS && id == 101) return std::string("coin");
        if (type == SimpleItem::ItemType::COLLECTION && id == 5) return std::string("shell");
        return std::nullopt;
    });
    EXPECT_EQ(SimpleItem::PicturePath(101, SimpleItem::ItemType::GOODS),
              "Match3Submodule/Export/Texture/public/goods_coin");
    EXPECT_EQ(SimpleItem::PicturePath(5, SimpleItem::ItemType::COLLECTION), "Texture/Collection/shell");
    SimpleItem three = SimpleItem::Create(101, 3, SimpleItem::ItemType::GOODS);
    EXPECT_EQ(three.text, "X 3");
    EXPECT_EQ(three.image, nullptr); // no such picture in the content: left empty
    EXPECT_TRUE(SimpleItem::CreateList({}, SimpleItem::ItemType::GOODS).empty());
    auto list = SimpleItem::CreateList({{101, 2}, {7, 9}}, SimpleItem::ItemType::GOODS);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].text, "X 9");
    SimpleItem::SetPictureNames(nullptr);
}

} // namespace
