/*
 * Parses command lines and checks the resulting options, with no application started. Flags the
 * engine knows land in typed fields, other flags stay available by name for the game, and bad
 * input is collected in the errors list instead of ending the program.
 */
#include <gtest/gtest.h>

#include "engine/app/LaunchOptions.h"

using Engine::LaunchOptions;

namespace {

LaunchOptions ParseLine(std::vector<const char*> args) {
    // Parse expects a full argv, whose first entry is the program's name. The vector is a copy, so
    // the caller's list stays as it was.
    args.insert(args.begin(), "lantervale");
    return LaunchOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(LaunchOptions, ReadsEngineFlagsAndKeepsGameFlags) {
    // Values may follow as the next argument or after an equals sign, and both forms are mixed
    // here.
    auto o = ParseLine({"--headless", "--frames", "120", "--seed=7", "--data", "/tmp/x", "--seconds", "2.5",
                        "--server", "http://127.0.0.1:9/", "--screenshot", "out.png", "--json-max-bytes",
                        "4096", "--json-max-depth=40", "--input-script", "run.script"});
    EXPECT_TRUE(o.errors.empty());
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.jsonMaxBytes, 4096u);
    EXPECT_EQ(o.jsonMaxDepth, 40);
    EXPECT_EQ(o.inputScript, "run.script");
    // Looked up without the leading dashes.
    EXPECT_EQ(o.Get("server"), "http://127.0.0.1:9/");
    EXPECT_FALSE(o.Has("debug"));
}

TEST(LaunchOptions, BadValuesAreReported) {
    struct Case {
        std::vector<const char*> args;
    };
    // Covers values that are not numbers, missing, negative, zero or followed by a unit, and an
    // argument that is no flag. The wording of the errors is left open.
    for (const auto& c : std::vector<Case>{{{"--frames", "ten"}},
                                           {{"--frames"}},
                                           {{"--seed", "-3"}},
                                           {{"--seconds", "x"}},
                                           {{"--json-max-bytes", "0"}},
                                           {{"--json-max-bytes", "1M"}},
                                           {{"--json-max-depth", "-1"}},
                                           {{"--input-script"}},
                                           {{"stray"}}}) {
        EXPECT_FALSE(ParseLine(c.args).errors.empty()) << c.args[0];
    }
}

} // namespace
