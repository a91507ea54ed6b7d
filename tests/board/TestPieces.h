#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "src/board/BoardHooks.h"
#include "src/board/IBlock.h"
#include "src/board/ICage.h"
#include "src/board/IChip.h"
#include "src/board/ISlotMask.h"
#include "src/board/ISlotModifier.h"
#include "src/board/Slot.h"

// Small pieces for the slot tests: each records its hits in a shared journal and answers a fixed
// reward, so a test sees which layers a slot hit and in which order.
namespace SlotTest {

using namespace Match3;

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

template <class Base>
class Recording : public Base {
public:
    std::string tag;
    int reward = 1;
    int Hit(HitReason, ILiveContent*, bool) override {
        Journal().push_back(tag);
        return reward;
    }
};

class TestMask : public Recording<ISlotMask> {};
class TestModifier : public Recording<ISlotModifier> {};
class TestCage : public Recording<ICage> {
public:
    bool holdsChip = true;
    bool CanItContainChip() override { return holdsChip; }
};
class TestBlock : public Recording<IBlock> {
public:
    bool holdsChip = true;
    bool CanItContainChip() override { return holdsChip; }
};
class TestChip : public Recording<IChip> {
public:
    std::vector<float> landings;
    void OnLand(float v) override {
        landings.push_back(v);
        IChip::OnLand(v);
    }
};
class TestBomb : public TestChip, public IBomb {
public:
    Engine::Routine Explode() override { co_return; }
    std::vector<Slot*> GetExplodeScope() override { return {}; }
};
class TestBigChip : public TestChip, public IBigSize {
public:
    int GetSize() override { return 2; }
};

// A piece with `sprites` sprite children, registered as the spawner would.
template <class T>
T* MakePiece(const std::string& tag, int reward = 1, int sprites = 0) {
    Engine::GameObject* go = Engine::GameObject::Create(tag);
    for (int i = 0; i < sprites; ++i)
        Engine::GameObject::Create("sprite" + std::to_string(i), go)->AddComponent<Engine::SpriteRenderer>();
    T* piece = go->AddComponent<T>();
    piece->tag = tag;
    piece->reward = reward;
    ILiveContent::Add(piece);
    return piece;
}

// A field of slots at the given cells (all active), linked as the field builder links it.
class Board {
public:
    explicit Board(const std::vector<int2>& cells) {
        BoardHooks::Reset();
        Slot::ReleaseAll();
        Journal().clear();
        for (int2 cell : cells) {
            Engine::GameObject* go = Engine::GameObject::Create("Slot" + cell.ToString());
            Slot* slot = go->AddComponent<Slot>();
            slot->position = cell;
            ILiveContent::Add(slot);
            Slot::all.Set(cell, slot);
        }
        Slot::InitializeAll();
    }
    ~Board() {
        Slot::ReleaseAll();
        BoardHooks::Reset();
    }
    Slot* operator()(int x, int y) const { return Slot::HasSlot(x, y); }
};

// A column `height` cells high at x = 0.
inline std::vector<int2> Column(int height) {
    std::vector<int2> cells;
    for (int y = 0; y < height; ++y) cells.push_back(int2(0, y));
    return cells;
}

inline std::vector<int2> Rect(int width, int height) {
    std::vector<int2> cells;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) cells.push_back(int2(x, y));
    return cells;
}

} // namespace SlotTest
