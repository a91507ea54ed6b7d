#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One in-level booster button of the bottom bar. A press with stock (or the free use of a booster
// that just unlocked) selects it and queues its booster on the level session; a press without stock
// opens the buy panel. Selection ends by a second press or the back key (cancel), by the booster's
// launch (which spends it), by its failure or by its end.
class BoosterItem : public Engine::Component {
public:
    static constexpr const char* BuyPanelPath = "Prefab/PlayUI/Panel/GameBuyItemPanel";

    // What a launch took, so a failure after it gives exactly that back.
    enum class Spent { Nothing, Stock, FreeUse };

    int boosterId = 0;
    int goodsBundleId = 0;
    bool selected = false;
    Engine::Handle<Engine::UI::Image> boosterIcon, lockImage, selectBG, _tagImage, _plusImage, _countImage;
    Engine::Handle<Engine::UI::Text> _countText;
    Engine::Handle<Engine::UI::Button> button, lockButton;
    // Where the item goes while its booster is selected (above the tip's mask); none keeps it in place.
    Engine::Handle<Engine::GameObject> highlightParent;
    Engine::Vector3 startPos, endPos;
    Engine::Sequence sequence;
    // The running level guide's tag (set by the guides). While it is "hammer", "weight" or "cropper"
    // the guide shows the booster itself: the bar neither highlights the button nor opens its tip.
    static inline std::function<std::optional<std::string>()> guideMessage;
    static bool GuideKeepsBarQuiet();
    // How a spent booster is reported to the backend; the game sends it through the remote calls.
    static inline std::function<void(int goodsId)> reportUse;

    // Finds the children, reads the goods row and shows the stock. A missing child or goods row hides
    // the item with an error line. False then.
    bool setData(int boosterId, int goodsBundleId, int index);
    // The main button: selects or opens the buy panel (false), or cancels a selection (true).
    bool UseBooster();
    // The back key: cancels a selection (true); not consumed otherwise.
    bool OnBack();
    // A press on the lock: the unlock level in a message at the lock, and a short bounce.
    void OnLockClick();
    void ClickLockAnimation();

    // The level ended with this item selected: the selection mark, the highlight, the queue and the
    // booster's hold on the taps go. Runs on LevelComplete; the level menu calls it at any other end.
    void ResetSelection();
    void LevelEnded(const std::any&);

    void RefreshBoosterCountShow();
    void SetBoosterLock();
    void ShowBoosters(int unlockLevel);
    void hightLight(bool light);
    bool HasFree() const;
    bool Locked() const { return m_locked; }
    Spent LastSpent() const { return m_spent; }

    void OnDestroy() override;

    void BoosterOver(const std::any&);
    void BoosterLaunch(const std::any&);
    void BoosterCountChange(const std::any& id);
    void BoosterFailed(const std::any&);
    void BuyBoosterSuccess(const std::any& id);

private:
    void PressIcon() { UseBooster(); }
    void Unmark();
    void Hide(const std::string& why);
    void Subscribe(bool on);

    bool _hasFreeOnce = false;
    bool m_locked = false;
    bool m_subscribed = false;
    bool m_positionsKnown = false;
    int m_unlockLevel = 0;
    std::string m_prefab;
    Spent m_spent = Spent::Nothing;
    Engine::Handle<Engine::GameObject> m_barParent;
};
