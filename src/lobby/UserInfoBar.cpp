/*
 * Redraws lives and coins from the user, life and config singletons on each one-second event.
 * Start fills the unset handles, draws once and subscribes; OnDestroy takes the subscription back.
 * Nothing is cached between ticks, and a missing singleton or text is tolerated: without a user
 * both counts read 0.
 */
#include "src/lobby/UserInfoBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/CommonUtil.h"
#include "src/app/EventManager.h"
#include "src/storage/MLifeManager.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"

LV_REGISTER_COMPONENT(UserInfoBar)

namespace {
// Null means either that the path has no object or that the object lacks the component; the
// callers' handles then stay empty and are skipped when drawing.
template <class T> T* Find(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = root->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}
} // namespace

void UserInfoBar::Start() {
    Engine::GameObject* root = gameObject();
    if (!EnergyCountText) EnergyCountText = Find<Engine::UI::Text>(root, "Energy/EnergyCountText");
    if (!TimeText) TimeText = Find<Engine::UI::Text>(root, "Energy/TimeText");
    if (!InfiniteImage) InfiniteImage = Find<Engine::UI::Image>(root, "Energy/InfiniteImage");
    if (!CashCountText) CashCountText = Find<Engine::UI::Text>(root, "Cash/CashCountText");
    if (!CoinCountText) CoinCountText = Find<Engine::UI::Text>(root, "Coin/CoinCountText");
    // Draws right away, so the bar does not show the prefab's texts until the first event.
    Refresh();
    EventManager::Subscribe(EventManagerType::PassOneSecond, this, &UserInfoBar::OnSecond);
    _listening = true;
}

void UserInfoBar::OnDestroy() {
    // The flag covers an object destroyed before Start ran, which has no subscription to remove.
    if (_listening) EventManager::Unsubscribe(EventManagerType::PassOneSecond, this, &UserInfoBar::OnSecond);
}

std::string UserInfoBar::Thousands(int value) {
    // Widened before negating, because the negation of the smallest int does not fit in an int.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of 3. For "1234567" that is at i
        // = 1 (6 left) and i = 4 (3 left); i > 0 keeps "123" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void UserInfoBar::Refresh() {
    ShowLives();
    UserLogic* user = UserLogic::Inst();
    if (auto* t = CoinCountText.Get()) t->SetText(Thousands(user ? user->User.Coins() : 0));
}

void UserInfoBar::ShowLives() {
    MLifeManager* lives = MLifeManager::Inst();
    UserLogic* user = UserLogic::Inst();
    const bool infinite = lives && lives->InfiniteLife();
    auto* time = TimeText.Get();
    auto* count = EnergyCountText.Get();
    auto* image = InfiniteImage.Get();
    // This branch hides the count and shows the sign, and the normal path below sets both back.
    // Each path must set both, or the bar would stay in the wrong look when the buff starts or
    // ends.
    if (infinite) {
        if (time) time->SetText(CommonUtil::SecondToTimeFormat(lives->RemainInfiniteSecond));
        if (count) count->gameObject()->SetActive(false);
        if (image) image->gameObject()->SetActive(true);
        return;
    }
    const int energy = user ? user->User.Energy() : 0;
    MetaLogic* meta = MetaLogic::Inst();
    const int max = meta ? meta->Config.LifeMaxCount : 0;
    // A full player has no next life to wait for: with a maximum of 5, 4 lives show the countdown
    // and 5 show an empty text. Without the config the maximum is 0, so the countdown stays empty
    // there too.
    if (time)
        time->SetText(energy < max && lives ? CommonUtil::SecondToTimeFormat(lives->RemainRecoverSecond)
                                            : "");
    if (image) image->gameObject()->SetActive(false);
    if (count) {
        count->gameObject()->SetActive(true);
        count->SetText(std::to_string(energy));
    }
}
