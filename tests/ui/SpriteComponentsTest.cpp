#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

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

TEST(TextSpacingTest, TheLabelDrawsWithTheSpacingWhileTheEffectIsActive) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::UI::CreateUIObject("Label");
    auto* text = go->AddComponent<Engine::UI::Text>();
    text->SetText("IIII");
    auto* spacing = go->AddComponent<TextSpacing>();
    EXPECT_FLOAT_EQ(text->CharacterSpacing(), 1) << "the default spacing from the start";
    spacing->SetSpaceing(2);
    EXPECT_FLOAT_EQ(text->CharacterSpacing(), 2);
    spacing->_textSpacing = 3; // as a template or tween writes it
    rt.StepFrames(1);
    EXPECT_FLOAT_EQ(text->CharacterSpacing(), 3);
    spacing->SetEnabled(false);
    EXPECT_FLOAT_EQ(text->CharacterSpacing(), 0);
    spacing->SetSpaceing(5);
    rt.StepFrames(1);
    EXPECT_FLOAT_EQ(text->CharacterSpacing(), 0) << "an inactive effect leaves the label alone";
    spacing->SetEnabled(true);
    EXPECT_FLOAT_EQ(text->CharacterSpacing(), 5);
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

// The hue in degrees of a pixel, and its saturation and value.
std::array<float, 3> HsvOf(Engine::Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    float h = 0;
    if (d > 0) {
        if (mx == c.r)
            h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0f);
        else if (mx == c.g)
            h = 60 * ((c.b - c.r) / d + 2);
        else
            h = 60 * ((c.r - c.g) / d + 4);
    }
    return {h, mx > 0 ? d / mx : 0, mx};
}

// A sheet of two 2 x 2 sprites: pure red on the left (alpha 0.5 in its first row), blue on the right.
std::shared_ptr<Engine::Texture> Sheet() {
    Engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Rect left{0, 1, 2, 1}, top{0, 0, 2, 1}, right{2, 0, 2, 2};
    SDL_FillRect(s.get(), &top, SDL_MapRGBA(s->format, 255, 0, 0, 128));
    SDL_FillRect(s.get(), &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    return Engine::Texture::FromSurface(std::move(s), "sheet");
}

// A sprite renderer with an HSVSprite whose fields are set before it wakes, as a template sets them.
Engine::SpriteRenderer* Tinted(const std::shared_ptr<Engine::Sprite>& sprite, float hue, float saturation = 1,
                               float value = 1) {
    Engine::GameObject* go = Engine::GameObject::Create("Tinted");
    go->SetActive(false);
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    auto* hsv = go->AddComponent<HSVSprite>();
    hsv->hue = hue;
    hsv->saturation = saturation;
    hsv->value = value;
    go->SetActive(true);
    return renderer;
}

TEST(HSVSpriteTest, TheRendererShowsTheShiftedColoursAndTheComponentLeaves) {
    Engine::Runtime rt;
    auto red = Engine::Sprite::Create(Sheet(), {0, 0, 2, 2}, {0.5f, 0.5f}, 50);
    struct Case {
        float hue, saturation, value;
        float expectHue, expectSaturation, expectValue;
    } cases[] = {
        {120, 1, 1, 120, 1, 1},                             // red turned a third of the wheel is green
        {-90, 1, 1, 270, 1, 1},                             // backwards wraps round
        {480, 1, 1, 120, 1, 1},                             // and so does past a full turn
        {0, 0.5f, 0.5f, 0, 0.5f, 0.5f}, {0, 3, 2, 0, 1, 1}, // scaled past full stays full
    };
    for (const Case& c : cases) {
        Engine::SpriteRenderer* renderer = Tinted(red, c.hue, c.saturation, c.value);
        rt.StepFrames(1);
        EXPECT_EQ(renderer->gameObject()->GetComponent<HSVSprite>(), nullptr);
        const auto& shown = renderer->Sprite();
        ASSERT_TRUE(shown && shown != red) << c.hue;
        EXPECT_EQ(shown->PixelSize(), red->PixelSize());
        EXPECT_EQ(shown->PixelsPerUnit(), 50);
        auto hsv = HsvOf(shown->GetTexture()->GetPixel(0, 1)); // a pixel of the opaque row
        EXPECT_NEAR(hsv[0], c.expectHue, 1.5f) << c.hue;
        EXPECT_NEAR(hsv[1], c.expectSaturation, 0.01f) << c.hue;
        EXPECT_NEAR(hsv[2], c.expectValue, 0.01f) << c.hue;
        EXPECT_EQ(shown->GetTexture()->GetPixel(0, 0).A8(), 128) << "alpha stays";
    }
    Engine::SpriteRenderer* plain = Tinted(red, 0);
    EXPECT_EQ(plain->Sprite(), red) << "the defaults change nothing and copy nothing";
}

TEST(HSVSpriteTest, CopiesAreSharedPerParametersAndFollowASwappedSprite) {
    Engine::Runtime rt;
    auto texture = Sheet();
    auto red = Engine::Sprite::Create(texture, {0, 0, 2, 2});
    auto blue = Engine::Sprite::Create(texture, {2, 0, 2, 2});
    Engine::SpriteRenderer* a = Tinted(red, 120);
    Engine::SpriteRenderer* b = Tinted(red, 120);
    Engine::SpriteRenderer* c = Tinted(red, 240);
    EXPECT_EQ(a->Sprite(), b->Sprite()) << "one copy per source and parameters";
    EXPECT_NE(a->Sprite(), c->Sprite());
    a->SetSprite(blue); // a colour swap after the recolouring
    rt.StepFrames(1);
    ASSERT_NE(a->Sprite(), blue);
    EXPECT_NEAR(HsvOf(a->Sprite()->GetTexture()->GetPixel(1, 1))[0], 0, 1.5f) << "blue turned by 120 is red";
    EXPECT_EQ(a->Sprite()->GetTexture()->Width(), 2) << "only the sprite's own rectangle is copied";
    const auto shown = a->Sprite();
    rt.StepFrames(1);
    EXPECT_EQ(a->Sprite(), shown) << "a recoloured sprite is not recoloured again";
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
