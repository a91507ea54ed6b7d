// Runs the tablecheck tool on copies of the shipped tables, each with one broken reference.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// exitCode stays -1 when the tool could not be started or was ended by a signal, which keeps those
// cases apart from its own 0 and 1.
struct Result {
    int exitCode = -1;
    std::string output;
};

// Builds a private content tree in a temporary folder, lets a test damage it, and runs the tool on
// it as a separate process. The shipped files are read as the source of the copies and are not
// written to.
class TablecheckFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id separates test processes running side by side, and the static counter
        // separates the tests within one process.
        root = fs::temp_directory_path() /
               ("lv_tablecheck_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // The recursive copy creates the target folder but not its parents, so bundles has to
        // exist first.
        fs::create_directories(root / "bundles");
        fs::copy(fs::path(LV_SOURCE_DIR) / "content/bundles/Table", root / "bundles/Table",
                 fs::copy_options::recursive);
        // The dialog scripts name backgrounds, figures, music and sounds, which the check looks for.
        for (const char* folder : {"Texture/DialogBg", "Texture/Role", "Audio/DialogMusic", "Audio/DialogSound",
                                   "Audio/Sound"}) {
            fs::create_directories(root / "bundles" / folder);
            fs::copy(fs::path(LV_SOURCE_DIR) / "content/bundles" / folder, root / "bundles" / folder,
                     fs::copy_options::recursive);
        }
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path TableFile(const std::string& name) const { return root / "bundles/Table" / (name + ".json"); }

    // Parses the table, lets the callback change it, and writes it back. ordered_json keeps the
    // keys in file order instead of sorting them. A missing or malformed file makes parse throw,
    // which fails the test.
    void Edit(const std::string& table, const std::function<void(Json&)>& change) {
        Json doc;
        {
            // The block closes the input before the same file is opened for writing, which
            // truncates it.
            std::ifstream in(TableFile(table));
            doc = Json::parse(in);
        }
        change(doc);
        std::ofstream(TableFile(table)) << doc.dump(1);
    }

    // Finds a row by its int Id and returns a reference into the document, so assigning through it
    // edits the table. A missing row throws, so that a test cannot go on without having made its
    // change. Do not keep the reference across adding or erasing rows.
    static Json& Row(Json& rows, int id) {
        for (auto& row : rows) {
            if (row["Id"] == id) return row;
        }
        throw std::runtime_error("no row " + std::to_string(id));
    }

    // Runs the tool through a shell with the tree's root as its argument. The root is quoted, and
    // 2>&1 folds error output into the same pipe, so messages are found whichever stream carries
    // them.
    Result Run() const {
        Result result;
        std::string command = std::string(TABLECHECK_EXE) + " '" + root.string() + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            result.output.append(buffer, n);
        // pclose returns a wait status, not the exit code: on Linux an exit code of 1 arrives as
        // 256, from which WEXITSTATUS gets 1 back.
        int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    // Demands exit code 1 exactly, so a crash (-1) or a command the shell cannot find (127) does
    // not pass for a refusal. The message is matched as a part of the output, so other reports may
    // stand beside it.
    void ExpectBroken(const std::string& naming) {
        Result r = Run();
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(naming), std::string::npos) << "expected \"" << naming << "\" in:\n"
                                                            << r.output;
    }

    fs::path root;
};

// The baseline for the tests below: since the untouched copy gives 0, a 1 elsewhere comes from the
// edit.
TEST_F(TablecheckFixture, UnchangedCopyPasses) {
    Result r = Run();
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(TablecheckFixture, GoodsIdWithoutGoodsRow) {
    Edit("GoodsId", [](Json& d) { d["Bomb"] = 9999; });
    ExpectBroken("GoodsId: Bomb names goods 9999");
}

TEST_F(TablecheckFixture, TaskOfAMissingChapter) {
    // Row 3 is moved to a chapter that the Chapter table must not contain; shipping a chapter 7
    // would call for another number here.
    Edit("Task", [](Json& d) { Row(d, 3)["Chapter"] = 7; });
    ExpectBroken("Task: 3 belongs to Chapter 7");
}

TEST_F(TablecheckFixture, GrandTaskStepsWithAGap) {
    // The row keeps its place in the array and becomes 15, yet the message pairs 4 with 6, so
    // steps are compared in id order rather than file order.
    Edit("GrandTask", [](Json& d) { Row(d, 5)["Id"] = 15; });
    ExpectBroken("GrandTask: steps of RedBlock are not consecutive: 4 is followed by 6");
}

// A step that asks for no targets (or fewer than none) would be reached by any level and divide by
// zero in the bar's progress.
TEST_F(TablecheckFixture, GrandTaskStepAskingForNoTargets) {
    for (int count : {0, -3}) {
        // The second pass overwrites the first one's value in the same row, so no restore is
        // needed between them.
        Edit("GrandTask", [count](Json& d) { Row(d, 2)["TargetCount"] = count; });
        ExpectBroken("GrandTask: 2 has TargetCount " + std::to_string(count));
    }
}

TEST_F(TablecheckFixture, DiaryWithAGap) {
    // erase takes an index counted from 0, so this removes the third row, the one with id 3.
    Edit("Diary", [](Json& d) { d.erase(2); });
    ExpectBroken("Diary: ids must run from 1 without gaps; 3 is missing");
}

TEST_F(TablecheckFixture, CollectionWithAGap) {
    Edit("Collection", [](Json& d) { Row(d, 2)["Id"] = 20; });
    ExpectBroken("Collection: ids must run from 1 without gaps; 2 is missing");
}

TEST_F(TablecheckFixture, ElementIdWithoutRow) {
    Edit("MatchElementId", [](Json& d) { d["Honey"] = 999; });
    ExpectBroken("MatchElementId: Honey names element 999");
}

TEST_F(TablecheckFixture, NamedElementWithoutTemplate) {
    Edit("MatchElement", [](Json& d) { Row(d, 38)["prefabName"] = ""; });
    ExpectBroken("MatchElement: 38 (MatchElementId.GrayBomb) has no template");
}

TEST_F(TablecheckFixture, EffectWithoutSoundRow) {
    Edit("EffectAndSound", [](Json& d) { Row(d, 12)["Sound_ID"] = 123; });
    ExpectBroken("EffectAndSound: 12 has Sound_ID 123");
}

TEST_F(TablecheckFixture, TemplateTextWithoutLanguageRow) {
    // SetUp copies no Prefab folder, so this tree holds just the probe. Its text marks an id with
    // a leading @, which the message leaves out, and its child names the existing id claim through
    // langKey.
    fs::create_directories(root / "bundles/Prefab/Test");
    std::ofstream(root / "bundles/Prefab/Test/Probe.json")
        << R"({"name":"Probe","components":[{"type":"Text","text":"@no_such_text"}],
              "children":[{"name":"Label","components":[{"type":"UITextLanguage","langKey":"claim"}]}]})";
    ExpectBroken("Prefab/Test/Probe: uses text id no_such_text");
}

TEST_F(TablecheckFixture, TextMissingInOneLanguage) {
    Edit("Language", [](Json& d) {
        // Language ids are text, so Row, which takes an int, cannot find the line and the loop
        // matches by hand.
        for (auto& row : d) {
            if (row["Id"] == "claim") row["CHA"] = "";
        }
    });
    ExpectBroken("Language: claim lacks its CHA text");
}

TEST_F(TablecheckFixture, TableThatDoesNotLoad) {
    std::ofstream(TableFile("Chest")) << "[{\"Id\":";
    ExpectBroken("Table/Chest: does not load");
}

TEST_F(TablecheckFixture, DuplicateRow) {
    Edit("Chapter", [](Json& d) { d.push_back(d[0]); });
    ExpectBroken("Table/Chapter: Table/Chapter id duplicate :1");
}

TEST_F(TablecheckFixture, VariantOutOfStep) {
    Edit("Dialog_CHN", [](Json& d) { d.erase(0); });
    ExpectBroken("Table/Dialog_CHN: does not hold the same rows");
}

// Level files: a copy of the shipped ones with one fault each is refused, naming the file and field.
class TablecheckLevels : public TablecheckFixture {
protected:
    // The base must run first because it creates the tree under root; the levels are then added to
    // it, and the inherited TearDown removes them too.
    void SetUp() override {
        TablecheckFixture::SetUp();
        fs::create_directories(root / "bundles/Match3Submodule/Export/levels");
        fs::copy(fs::path(LV_SOURCE_DIR) / "content/bundles/Match3Submodule/Export/levels/Release",
                 root / "bundles/Match3Submodule/Export/levels/Release", fs::copy_options::recursive);
    }
    fs::path LevelFile(int id) const {
        return root / "bundles/Match3Submodule/Export/levels/Release" / ("LevelItem_" + std::to_string(id) + ".json");
    }
    void EditLevel(int id, const std::function<void(Json&)>& change) {
        Json doc;
        {
            std::ifstream in(LevelFile(id));
            doc = Json::parse(in);
        }
        change(doc);
        std::ofstream(LevelFile(id)) << doc.dump();
    }
};

TEST_F(TablecheckLevels, ShippedLevelsPass) {
    Result r = Run();
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// A guide row whose cell is no slot of its level, or a step waiting for a tap on the board that opens
// no cell, could never end: both are refused with the row and the cause.
TEST_F(TablecheckLevels, GuideRowsThatCannotWorkOnTheirLevel) {
    struct Case {
        int row;
        const char* hl;
        const char* click;
        const char* naming;
    };
    // The first two numbers of a cell text give the cell, so 9:4:0 points at (9, 4), which level 8
    // lacks. The second case leaves both lists empty although its step waits for a tap on the
    // board.
    const Case cases[] = {
        {802, "9:4:0", "9:4:0", "802 names cell (9, 4), which is no slot of level 8"},
        {1402, "", "", "1402 waits for a tap on the board but opens no cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Edit("LevelTutorial", [&](Json& d) {
            Row(d, c.row)["HLCells"] = c.hl;
            Row(d, c.row)["ClickCells"] = c.click;
        });
        ExpectBroken(c.naming);
        // Brings back the shipped table so that the next case has its own fault and not this one
        // too; copy_file would fail on the existing target without overwrite_existing.
        fs::copy_file(fs::path(LV_SOURCE_DIR) / "content/bundles/Table/LevelTutorial.json",
                      TableFile("LevelTutorial"), fs::copy_options::overwrite_existing);
    }
}

TEST_F(TablecheckLevels, EachFaultNamesFileAndField) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        const char* naming;
    };
    // In level 2 the slot at index 3 is cell (0, 3) and the one at index 6 is (0, 6), the top of
    // column 0. The chip is content 0 of the first and the generator content 1 of the second, so
    // erasing by index depends on that order in the shipped file.
    const Case cases[] = {
        {"unknown template", [](Json& d) { d["slots"][0]["content"][0]["name"] = "Missing"; },
         "LevelItem_2: \"slots[0].content[0].name\": \"Missing\" is not a known template"},
        {"board too wide", [](Json& d) { d["width"] = 13; }, "LevelItem_2: \"width\": 13 is outside 1..12"},
        {"slot without chip", [](Json& d) { d["slots"][3]["content"].erase(0); },
         "LevelItem_2: slot (0, 3) has no chip at the start"},
        {"column without generator", [](Json& d) { d["slots"][6]["content"].erase(1); },
         "LevelItem_2: column 0 has no generator at its top slot (0, 6)"},
        {"quota not written", [](Json& d) { d.erase("generatorExtension"); },
         "LevelItem_2: \"generatorExtension\" is not written out"},
        {"wrong id", [](Json& d) { d["ID"] = 5; }, "LevelItem_2: holds the design of LevelItem_5"},
    };
    // Keeps the file's text as it was before the first edit. The lambda closes the stream when it
    // returns, and the empty braces build the end iterator that stops the copy at the end of the
    // file.
    const std::string original = [&] {
        std::ifstream in(LevelFile(2));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restoring at the start of a pass drops the previous case's fault; the last one is left
        // in place for TearDown to delete with the tree.
        std::ofstream(LevelFile(2)) << original;
        EditLevel(2, c.change);
        ExpectBroken(c.naming);
    }
}

// The first content of that template in a level document.
Json& FirstContent(Json& doc, const std::string& name) {
    // Slots are searched in file order, so the cell named in an expected message is that of the
    // first match, such as (1, 1) for BalloonChip in level 12. A level without the template
    // throws, so a case cannot run unedited.
    for (auto& slot : doc["slots"])
        for (auto& content : slot["content"])
            if (content["name"] == name) return content;
    throw std::runtime_error("no " + name + " in the level");
}

// The named parameter of a content; added (as the game writes one) when missing.
Json& Parameter(Json& content, const std::string& name) {
    for (auto& parameter : content["parameters"])
        if (parameter["name"] == name) return parameter;
    // A new parameter is a copy of the first one with the name replaced, so it brings that one's
    // other fields along; the caller then sets the field the case is about.
    Json parameter = content["parameters"].empty() ? Json::object() : content["parameters"][0];
    parameter["name"] = name;
    content["parameters"].push_back(parameter);
    // The reference is taken after push_back, which may move the array's elements and would leave
    // an earlier one dangling.
    return content["parameters"].back();
}

// A value a piece uses as an index or a colour must be in range: the game would clamp it with an
// error line. Each case breaks one value of a shipped level; a value a piece reads as "random" passes.
TEST_F(TablecheckLevels, ValuesUsedAsIndexOrColourOutOfRange) {
    // The layer drawings of the sky lantern, as its template would list them.
    const fs::path feature = root / "bundles/Match3Submodule/Export/Match/LevelPrefabs/Feature";
    // SetUp copies no templates, so the test writes a small one whose three layerObjects set the
    // highest allowed layer to 3.
    fs::create_directories(feature);
    std::ofstream(feature / "BalloonChip.json")
        << R"({"name":"BalloonChip","components":[{"BalloonChip":{"layerObjects":["l1","l2","l3"]}}]})";
    struct Case {
        const char* what;
        int level;
        std::function<void(Json&)> change;
        const char* naming; // "" when the level must still pass
    };
    // Layers are tried at the limit (3), past it (4) and at 0. Colours are written as text and
    // reported as numbers: "7" becomes 7, Unknown 100 and Universal 102. Unknown is refused for a
    // SimpleChip but accepted for the two bombs, which read it as a random colour.
    const Case cases[] = {
        {"as many layers as drawings", 12, [](Json& d) { Parameter(FirstContent(d, "BalloonChip"), "layer")["Float"] = 3; },
         ""},
        {"a layer beyond the drawings", 12,
         [](Json& d) { Parameter(FirstContent(d, "BalloonChip"), "layer")["Float"] = 4; },
         "LevelItem_12: slot (1, 1) BalloonChip: \"layer\" 4 is beyond its 3 layer drawings"},
        {"a gourd of no layers", 22, [](Json& d) { Parameter(FirstContent(d, "Watermelon"), "layer")["Float"] = 0; },
         "LevelItem_22: slot (1, 1) Watermelon: \"layer\" 0 leaves no layer to draw"},
        {"a sky lantern of layer 0", 12, [](Json& d) { Parameter(FirstContent(d, "BalloonChip"), "layer")["Float"] = 0; },
         "LevelItem_12: slot (1, 1) BalloonChip: \"layer\" 0 leaves no layer to draw"},
        {"a gourd without a layer takes its default", 22,
         [](Json& d) {
             // Taking the layer away differs from writing 0: without the parameter the level
             // passes, while the 0 in the earlier gourd case is refused.
             auto& parameters = FirstContent(d, "Watermelon")["parameters"];
             for (size_t i = 0; i < parameters.size(); ++i)
                 if (parameters[i]["name"] == "layer") parameters.erase(i);
         },
         ""},
        {"a chip of no colour", 12, [](Json& d) { Parameter(FirstContent(d, "SimpleChip"), "color")["ItemColor"] = "Unknown"; },
         "LevelItem_12: slot (0, 0) SimpleChip: \"color\" 100 is not a piece colour"},
        {"a chip of colour 7", 12, [](Json& d) { Parameter(FirstContent(d, "SimpleChip"), "color")["ItemColor"] = "7"; },
         "LevelItem_12: slot (0, 0) SimpleChip: \"color\" 7 is not a piece colour"},
        {"a dyed lantern of no colour", 14,
         [](Json& d) { Parameter(FirstContent(d, "ColorBalloon"), "color")["ItemColor"] = "Universal"; },
         "ColorBalloon: \"color\" 102 is not a piece colour"},
        {"a colour bomb of a random colour", 17,
         [](Json& d) { Parameter(FirstContent(d, "DiscoBomb"), "color")["ItemColor"] = "Unknown"; }, ""},
        {"a colour bomb of colour 6", 17, [](Json& d) { Parameter(FirstContent(d, "DiscoBomb"), "color")["ItemColor"] = "6"; },
         "DiscoBomb: \"color\" 6 is not a piece colour (0 to 5, or Unknown)"},
        {"a plain bomb of a random colour", 21,
         [](Json& d) { Parameter(FirstContent(d, "SimpleBomb"), "color")["ItemColor"] = "Unknown"; }, ""},
        {"a plain bomb of colour 9", 21, [](Json& d) { Parameter(FirstContent(d, "SimpleBomb"), "color")["ItemColor"] = "9"; },
         "SimpleBomb: \"color\" 9 is not a piece colour (0 to 5, or Unknown)"},
        {"a candle without colour rules", 24,
         [](Json& d) {
             auto& parameters = FirstContent(d, "DiscolorElement")["parameters"];
             for (size_t i = 0; i < parameters.size(); ++i)
                 if (parameters[i]["name"] == "ActiveRandomDiscolor") parameters.erase(i);
         },
         "LevelItem_24: slot (1, 1) DiscolorElement: has no \"ActiveRandomDiscolor\" colour rules"},
        {"a candle listing colour 9", 24,
         [](Json& d) {
             // The list is JSON held inside a string, not an array; 0 is a valid colour, so the
             // report has to single out the 9.
             Parameter(FirstContent(d, "DiscolorElement"), "ActiveRandomDiscolor")["discolorExtension"]["randomList"] =
                 "[0,9]";
         },
         "DiscolorElement: lists the colour 9, not a piece colour"},
        {"a candle with an empty list", 24,
         [](Json& d) {
             auto& rules = Parameter(FirstContent(d, "DiscolorElement"), "ActiveRandomDiscolor")["discolorExtension"];
             // List and count are emptied together, so the fault is the empty list and not a
             // disagreement between the two.
             rules["randomList"] = "[]";
             rules["randomListCount"] = 0;
         },
         "DiscolorElement: has an empty colour list and draws no colours"},
        {"a candle drawing from no colours", 26,
         [](Json& d) {
             // Level 26 is used because its candle takes its colours from a group; keys and
             // values, again lists held in strings, are emptied together.
             auto& group = Parameter(FirstContent(d, "DiscolorElement"), "ActiveRandomDiscolor")["discolorExtension"]
                                                                                           ["discolorElementOfGroup"];
             group["keys"] = "[]";
             group["values"] = "[]";
         },
         "DiscolorElement: draws its colours from a group with no colours"},
        {"an element group beyond the groups", 12,
         [](Json& d) {
             // Turns a plain chip into a reference to an element group. Level 12 has no
             // elementGroups entries, so index 2 points at nothing.
             Json& chip = FirstContent(d, "SimpleChip");
             chip["name"] = "SlotElementGroup";
             chip["elementId"] = 3;
             Parameter(chip, "randomElementIndex")["Float"] = 2;
         },
         "is not an index of \"elementGroups\" (0 entries)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string original = [&] {
            std::ifstream in(LevelFile(c.level));
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        EditLevel(c.level, c.change);
        // An empty naming marks a case that must pass; there exit code 0 is demanded and the
        // output is shown on failure.
        if (*c.naming) {
            ExpectBroken(c.naming);
        } else {
            Result r = Run();
            EXPECT_EQ(r.exitCode, 0) << r.output;
        }
        // The tool checks the whole tree, so a fault left behind here would make a later case that
        // must pass fail.
        std::ofstream(LevelFile(c.level)) << original;
    }
}

// Overlay and crate values the game reads as a layer, a colour or a cell: a glass pane draws one of
// its three sprites, a single-ink crate is matched against one chip colour, a teleport's target is
// another slot.
TEST_F(TablecheckLevels, OverlayValuesOutOfRange) {
    const fs::path feature = root / "bundles/Match3Submodule/Export/Match/LevelPrefabs/Feature";
    fs::create_directories(feature);
    std::ofstream(feature / "Glass.json")
        << R"({"name":"Glass","components":[{"Glass":{"sprites":["s1","s2","s3"],"glasses":["g1","g2","g3"]}}]})";
    struct Case {
        const char* what;
        int level;
        std::function<void(Json&)> change;
        const char* naming; // "" when the level must still pass
    };
    // A teleport target is a cell written as text. (9, 9) is off the board and (1, 0) is the
    // teleport's own slot; both get the same message, because the target must be another slot.
    const Case cases[] = {
        {"a pane of three layers", 40, [](Json& d) { Parameter(FirstContent(d, "Glass"), "layer")["Float"] = 3; }, ""},
        {"a pane of four layers", 40, [](Json& d) { Parameter(FirstContent(d, "Glass"), "layer")["Float"] = 4; },
         "LevelItem_40: slot (1, 1) Glass: \"layer\" 4 is beyond its 3 layer drawings"},
        {"a pane of no layers", 40, [](Json& d) { Parameter(FirstContent(d, "Glass"), "layer")["Float"] = 0; },
         "LevelItem_40: slot (1, 1) Glass: \"layer\" 0 leaves no layer to draw"},
        {"a single-ink crate of colour 7", 44,
         [](Json& d) { Parameter(FirstContent(d, "SodaBottleSameColor"), "color")["ItemColor"] = "7"; },
         "LevelItem_44: slot (1, 5) SodaBottleSameColor: \"color\" 7 is not a piece colour"},
        {"a single-ink crate of no colour", 44,
         [](Json& d) { Parameter(FirstContent(d, "SodaBottleSameColor"), "color")["ItemColor"] = "Unknown"; },
         "SodaBottleSameColor: \"color\" 100 is not a piece colour"},
        {"a teleport aimed off the board", 42,
         [](Json& d) { Parameter(FirstContent(d, "Teleport"), "target")["Coordinate"] = "(9, 9)"; },
         "LevelItem_42: slot (1, 0) Teleport: \"target\" (9, 9) is no other slot of the board"},
        {"a teleport aimed at itself", 42,
         [](Json& d) { Parameter(FirstContent(d, "Teleport"), "target")["Coordinate"] = "(1, 0)"; },
         "Teleport: \"target\" (1, 0) is no other slot of the board"},
        {"a teleport without a target", 42,
         [](Json& d) {
             auto& parameters = FirstContent(d, "Teleport")["parameters"];
             for (size_t i = 0; i < parameters.size(); ++i)
                 if (parameters[i]["name"] == "target") parameters.erase(i);
         },
         "Teleport: names no \"target\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string original = [&] {
            std::ifstream in(LevelFile(c.level));
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        EditLevel(c.level, c.change);
        if (*c.naming) {
            ExpectBroken(c.naming);
        } else {
            Result r = Run();
            EXPECT_EQ(r.exitCode, 0) << r.output;
        }
        std::ofstream(LevelFile(c.level)) << original;
    }
}

// The crates' and padlocks' values: a layer within the crate's drawings (a padlock counts up to 99),
// a dyed crate of a piece colour, a padlock of a piece colour or none.
TEST_F(TablecheckLevels, CrateAndPadlockValuesOutOfRange) {
    const fs::path feature = root / "bundles/Match3Submodule/Export/Match/LevelPrefabs/Feature";
    fs::create_directories(feature);
    // Box and ColorBox get three drawings; LockBlock gets no template here, and its limit of 99
    // holds without one.
    std::ofstream(feature / "Box.json") << R"({"name":"Box","components":[{"Box":{"layerObjects":["a","b","c"]}}]})";
    std::ofstream(feature / "ColorBox.json")
        << R"({"name":"ColorBox","components":[{"ColorBox":{"layerObjects":["a","b","c"]}}]})";
    struct Case {
        const char* what;
        int level;
        std::function<void(Json&)> change;
        const char* naming; // "" when the level must still pass
    };
    // Unknown is allowed for a padlock, yet for a dyed crate the same text is refused as colour
    // 100.
    const Case cases[] = {
        {"a crate of its three layers", 31, [](Json& d) { Parameter(FirstContent(d, "Box"), "layer")["Float"] = 3; }, ""},
        {"a crate of four", 31, [](Json& d) { Parameter(FirstContent(d, "Box"), "layer")["Float"] = 4; },
         "LevelItem_31: slot (0, 3) Box: \"layer\" 4 is beyond its 3 layer drawings"},
        {"a crate of none", 32, [](Json& d) { Parameter(FirstContent(d, "Box"), "layer")["Float"] = 0; },
         "Box: \"layer\" 0 leaves no layer to draw"},
        {"a dyed crate of colour 6", 34, [](Json& d) { Parameter(FirstContent(d, "ColorBox"), "color")["ItemColor"] = "6"; },
         "ColorBox: \"color\" 6 is not a piece colour (0 to 5)"},
        {"a dyed crate of no colour", 34,
         [](Json& d) { Parameter(FirstContent(d, "ColorBox"), "color")["ItemColor"] = "Unknown"; },
         "ColorBox: \"color\" 100 is not a piece colour"},
        {"a padlock of 99", 37, [](Json& d) { Parameter(FirstContent(d, "LockBlock"), "layer")["Float"] = 99; }, ""},
        {"a padlock of 100", 37, [](Json& d) { Parameter(FirstContent(d, "LockBlock"), "layer")["Float"] = 100; },
         "LockBlock: \"layer\" 100 is beyond its 99 layer drawings"},
        {"a padlock of none", 37, [](Json& d) { Parameter(FirstContent(d, "LockBlock"), "layer")["Float"] = -1; },
         "LockBlock: \"layer\" -1 leaves no layer to draw"},
        {"a padlock of no colour", 37,
         [](Json& d) { Parameter(FirstContent(d, "LockBlock"), "color")["ItemColor"] = "Unknown"; }, ""},
        {"a padlock of colour 8", 37, [](Json& d) { Parameter(FirstContent(d, "LockBlock"), "color")["ItemColor"] = "8"; },
         "LockBlock: \"color\" 8 is not a piece colour (0 to 5, or Unknown)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string original = [&] {
            std::ifstream in(LevelFile(c.level));
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        EditLevel(c.level, c.change);
        if (*c.naming) {
            ExpectBroken(c.naming);
        } else {
            Result r = Run();
            EXPECT_EQ(r.exitCode, 0) << r.output;
        }
        std::ofstream(LevelFile(c.level)) << original;
    }
}

// The slot of a level document at a cell.
Json& SlotAt(Json& doc, const std::string& position) {
    // The position is compared as text, so the space after the comma matters: (8, 3) is found,
    // (8,3) would throw.
    for (auto& slot : doc["slots"])
        if (slot["position"] == position) return slot;
    throw std::runtime_error("no slot " + position);
}

// A piece that reaches beyond its cell or belongs to a group must be placed whole: the game would
// leave it out, or guess its group, with an error line.
TEST_F(TablecheckLevels, PiecesPlacedBeyondTheBoardOnAnotherOrWithoutAGroup) {
    struct Case {
        const char* what;
        int level;
        std::function<void(Json&)> change;
        const char* naming;
    };
    // The dragon in slot (1, 6) also covers (2, 5), so its square spans columns 1 to 2 and rows 5
    // to 6. At (8, 3) it needs column 9, which this board lacks, and a chip put at (2, 5) lies
    // under it.
    const Case cases[] = {
        {"a dragon at the right edge", 46,
         [](Json& d) {
             // Copied by value, so the shipped dragon stays where it is and a second one is
             // placed; the new content replaces whatever the edge slot held.
             Json dragon = FirstContent(d, "RainbowSheep");
             SlotAt(d, "(8, 3)")["content"] = Json::array({dragon});
         },
         "LevelItem_46: slot (8, 3) RainbowSheep: its 2x2 square leaves the board at (9, 3)"},
        {"a chip under a dragon", 46,
         [](Json& d) { SlotAt(d, "(2, 5)")["content"] = SlotAt(d, "(0, 0)")["content"]; },
         "LevelItem_46: slot (1, 6) RainbowSheep: its 2x2 square overlaps the piece at (2, 5)"},
        {"two lantern stacks sharing a cell", 47,
         [](Json& d) {
             // The second stack goes one column and one row away from the one at (1, 4). Two 2x2
             // squares offset like that share exactly one cell, which is enough to be refused.
             Json stack = FirstContent(d, "CanTower");
             SlotAt(d, "(2, 5)")["content"] = Json::array({stack});
         },
         "its 2x2 square overlaps the square at (1, 4)"},
        {"a lamp without a group", 47,
         [](Json& d) {
             // The lamp is a reference into the level, so storing the filtered list back into it
             // is what removes group from the file.
             Json& lamp = FirstContent(d, "LightGroup");
             Json kept = Json::array();
             for (auto& parameter : lamp["parameters"])
                 if (parameter["name"] != "group") kept.push_back(parameter);
             lamp["parameters"] = kept;
         },
         "LightGroup: names no \"group\""},
        {"a lamp of group -1", 47, [](Json& d) { Parameter(FirstContent(d, "LightGroup"), "group")["Float"] = -1; },
         "LightGroup: \"group\" -1 is not a group (0 or more)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string original = [&] {
            std::ifstream in(LevelFile(c.level));
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        EditLevel(c.level, c.change);
        ExpectBroken(c.naming);
        std::ofstream(LevelFile(c.level)) << original;
    }
}

} // namespace
