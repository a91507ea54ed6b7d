/*
 * Fills the new-booster panel from the goods table and, when it closes, sends copies of the reward
 * icon flying from the tip layer. SetData looks up the row and keeps its name in _goodsName, which
 * OnClose later turns into the icon path. An empty _goodsName therefore means that nothing flies.
 * The flights run on delayed calls that hold copies of their data, so they do not need the panel.
 */
#include "src/lobby/UINewPropPanel.h"

#include <array>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelParts.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/UnlockBoosterEffect.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(UINewPropPanel)

namespace {
constexpr const char* Owner = "UINewPropPanel";

struct Flight {
    float delay;
    Engine::Vector3 offset;
};
// Start delay in seconds and offset from the layer's centre: the first icon appears 50 above it at
// 0.2 s, the second 50 to the left at 0.4 s, the third 50 to the right at 0.6 s.
constexpr std::array<Flight, 3> Flights = {{{0.2f, {0, 50, 0}}, {0.4f, {-50, 0, 0}}, {0.6f, {50, 0, 0}}}};

// One icon leaving from the tip layer's centre. Runs on its own: the panel is gone by then.
void LaunchIcon(const std::string& iconPath, Engine::Vector3 offset) {
    UIManager* ui = UIManager::Inst();
    Engine::GameObject* layer = ui && ui->GetTipLayer() ? ui->GetTipLayer()->gameObject() : nullptr;
    Engine::GameObject* go = Engine::InstantiateTemplate(UINewPropPanel::EffectPath, layer);
    auto* effect = go ? go->GetComponent<UnlockBoosterEffect>() : nullptr;
    if (!effect) {
        Engine::Log::Error(std::string(Owner) + ": no booster flight at " + UINewPropPanel::EffectPath);
        // An instance without the effect component has nothing to drive it, so it is removed
        // instead of staying on screen.
        if (go) Engine::Object::Destroy(go);
        return;
    }
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition(offset);
    auto sprite = PanelParts::SpriteAt(iconPath);
    effect->SetIcon(std::move(sprite));
    effect->Show();
}
} // namespace

// Ids outside the cases, 204 among them, give null, and SetData then shows PlainDescription.
const char* UINewPropPanel::DescriptionKey(int id) {
    switch (id) {
    case 101:
        return "select_rocket";
    case 102:
        return "select_bomb";
    case 103:
        return "select_magent";
    case 201:
        return "one_cube_des";
    case 202:
        return "row_des";
    case 203:
        return "column_des";
    case 205:
        return "all_cube_des";
    default:
        return nullptr;
    }
}

void UINewPropPanel::OnAwake() {
    PanelText::Localise(gameObject());
    Engine::GameObject* root = gameObject();
    _colseButton = PanelParts::Find<Engine::UI::Button>(root, "root/ColseButton", Owner);
    _title = PanelParts::Find<Engine::UI::Text>(root, "root/Title/ItemNameText", Owner);
    _boosterIcon = PanelParts::Find<Engine::UI::Image>(root, "root/ItemIcon", Owner);
    _description = PanelParts::Find<Engine::UI::Text>(root, "root/DescriptionText", Owner);
    _gainButton = PanelParts::Find<Engine::UI::Button>(root, "root/GainButton", Owner);
    for (Engine::UI::Button* b : {_colseButton.Get(), _gainButton.Get()})
        if (b) b->OnClick().AddListener({this, &UINewPropPanel::PressClose});
}

void UINewPropPanel::SetData(const UIArgs& args) {
    // A missing id becomes 0 and goes through the same table lookup as any other.
    goodsId = PanelArgs::Int(args, 0).value_or(0);
    // Cleared before the lookup, so a failed one cannot leave the previous booster's name for
    // OnClose to launch.
    _goodsName.clear();
    const Framework::Tables::TableGoods* row = Table::Goods.Get(goodsId);
    if (!row) {
        Engine::Log::Error(std::string(Owner) + ": no goods " + std::to_string(goodsId) + "; closed");
        // Closed once it has opened: the panel manager is still opening it here.
        Engine::Handle<UINewPropPanel> self(this);
        Engine::Tween::DelayedCall(0.0f, [self] {
            if (UINewPropPanel* me = self.Get()) me->Close(false);
        }).SetLink(gameObject());
        return;
    }
    // The name serves twice: as the language key of the title and as the ending of the flying
    // icon's path.
    _goodsName = row->Name.value_or("");
    const char* key = DescriptionKey(goodsId);
    RefreshPanel(_goodsName, row->Icon.value_or(""),
                 key ? Framework::Tables::LanguageTool::Get(key) : std::string(PlainDescription));
}

void UINewPropPanel::RefreshPanel(const std::string& title, const std::string& icon,
                                  const std::string& description) {
    if (auto* t = _title.Get()) t->SetText("解锁" + Framework::Tables::LanguageTool::Get(title) + "！");
    if (auto* image = _boosterIcon.Get()) {
        auto sprite = UIRes::Load<Engine::Sprite>(std::string(IconAtlas) + "goods_show_" + icon);
        // The larger-purpose "goods_show_" picture is preferred; for an icon "x" the order is
        // "goods_show_x", then "goods_x".
        if (!sprite) sprite = UIRes::Load<Engine::Sprite>(std::string(IconAtlas) + "goods_" + icon);
        if (!sprite) Engine::Log::Error(std::string(Owner) + ": no picture for the icon " + icon);
        image->SetSprite(std::move(sprite));
        image->SetNativeSize();
    }
    if (auto* t = _description.Get()) t->SetText(description);
}

void UINewPropPanel::OnClose() {
    if (_goodsName.empty()) return;
    const std::string iconPath = RewardIconFolder + _goodsName;
    // Cleared once the path is built, so a second OnClose without a new SetData launches nothing.
    _goodsName.clear();
    for (const Flight& f : Flights) {
        const Engine::Vector3 offset = f.offset;
        // Not linked to the panel's object, unlike the delayed close in SetData, because these
        // calls must still fire after the panel has gone.
        Engine::Tween::DelayedCall(f.delay, [iconPath, offset] { LaunchIcon(iconPath, offset); });
    }
}
