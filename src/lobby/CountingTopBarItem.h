#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "src/app/ActionPayloadVo.h"
#include "src/ui/TopBarItem.h"

// A top bar counter that keeps its own number and moves only by the deltas sent under its message
// name, counting with a short tween, so that flying rewards land before the number changes. Messages
// that overlap add up: the count always ends at the sum of every delta.
class CountingTopBarItem : public TopBarItem {
public:
    int Shown() const { return _shown; }
    int Target() const { return _target; }

    void Awake() override;
    void OnDestroy() override;
    void ProcessAction(const ActionPayloadVo& action);

protected:
    virtual const char* Message() const = 0;
    virtual float CountSeconds() const = 0;
    virtual int AccountValue() const = 0;
    // Takes a number without counting toward it (creation, re-reads).
    void Reset(int value, bool writeText);

private:
    void Write(int value);
    int _shown = 0;
    int _target = 0;
    Engine::Tween _count;
};

// The coins of the top bar ("UpdateCoin", 0.5 s).
class CoinTopBarItem : public CountingTopBarItem {
public:
    bool isHomeBar = false;
    void Start() override;
    LV_FIELDS_DERIVED(CoinTopBarItem, TopBarItem, isHomeBar)

protected:
    const char* Message() const override { return "UpdateCoin"; }
    float CountSeconds() const override { return 0.5f; }
    int AccountValue() const override;
};

// The stars of the top bar ("UpdateStar", 0.2 s); a press asks for more stars.
class StarTopBarItem : public CountingTopBarItem {
public:
    static constexpr const char* GainStarPanelPath = "Prefab/GameUI/Panel/UIGainStarPanel";
    bool isHomeBar = false;
    void Start() override;
    void OnDestroy() override;
    void onClick() override;
    // Rewrites the text from the player's stars when the goods is the star.
    void starChange(int goodsId, int oldValue, int newValue);
    LV_FIELDS_DERIVED(StarTopBarItem, TopBarItem, isHomeBar)

protected:
    const char* Message() const override { return "UpdateStar"; }
    float CountSeconds() const override { return 0.2f; }
    int AccountValue() const override;
};
