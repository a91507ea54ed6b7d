/*
 * Opens the new-item panel for three known goods cases and one unknown id, checks its texts and
 * picture, then watches the tip layer frame by frame for the icons that fly off. Frames of 1/60 s
 * are counted from the button press, and the exit time taken from the panel gives the expected
 * moments. The cases share one running engine, so each has to leave the tip layer clear for the
 * next. A second test compares the magnet's panel with a stored picture.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/lobby/UINewPropPanel.h"
#include "src/lobby/UnlockBoosterEffect.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/ui/UIManager.h"

namespace {

class NewPropPanel : public PanelFixture {
};

// A new booster's panel: its title, picture and description ("select_magent" for the magnet, spelled
// so); either button closes it and three icons leave 0.2, 0.4 and 0.6 s after it has closed, from around the
// middle, all after the panel itself has gone. Goods the table lacks close the panel and fly nothing.
TEST_F(NewPropPanel, ANewBoosterIsAnnouncedAndItsIconsLeaveAfterThePanel) {
    struct Case {
        const char* what;
        int goodsId;
        const char* button;
        const char* key; // nullptr: unknown goods
    };
    const Case cases[] = {{"magnet, closed", 103, "root/ColseButton", "select_magent"},
                          {"magnet, taken", 103, "root/GainButton", "select_magent"},
                          {"hammer", 201, "root/GainButton", "one_cube_des"},
                          {"no such goods", 999, nullptr, nullptr}};
    Engine::GameObject* layer = ui->GetTipLayer()->gameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to exist before ShowUI, since the message about unknown goods may be logged while
        // the panel is being shown.
        Engine::LogCapture log;
        BaseUI* shown = ui->ShowUI(UINewPropPanel::Path, false, UIArgs{std::any(c.goodsId)});
        ASSERT_NE(shown, nullptr);
        // Read now because the panel has closed by the time the value is needed.
        const float shown_exit = shown->m_AnimationDetail.m_ExitTime;
        Settle();
        if (c.key) {
            Engine::GameObject* root = shown->gameObject();
            EXPECT_EQ(TextAt(root, "root/DescriptionText")->GetText(), L(c.key));
            const auto* row = Table::Goods.Get(c.goodsId);
            EXPECT_EQ(TextAt(root, "root/Title/ItemNameText")->GetText(),
                      "解锁" + Framework::Tables::LanguageTool::Get(row->Name) + "！");
            EXPECT_NE(root->FindChild("root/ItemIcon")->GetComponent<Engine::UI::Image>()->Sprite(), nullptr);
            Press(root, c.button);
        } else {
            EXPECT_TRUE(log.Contains("no goods 999"));
        }
        struct Seen {
            int frame;
            Engine::Vector3 at;
            bool panelOpen;
        };
        std::vector<Seen> seen;
        // Icons already counted; each is recorded once, in the first frame it is seen, so the
        // position kept is its starting one.
        std::set<const Engine::GameObject*> known;
        for (int frame = 1; frame <= 72; ++frame) {
            rt.StepFrames(1);
            for (int i = 0; i < layer->transform()->ChildCount(); ++i) {
                Engine::GameObject* child = layer->transform()->GetChild(i)->gameObject();
                // The component test comes first, so other children of the layer never enter the
                // set; insert reports false for an icon seen before.
                if (!child->GetComponent<UnlockBoosterEffect>() || !known.insert(child).second) continue;
                seen.push_back({frame, child->transform()->LocalPosition(), Open(UINewPropPanel::Path)});
            }
        }
        if (!c.key) {
            EXPECT_TRUE(seen.empty());
            EXPECT_FALSE(Open(UINewPropPanel::Path));
            continue;
        }
        ASSERT_EQ(seen.size(), 3u);
        // From the end of the panel's exit animation, when it closes.
        const int exit = static_cast<int>(std::lround(shown_exit * 60));
        const int frames[] = {exit + 12, exit + 24, exit + 36};
        const Engine::Vector3 offsets[] = {{0, 50, 0}, {-50, 0, 0}, {50, 0, 0}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(seen[i].frame, frames[i], 1) << i;
            EXPECT_FLOAT_EQ(seen[i].at.x, offsets[i].x) << i;
            EXPECT_FLOAT_EQ(seen[i].at.y, offsets[i].y) << i;
        }
        EXPECT_FALSE(seen[0].panelOpen) << "the icons leave after the panel has gone";
        // Lets the icons finish and go. The set starts empty in each case, so an icon still on the
        // layer would be counted as one of the next case's.
        Seconds(5);
    }
}

// The magnet's announcement, drawn by the software renderer.
TEST_F(NewPropPanel, PictureOfTheMagnetsAnnouncement) {
    ASSERT_NE(ui->ShowUI(UINewPropPanel::Path, false, UIArgs{std::any(103)}), nullptr);
    Settle();
    PanelTest::ExpectGolden("lobby", "new_prop_magnet");
}

} // namespace
