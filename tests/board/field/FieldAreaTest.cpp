/*
 * Adding the area component disables the image on the same object, and UpdateParameters then
 * publishes the rectangle and the screen size through static members.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/board/field/FieldArea.h"

namespace {

TEST(FieldArea, TakesItsRectangleAndHidesItsPlaceholder) {
    Engine::Runtime runtime;
    // The flag is static and may still be set from earlier use, so it is cleared to prove that
    // UpdateParameters raises it.
    Match3::FieldArea::Valid = false;
    Engine::GameObject* screen = Engine::UI::CreateUIObject("screen", nullptr);
    static_cast<Engine::UI::RectTransform*>(screen->transform())
        ->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    Engine::GameObject* board = Engine::UI::CreateUIObject("board", screen);
    static_cast<Engine::UI::RectTransform*>(board->transform())
        ->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -40}, {600, 620});
    // The image goes on first, because the area is expected to have disabled it by the time
    // AddComponent returns.
    auto* image = board->AddComponent<Engine::UI::Image>();
    auto* area = board->AddComponent<Match3::FieldArea>();
    EXPECT_FALSE(image->Enabled());
    EXPECT_TRUE(Match3::FieldArea::Init);
    EXPECT_EQ(Match3::FieldArea::main(), area);
    area->UpdateParameters();
    EXPECT_TRUE(Match3::FieldArea::Valid);
    EXPECT_EQ(Match3::FieldArea::position, (Engine::Vector2{10, -40}));
    EXPECT_EQ(Match3::FieldArea::size, (Engine::Vector2{600, 620}));
    EXPECT_EQ(Match3::FieldArea::screen_size, (Engine::Vector2{1280, 720}));
}

} // namespace
