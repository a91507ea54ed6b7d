#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One front booster of the start panel: a toggle that puts its goods into the level's chosen front
// boosters. Without stock a selection opens the buy panel instead, and a purchase selects it. A
// goods held as a buff is selected from the start and cannot be toggled while the buff lasts; a
// booster below its unlock level shows its lock, which names the level.
class FrontBoosterItem : public Engine::Component {
public:
    static constexpr const char* Path = "Prefab/Common/FrontBoosterItem";
    static constexpr const char* BuyPanelPath = "Prefab/PlayUI/Panel/GameBuyItemPanel";

    Engine::Handle<Engine::UI::Button> button;
    Engine::Handle<Engine::GameObject> selectImage;
    Engine::Handle<Engine::UI::Image> BoosterIcon;
    Engine::Handle<Engine::GameObject> countImage;
    Engine::Handle<Engine::UI::Text> countText;
    Engine::Handle<Engine::GameObject> plusImage;
    Engine::Handle<Engine::GameObject> lockGO;
    Engine::Handle<Engine::GameObject> unlockGO;
    Engine::Handle<Engine::UI::Button> lockBUtton;
    Engine::Handle<Engine::GameObject> buffImage;
    Engine::Handle<Engine::UI::Text> buffTimeText;
    int goodsBundleId = 0;
    int goodsId = 0;
    bool selected = false;
    bool isInit = false;
    bool hasBuff = false;
    std::string buffName;
    float updateInterval = 0;
    // Raised before each toggle by a press.
    std::function<void()> OnSelectListener;

    // Sets the goods and the bundle a purchase buys, then initialises the item. A missing child, goods
    // row or bundle row hides the item with an error line.
    void SetData(int goodsBundleId, int goodsId);
    void Initialize();
    // A selection of goods without stock or buff opens the buy panel and changes nothing.
    void setSelected(bool selected, bool manual);
    void OnClick();
    void OnLockClick();
    void OnBoosterCountChanged(int goodsId);
    void BuyBoosterSuccess(int goodsId);
    void UpdateBoosterView();
    void SetBoostersLock();
    bool Locked() const { return m_locked; }

    void Update() override;
    void OnDestroy() override;

private:
    void CountChanged(const std::any& id);
    void Bought(const std::any& id);
    void RefreshBadges();
    void RefreshBuffTime();
    bool FindChildren();
    void Hide(const std::string& why);
    void Subscribe(bool on);

    bool m_locked = false;
    bool m_subscribed = false;
    int m_unlockLevel = 0;
};
