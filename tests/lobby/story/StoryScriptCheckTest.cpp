/*
 * Runs StoryScriptCheck over the shipped dialog tables and over copies with one thing broken.
 * ScriptCopy sets up a bundles folder of its own, a test changes a row or a table file in it, and
 * Run returns its findings as a list of texts, empty when there are none. The tests look for part
 * of a text, so further findings from the same change do no harm.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Json.h"
#include "src/lobby/story/StoryScriptCheck.h"
#include "tests/support/PanelTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A bundles folder with copies of the shipped dialog and role tables and the shipped art and sounds.
class ScriptCopy {
public:
    ScriptCopy() : m_dir("story-scripts") {
        const fs::path bundles = fs::path(PanelTest::SourceDir()) / "content" / "bundles";
        fs::create_directories(m_dir / "Table");
        // The tables are real copies because tests rewrite them.
        for (const char* t : {"Dialog", "Dialog_CHN", "Role"})
            fs::copy_file(bundles / "Table" / (std::string(t) + ".json"),
                          m_dir / ("Table/" + std::string(t) + ".json"));
        // Art and sounds are only linked: the tests do not write there, and a copy for each case
        // would be slow. Nothing may be written through these links, as it would land in the
        // source tree.
        fs::create_directory_symlink(bundles / "Texture", m_dir / "Texture");
        fs::create_directory_symlink(bundles / "Audio", m_dir / "Audio");
    }
    Engine::Json Read(const std::string& table) const {
        std::ifstream in(m_dir / ("Table/" + table + ".json"));
        return Engine::Json::parse(in);
    }
    void Write(const std::string& table, const Engine::Json& doc) const {
        // Opening the stream empties the file, so the whole document is written anew.
        std::ofstream out(m_dir / ("Table/" + table + ".json"));
        out << doc.dump(1);
    }
    // Changes one column of the row with `id`.
    void Set(const std::string& table, const std::string& id, const char* column,
             const std::string& value) const {
        // An id that matches no row leaves the table as it was, and the caller then sees its
        // expected problem missing.
        Engine::Json doc = Read(table);
        for (auto& row : doc)
            if (row["Id"] == id) row[column] = value;
        Write(table, doc);
    }
    std::string Root() const { return m_dir.Path().string(); }

private:
    TestSupport::TempFolder m_dir;
};

// True if one of the problems contains the text. Order and number of the problems do not matter.
bool Names(const std::vector<std::string>& problems, const std::string& needle) {
    for (const std::string& p : problems)
        if (p.find(needle) != std::string::npos) return true;
    return false;
}

TEST(StoryScriptCheck, TheShippedScriptsPass) {
    ScriptCopy copy;
    const auto problems = StoryScriptCheck::Run(copy.Root());
    // Reports each problem as a failure of its own, so one run lists them all.
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
}

TEST(StoryScriptCheck, OneBrokenRowIsNamedWithItsTableFile) {
    struct Case {
        const char* table;
        const char* id;
        const char* column;
        const char* value;
        const char* problem;
    };
    // The rows named here must exist in the shipped tables. A case gives just the telling part of
    // its message: the table and row where they matter, otherwise what is missing. A change in one
    // language can also make the two tables differ, which adds a problem beside the expected one.
    const Case cases[] = {
        {"Dialog", "task1_03", "Content", "[[emoji Happy]]Hi",
         "Table/Dialog row task1_03: script error|command without"},
        {"Dialog", "task1_03", "Content", "[[wink:left]]Hi",
         "Table/Dialog row task1_03: unknown command word wink"},
        {"Dialog_CHN", "task1_03", "Content", "[[emoji:Happy]]<b>你好</b>",
         "Table/Dialog_CHN row task1_03: markup typed"},
        {"Dialog", "task1_03", "Content", "[[sfx:thunder]]Hi", "sound Audio/DialogSound/thunder is missing"},
        {"Dialog", "task1_03", "Content", "[[emoji:Wink]]Hi", "role xiaomei has no figure for Wink"},
        {"Dialog", "task1_02", "Bg", "moon",
         "Table/Dialog row task1_02: background Texture/DialogBg/moon is missing"},
        {"Dialog", "task1_02", "BgMusic", "rain_theme", "music Audio/DialogMusic/rain_theme is missing"},
        {"Dialog", "task1_03", "Content", "[[choose:diary:A/B]]Typed", "text after a choice is dropped"},
        {"Dialog", "task1_03", "Content", "answer_nothing:A/B",
         "answers question nothing, which is not asked earlier"},
        {"Dialog", "task1_03", "Content", "[[speed:fast]]Hi", "invalid number|fast at dialog|task1_03"},
        // Both languages must agree in all but their texts.
        {"Dialog_CHN", "task1_03", "Content", "[[emoji:Sigh]]你回来了！",
         "Table/Dialog_CHN row task1_03: differs from"},
        {"Dialog_CHN", "task1_02", "RoleId", "baba", "Table/Dialog_CHN row task1_02: differs from"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that a broken row from one cannot produce the problem
        // expected of the next.
        ScriptCopy copy;
        copy.Set(c.table, c.id, c.column, c.value);
        const auto problems = StoryScriptCheck::Run(copy.Root());
        // Only the first problem is printed, and "nothing" for an empty list, where problems[0]
        // would be undefined.
        EXPECT_TRUE(Names(problems, c.problem))
            << c.value << "\n  got " << (problems.empty() ? "nothing" : problems[0]);
    }
}

TEST(StoryScriptCheck, AnAnswerWithAnotherNumberOfVariantsThanOptionsIsNamed) {
    ScriptCopy copy;
    // Searches for the answering row by its content and not by a fixed id, so the test still holds
    // when rows are renumbered.
    Engine::Json doc = copy.Read("Dialog");
    std::string id;
    for (auto& row : doc)
        if (row["Content"].get<std::string>().rfind("answer_diary:", 0) == 0) {
            // The question diary has two options, so three variants are one too many: the expected
            // text reads "has 3 variants for the 2 options".
            id = row["Id"].get<std::string>();
            row["Content"] = "answer_diary:One/Two/Three";
        }
    // Without a matching row the expected text would have an empty id, and the failure would hide
    // the real reason.
    ASSERT_FALSE(id.empty());
    copy.Write("Dialog", doc);
    EXPECT_TRUE(
        Names(StoryScriptCheck::Run(copy.Root()), "row " + id + ": has 3 variants for the 2 options"));
}

TEST(StoryScriptCheck, AMissingOrMalformedTableIsReported) {
    ScriptCopy copy;
    // The text is an object without its closing brace, so it cannot be parsed. The unnamed stream
    // closes at the end of this statement, so the file is complete on disk before the check reads
    // it.
    std::ofstream(copy.Root() + "/Table/Dialog_CHN.json") << "{\"not\": \"rows\"";
    EXPECT_TRUE(Names(StoryScriptCheck::Run(copy.Root()), "Table/Dialog_CHN: "));
}

} // namespace
