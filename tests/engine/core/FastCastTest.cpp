#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/FastCast.h"

using Engine::FastCast;

namespace {

// A small hierarchy with what makes casts differ: a second interface at an offset, a shared
// virtual base whose place depends on the complete type, and a type that is neither.
struct Root {
    virtual ~Root() = default;
    int root = 0;
};
struct Shared {
    virtual ~Shared() = default;
    int shared = 1;
};
struct Painted {
    virtual ~Painted() = default;
    int paint = 2;
};
struct Left : Root, virtual Shared {
    Left();
    // What the cast answered while this part of the object was being built.
    Shared* sharedWhileBuilt = nullptr;
    bool sharedMatchesWhileBuilt = false;
};
struct Right : virtual Shared {
    int right = 3;
};
struct Both : Right, Left, Painted {
    int both = 4;
};
struct Plain : Root {};

Left::Left() {
    sharedWhileBuilt = FastCast<Shared>(static_cast<Root*>(this));
    sharedMatchesWhileBuilt = sharedWhileBuilt == dynamic_cast<Shared*>(static_cast<Root*>(this));
}

TEST(FastCast, AnswersAsDynamicCastForEveryKindOfObject) {
    std::vector<std::unique_ptr<Root>> objects;
    objects.push_back(std::make_unique<Plain>());
    objects.push_back(std::make_unique<Left>());
    objects.push_back(std::make_unique<Both>());
    objects.push_back(std::make_unique<Plain>());
    objects.push_back(std::make_unique<Both>());
    // Twice over: the second round answers from what the first one remembered.
    for (int round = 0; round < 2; ++round)
        for (const auto& object : objects) {
            Root* p = object.get();
            EXPECT_EQ(FastCast<Shared>(p), dynamic_cast<Shared*>(p)) << round;
            EXPECT_EQ(FastCast<Painted>(p), dynamic_cast<Painted*>(p)) << round;
            EXPECT_EQ(FastCast<Left>(p), dynamic_cast<Left*>(p)) << round;
            EXPECT_EQ(FastCast<Both>(p), dynamic_cast<Both*>(p)) << round;
            const Root* constant = p;
            EXPECT_EQ(FastCast<const Painted>(constant), dynamic_cast<const Painted*>(constant)) << round;
        }
    EXPECT_EQ(FastCast<Shared>(static_cast<Root*>(nullptr)), nullptr);
}

TEST(FastCast, AnObjectStillBeingBuiltIsAnsweredForWhatItIsThen) {
    // A complete Left first, so its answer is remembered, then Left parts of larger objects, whose
    // shared base sits elsewhere while they are built.
    Left alone;
    EXPECT_TRUE(alone.sharedMatchesWhileBuilt);
    for (int i = 0; i < 2; ++i) {
        Both both;
        EXPECT_TRUE(both.sharedMatchesWhileBuilt) << i;
        EXPECT_EQ(FastCast<Shared>(static_cast<Root*>(static_cast<Left*>(&both))), static_cast<Shared*>(&both)) << i;
    }
}

TEST(FastCast, ManyKindsOfObjectsKeepTheirOwnAnswers) {
    // Enough distinct source types to make the table grow.
    struct Base {
        virtual ~Base() = default;
    };
    struct Mark {
        virtual ~Mark() = default;
    };
    struct A0 : Base {};
    struct A1 : Base, Mark {};
    struct A2 : Base {};
    struct A3 : Mark, Base {};
    struct A4 : Base {};
    struct A5 : Base, Mark {};
    struct A6 : Base {};
    struct A7 : Mark, Base {};
    std::vector<std::unique_ptr<Base>> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(std::make_unique<A0>());
        objects.push_back(std::make_unique<A1>());
        objects.push_back(std::make_unique<A2>());
        objects.push_back(std::make_unique<A3>());
        objects.push_back(std::make_unique<A4>());
        objects.push_back(std::make_unique<A5>());
        objects.push_back(std::make_unique<A6>());
        objects.push_back(std::make_unique<A7>());
    }
    for (const auto& object : objects) EXPECT_EQ(FastCast<Mark>(object.get()), dynamic_cast<Mark*>(object.get()));
}

} // namespace
