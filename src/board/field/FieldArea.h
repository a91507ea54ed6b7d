#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace Engine::UI {
class RectTransform;
}

namespace Match3 {

// Marks the interface rectangle kept for the board; the level camera reads its place and size to fit
// the board on the screen.
class FieldArea : public Engine::Component {
public:
    Engine::Handle<Engine::UI::RectTransform> rect;

    static inline Engine::Vector2 position{};
    static inline Engine::Vector2 size{};
    static inline Engine::Vector2 screen_size{};
    static inline bool Init = false;
    static inline bool Valid = false;

    // The instance set, or else the first one found in the open scenes; none when there is none.
    static FieldArea* main();
    static void setMain(FieldArea* area) { s_main = area; }

    // Takes the rectangle's anchored position, its parent's size and its own size.
    void UpdateParameters();

    void Awake() override;

private:
    static inline Engine::Handle<FieldArea> s_main;
};

} // namespace Match3
