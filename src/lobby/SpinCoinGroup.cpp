/*
 * Plays a coin animation whose events, named after the coins, launch them one by one toward the
 * top bar's coin counter. Each launch goes through DoFly, which starts the curved flight and a
 * timer of the same length, and then Land, which swaps the coin for its landing effect. The first
 * coin to land announces the new coins to the rest of the game. Play resets the counters and flags
 * of a round before it starts the animation.
 */
#include "src/lobby/SpinCoinGroup.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/ActionBus.h"
#include "src/lobby/RewardFx.h"
#include "src/ui/CurvePathTween.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(SpinCoinGroup)

using Tavrin::Scripts::Animation::AnimatorPlus;
using Tavrin::Scripts::Animation::UGUICurvePathTween;

namespace {

std::string CoinName(int k) {
    return "SpinCoin" + std::to_string(k);
}

float PathDuration(Engine::GameObject* coin) {
    auto* tween = RewardFx::Find<UGUICurvePathTween>(coin, "root");
    return tween ? tween->duration : 0.0f;
}

} // namespace

void SpinCoinGroup::Init() {
    // Runs once; Play calls it too, so a caller need not do so first.
    if (_initialized) return;
    _initialized = true;
    Engine::GameObject* root = gameObject();
    // A big coin assigned beforehand is kept; the lookup only fills a gap.
    if (!_bigCoin) _bigCoin = RewardFx::Find<Engine::UI::Image>(root, "BigCoin");
    _animator = root->GetComponent<AnimatorPlus>();
    if (auto* a = _animator.Get()) a->Init();
    _maxFlyDuration = 0;
    for (int k = 1; k <= CoinCount; ++k) {
        const std::string name = CoinName(k);
        Engine::GameObject* coin = root->FindChild("Coins/" + name);
        if (!coin) {
            Engine::Log::Error("spin coin group: no coin Coins/" + name);
            // A missing coin gets no entry in _coins, so DoFly later ignores its event.
            continue;
        }
        _coins[name] = coin;
        Engine::GameObject* fx = coin->FindChild("root/Falldown_FX");
        // The slowest coin counts, flight plus landing effect: 0.6 s and 0.4 s make 1.0 s, and a
        // coin taking 0.8 s in all leaves that unchanged.
        _maxFlyDuration = std::max(_maxFlyDuration, PathDuration(coin) + RewardFx::EffectDuration(fx));
        RewardFx::SetActive(fx, false);
    }
    AnimatorPlus* a = _animator.Get();
    // A coin launched at the very end of the group state still has its flight and effect ahead, so
    // the two times add up: a 2 s state and a slowest coin of 1 s give 3 s.
    TotalDuration = _maxFlyDuration + (a ? a->GetDuration(GroupState) : 0.0f);
}

void SpinCoinGroup::OnEnable() {
    // Starts the spin on the first enabling only; nothing here resets the flag.
    if (_spinning) return;
    _spinning = true;
    for (auto& [name, coin] : _coins)
        if (auto* spin = RewardFx::Find<AnimatorPlus>(coin.Get(), "root/SpinCoin")) spin->Play(SpinState, nullptr);
}

float SpinCoinGroup::PlayWithBigCoin(int coinNum) {
    RewardFx::SetActive(_bigCoin ? _bigCoin->gameObject() : nullptr, true);
    return Play(GroupState, coinNum);
}

float SpinCoinGroup::PlayOnlySpinCoins(int coinNum) {
    HideBigCoin();
    return Play(CoinsOnlyState, coinNum);
}

void SpinCoinGroup::HideBigCoin() {
    RewardFx::SetActive(_bigCoin ? _bigCoin->gameObject() : nullptr, false);
}

float SpinCoinGroup::Play(const char* state, int coinNum) {
    Init();
    _firstFly = true;
    _coinNum = coinNum;
    _landed = 0;
    // Forgets the last round's launches; otherwise DoFly would refuse every coin that has flown
    // before.
    _flown.clear();
    RewardFx::EventHandlers handlers;
    Engine::Handle<SpinCoinGroup> self(this);
    for (int k = 1; k <= CoinCount; ++k) {
        const std::string name = CoinName(k);
        handlers.emplace_back(name, [self, name] {
            if (SpinCoinGroup* me = self.Get()) me->DoFly(name);
        });
    }
    // A coin whose event never comes is launched when the state ends, and without an animator all
    // of them are launched at once, so the landing and its coin update do not hang on the
    // animation.
    RewardFx::PlayAwaiting(_animator.Get(), state, std::move(handlers));
    return TotalDuration;
}

void SpinCoinGroup::DoFly(const std::string& coinName) {
    auto it = _coins.find(coinName);
    // Indexing _flown adds a false entry for a coin not seen this round, so the first launch
    // passes and a repeat is refused.
    if (it == _coins.end() || _flown[coinName]) return;
    _flown[coinName] = true;
    Engine::GameObject* coin = it->second.Get();
    auto* tween = RewardFx::Find<UGUICurvePathTween>(coin, "root");
    const float flight = tween ? tween->duration : 0.0f;
    // Without a published counter the coin lands where it is.
    if (auto target = RewardFx::TargetOf(GameRuntimeGlobal::TopCoinRectTransform); target && tween)
        tween->Play({target->x, target->y});
    Engine::Handle<SpinCoinGroup> self(this);
    // Landing is timed rather than reported by the tween, so it also comes when there is no target
    // to fly to. A coin without a tween has a flight of 0. The link ties the timer to the group's
    // object.
    Engine::Tween::DelayedCall(flight, [self, coinName] {
        if (SpinCoinGroup* me = self.Get()) me->Land(coinName);
    }).SetLink(gameObject());
}

void SpinCoinGroup::Land(const std::string& coinName) {
    // The whole amount is sent once, with the first landing; the coins after it add only sound and
    // effect.
    if (_firstFly) {
        _firstFly = false;
        ActionBus::Inst()->Send("UpdateCoin", _coinNum);
    }
    ++_landed;
    SoundPlay::PlaySFX(LandSound);
    Engine::GameObject* coin = _coins[coinName].Get();
    // Hides just the spinning picture, not the coin object, since the effect sits under the same
    // root and must stay visible.
    RewardFx::SetActive(coin ? coin->FindChild("root/SpinCoin") : nullptr, false);
    if (Engine::GameObject* fx = coin ? coin->FindChild("root/Falldown_FX") : nullptr) {
        fx->SetActive(true);
        if (auto* p = Engine::ParticleSystem::FindIn(fx)) p->Play();
    }
}
