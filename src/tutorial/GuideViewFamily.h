#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "src/tutorial/GuideView.h"

// The guide view family: one view per guide id and step, each setting its cells in its creation hook
// and showing its mask, overlay and hand when it starts. The templates "Match3Submodule/Export/guide/
// GuideInGame<id>_<step>" carry them.

// The first tap: the hole over (3, 3) turned a quarter, the hand.
class Guide1_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide1_0View, GuideView)
};

// The first guide's end.
class Guide1_1View : public GuideUIView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide1_1View, GuideUIView)
};

// A tap at (3, 3) in a group of five.
class Guide2_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide2_0View, GuideView)
};

// A tap on the cell tapped before (the new special piece).
class Guide2_1View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide2_1View, GuideView)
};

// A tap at (3, 3) making a special piece.
class Guide3_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide3_0View, GuideView)
};

// A tap on the cell tapped before.
class Guide3_1View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide3_1View, GuideView)
};

// A tap at (4, 3) in a 3 x 3 block.
class Guide4_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide4_0View, GuideView)
};

// Nothing of its own.
class Guide4_1View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide4_1View, GuideView)
};

// A tap at (4, 4).
class Guide5_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide5_0View, GuideView)
};

// The overlay over cells x 1..6, y 1..7.
class Guide6_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide6_0View, GuideView)
};

// A text that slides in (Guide7_0).
class Guide7_0View : public GuideUIView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide7_0View, GuideUIView)
};

// The overlay over the drop cells (1, 8), (3, 8), (5, 8).
class Guide8_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide8_0View, GuideView)
};

// A tap at (4, 4) inside rings of cells.
class Guide81_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide81_0View, GuideView)
};

// The booster 200 button.
class Guide9_0View : public GuideUIView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide9_0View, GuideUIView)
};

// A tap at (4, 0).
class Guide9_1View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide9_1View, GuideView)
};

// The booster 201 button.
class Guide10_0View : public GuideUIView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide10_0View, GuideUIView)
};

// Puts the game camera's rank back.
class Guide10_1View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide10_1View, GuideView)
};

// Taps in the columns x 2..4.
class Guide11_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide11_0View, GuideView)
};

// The booster 202 button.
class Guide12_0View : public GuideUIView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide12_0View, GuideUIView)
};

// Nothing of its own.
class Guide12_1View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide12_1View, GuideView)
};

// The booster 203 button.
class Guide13_0View : public GuideUIView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide13_0View, GuideUIView)
};

// Nothing of its own.
class Guide13_1View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide13_1View, GuideView)
};

// The overlay over row 4.
class Guide14_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide14_0View, GuideView)
};

// A hole at (3.11, 3.03).
class Guide141_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide141_0View, GuideView)
};

// The overlay over column 4.
class Guide15_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide15_0View, GuideView)
};

// The colour balloons marked apart.
class Guide16_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide16_0View, GuideView)
};

// The overlay over the board's border cells.
class Guide17_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide17_0View, GuideView)
};

// The overlay over the two diagonals.
class Guide18_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide18_0View, GuideView)
};

// The overlay over a 3 x 3 block at the centre.
class Guide181_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide181_0View, GuideView)
};

// Four 3 x 3 rings, each with its own box sprite.
class Guide19_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    std::shared_ptr<Engine::Sprite> box1, box2, box3, box4;
    LV_FIELDS_DERIVED(Guide19_0View, GuideView, box1, box2, box3, box4)
};

// Nothing of its own.
class Guide20_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide20_0View, GuideView)
};

// Holes at fixed points.
class Guide21_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide21_0View, GuideView)
};

// The overlay over the bottom two rows.
class Guide22_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide22_0View, GuideView)
};

// Nothing of its own.
class Guide23_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide23_0View, GuideView)
};

// Holes at fixed points and a small one over (4, 4), with the hand.
class Guide24_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide24_0View, GuideView)
};

// Holes at fixed points.
class Guide25_0View : public GuideView {
public:
    void OnCreate() override;
    void OnBegin() override;
    LV_FIELDS_DERIVED(Guide25_0View, GuideView)
};
