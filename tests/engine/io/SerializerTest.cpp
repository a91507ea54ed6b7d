#include "engine/io/Serializer.h"

#include <gtest/gtest.h>

namespace IoTest {
struct Inner { int A = 0; std::string B; };
LV_SERIALIZABLE(Inner, A, B)
}

TEST(Serializer, Smoke) {
    IoTest::Inner in{3, "x"};
    EXPECT_EQ(Engine::Serializer::ToString(in), R"({"a":3,"b":"x"})");
}
