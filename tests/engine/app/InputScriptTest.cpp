/*
 * Checks how script text becomes a list of steps, without running any of them. Parse returns the
 * script or, at the first bad line, nothing plus an error that names the line; Load adds reading a
 * file and a size limit. The tests cover the accepted forms with their defaults, the exact error
 * texts, the key names and the files that are refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/InputScript.h"
#include "support/TempFolder.h"

using Engine::InputScript;
using Engine::InputStep;
using Engine::KeyCode;

namespace {

InputScript ParseOk(std::string_view text) {
    std::string error;
    auto script = InputScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    // After a failed parse an empty script is returned, so the test reports the error instead of
    // dereferencing an empty optional.
    return script ? *script : InputScript{};
}

TEST(InputScript, ReadsEveryStepWithItsArgumentsAndLineNumbers) {
    // The text mixes in what the reader has to tolerate: a comment, a blank line, leading and
    // trailing blanks, one line ending in a carriage return, and a last line without a newline.
    auto s = ParseOk("# a comment\n"
                     "\n"
                     "wait 1.5\n"
                     "   wait-for bg/baba\n"
                     "tap \"Canvas/Main Panel/Ok\" 3\n"
                     "tap-if start/btnTapGuest 2\n"
                     "key Escape\n"
                     "key-if Popup Return 0.5\n"
                     "type Login/Name Anna Maria  \n"
                     "type Login/Code \"  padded \"\n"
                     "expect-text Score \"12 stars\" 4\r\n"
                     "expect-text Score 12\n"
                     "wait-file /tmp/x.flag 30\n"
                     "screenshot out/a.png\n"
                     "quit");
    // Fifteen lines give 13 steps, as the comment and the blank line produce none. This is an
    // assertion because the checks below index up to step 12.
    ASSERT_EQ(s.steps.size(), 13u);
    using K = InputStep::Kind;
    const auto& st = s.steps;
    EXPECT_EQ(st[0].kind, K::Wait);
    EXPECT_EQ(st[0].line, 3);
    EXPECT_DOUBLE_EQ(st[0].seconds, 1.5);
    EXPECT_EQ(st[1].kind, K::WaitFor);
    EXPECT_EQ(st[1].path, "bg/baba");
    // A step whose time is optional and left out gets the default wait.
    EXPECT_DOUBLE_EQ(st[1].seconds, InputScript::kDefaultWait);
    EXPECT_EQ(st[2].path, "Canvas/Main Panel/Ok");
    EXPECT_DOUBLE_EQ(st[2].seconds, 3);
    EXPECT_EQ(st[3].kind, K::TapIf);
    EXPECT_DOUBLE_EQ(st[3].seconds, 2);
    EXPECT_EQ(st[4].key, KeyCode::Escape);
    EXPECT_EQ(st[5].kind, K::KeyIf);
    EXPECT_EQ(st[5].path, "Popup");
    EXPECT_EQ(st[5].key, KeyCode::Return);
    EXPECT_DOUBLE_EQ(st[5].seconds, 0.5);
    // Unquoted text for 'type' runs to the end of the line, blanks inside it included, while the
    // two trailing blanks are dropped. For 'expect-text' a second bare word is read as the time
    // instead, so texts with blanks need quotes there.
    EXPECT_EQ(st[6].text, "Anna Maria");
    EXPECT_DOUBLE_EQ(st[6].seconds, InputScript::kDefaultWait);
    // Quotes keep the blanks at both ends.
    EXPECT_EQ(st[7].text, "  padded ");
    EXPECT_EQ(st[8].text, "12 stars");
    // This line ends in a carriage return and a newline; the return must not become part of the
    // number.
    EXPECT_DOUBLE_EQ(st[8].seconds, 4);
    EXPECT_EQ(st[9].text, "12");
    EXPECT_DOUBLE_EQ(st[9].seconds, InputScript::kDefaultWait);
    EXPECT_EQ(st[10].kind, K::WaitFile);
    EXPECT_EQ(st[10].path, "/tmp/x.flag");
    EXPECT_DOUBLE_EQ(st[10].seconds, 30);
    EXPECT_EQ(st[11].path, "out/a.png");
    EXPECT_TRUE(s.NeedsPixels());
    EXPECT_EQ(st[12].kind, K::Quit);
    EXPECT_EQ(st[12].line, 15);
}

TEST(InputScript, MalformedLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The whole message is compared, including the usage hint in brackets. Step names are
    // case-sensitive, unlike key names. Times have to be plain decimal numbers, finite and not
    // negative, with nothing after them, so '1s', '0x10', 'inf' and '-1' are refused.
    const Case cases[] = {
        {"wait 1\nclick Ok", "input script: line 2: unknown step 'click'"},
        {"Tap Ok", "input script: line 1: unknown step 'Tap'"},
        {"wait", "input script: line 1: missing argument (wait S)"},
        {"wait soon", "input script: line 1: bad number 'soon'"},
        {"wait -1", "input script: line 1: bad number '-1'"},
        {"wait 1s", "input script: line 1: bad number '1s'"},
        {"wait 0x10", "input script: line 1: bad number '0x10'"},
        {"wait inf", "input script: line 1: bad number 'inf'"},
        {"wait nan", "input script: line 1: bad number 'nan'"},
        {"wait 1 2", "input script: line 1: too many arguments (wait S)"},
        {"# x\n\ntap", "input script: line 3: missing argument (tap PATH [S])"},
        {"tap Ok later", "input script: line 1: bad number 'later'"},
        {"tap \"\"", "input script: line 1: empty path"},
        {"tap-if Ok", "input script: line 1: missing argument (tap-if PATH S)"},
        {"key", "input script: line 1: missing argument (key NAME)"},
        {"key Esc", "input script: line 1: unknown key 'Esc'"},
        {"key F13", "input script: line 1: unknown key 'F13'"},
        {"key-if Popup Escape", "input script: line 1: missing argument (key-if PATH NAME S)"},
        {"key-if Popup Nope 2", "input script: line 1: unknown key 'Nope'"},
        {"type Name", "input script: line 1: missing argument (type PATH TEXT)"},
        {"type Name \"a b\" c", "input script: line 1: too many arguments (type PATH TEXT)"},
        {"expect-text Score", "input script: line 1: missing argument (expect-text PATH TEXT [S])"},
        {"expect-text Score 12 stars", "input script: line 1: bad number 'stars'"},
        {"expect-text Score \"12 stars", "input script: line 1: unclosed quote"},
        {"expect-text Score \"12\"x", "input script: line 1: a quoted argument must be followed by a blank"},
        {"wait-file", "input script: line 1: missing argument (wait-file FILE [S])"},
        {"screenshot", "input script: line 1: missing argument (screenshot FILE)"},
        {"screenshot a.png 2", "input script: line 1: too many arguments (screenshot FILE)"},
        {"quit now", "input script: line 1: too many arguments (quit)"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Parsing is all or nothing: a good first line, as in 'wait 1' followed by 'click Ok',
        // does not yield a partial script.
        EXPECT_FALSE(InputScript::Parse(c.script, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
    std::string error;
    // The length of 14 is given by hand, 7 bytes for the first line and 7 for the second, because
    // a view made from the bare literal would end at the zero byte and the bad line would look
    // like a plain 'wait'.
    EXPECT_FALSE(InputScript::Parse(std::string_view("wait 1\nwait\0 2", 14), error));
    EXPECT_EQ(error, "input script: line 2: a NUL byte in the line");
}

TEST(InputScript, KeyNamesAreReadIgnoringCase) {
    // A name that is not known gives KeyCode::None. Function keys are matched strictly: 'f1' is
    // accepted, but 'F0' is out of range and 'F01' has a leading zero. A letter counts as a key
    // only when it stands alone, so 'AB' is none.
    const std::pair<const char*, KeyCode> cases[] = {
        {"Escape", KeyCode::Escape}, {"escape", KeyCode::Escape}, {"Back", KeyCode::Escape},
        {"Enter", KeyCode::Return},  {"a", KeyCode::A},           {"Z", KeyCode::Z},
        {"7", KeyCode::Alpha7},      {"Alpha0", KeyCode::Alpha0}, {"F12", KeyCode::F12},
        {"f1", KeyCode::F1},         {"F0", KeyCode::None},       {"F01", KeyCode::None},
        {"", KeyCode::None},         {"AB", KeyCode::None},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(Engine::KeyFromName(name), key) << name;
}

TEST(InputScript, FilesThatCannotBeReadOrAreTooLargeAreRefused) {
    TestSupport::TempFolder dir;
    std::string error;
    EXPECT_FALSE(InputScript::Load((dir / "missing.txt").string(), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;

    const auto big = (dir / "big.txt").string();
    {
        // The inner scope closes the stream, so the whole file is on disk before Load looks at it.
        std::ofstream out(big);
        std::string line = "wait 0\n";
        // The <= writes one line more than fits. With a limit of 100 bytes and 7-byte lines, 100 /
        // 7 is 14, so 15 lines or 105 bytes are written, just over the limit.
        for (size_t n = 0; n <= InputScript::kMaxBytes / line.size(); ++n)
            out << line;
    }
    EXPECT_FALSE(InputScript::Load(big, error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;

    const auto ok = (dir / "ok.txt").string();
    // The temporary stream is closed at the end of this statement, before the file is loaded.
    std::ofstream(ok) << "wait 1\nquit\n";
    auto script = InputScript::Load(ok, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->steps.size(), 2u);
    // Neither wait nor quit needs a picture; the script with a screenshot step in the test above
    // does.
    EXPECT_FALSE(script->NeedsPixels());
}

} // namespace
