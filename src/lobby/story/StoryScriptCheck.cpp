/*
 * Loads the role table and the two dialog tables from disk, replays every row through DialogBo and
 * gathers what is wrong as lines of text. Run loads the roles first, because the row checks look
 * them up, then checks each sheet by itself and finally compares the two sheets row by row. A
 * problem never stops the run: it is added to one shared list and the check goes on. Parser errors
 * reach that list through a log capture, since DialogBo reports them to the log.
 */
#include "src/lobby/story/StoryScriptCheck.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"
#include "src/lobby/story/DialogBo.h"
#include "src/tables/Cells.h"
#include "src/tables/DialogTables.h"

namespace {

using Framework::Tables::Json;
using Framework::Tables::TableDialog;
using Framework::Tables::TableRole;

// The words CheckCommand accepts. A new command word has to be added here too, or each script
// using it is reported as having an unknown one.
const char* const kWords[] = {DialogCommandBo::LabelColor, DialogCommandBo::LabelSpeed,
                              DialogCommandBo::LabelTime,  DialogCommandBo::LabelEmoji,
                              DialogCommandBo::LabelSfx,   DialogCommandBo::LabelShake,
                              DialogCommandBo::LabelChoose};

struct Sheet {
    std::string file;
    // A deque leaves earlier rows where they are as more are appended, so a pointer to a row stays
    // good while the sheet is filled.
    std::deque<TableDialog> rows;
};

// `error` is written only when nothing is returned: for a file that does not open, one that does
// not parse, or one whose top level is not an array.
std::optional<Json> ReadJson(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        Json doc = Framework::Tables::ParseDocument(path.filename().string(), text.str());
        if (!doc.is_array()) {
            error = "is not a list of rows";
            return std::nullopt;
        }
        return doc;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

class Checker {
public:
    explicit Checker(std::string root) : m_root(std::move(root)) {}

    std::vector<std::string> Run() {
        // If this fails the run still goes on with no roles, and then every row with a role other
        // than "player" is reported as well.
        LoadRoles();
        std::vector<Sheet> sheets;
        for (const char* table : StoryScriptCheck::Tables) {
            Sheet sheet{table, {}};
            std::string error;
            const auto doc = ReadJson(File(std::string(table) + ".json"), error);
            if (!doc) {
                m_problems.push_back(std::string(table) + ": " + error);
                continue;
            }
            for (const Json& cell : *doc)
                TableDialog::ReadColumns(sheet.rows.emplace_back(), cell);
            CheckSheet(sheet);
            sheets.push_back(std::move(sheet));
        }
        // Skipped when either table failed to load; that failure is already in the list.
        if (sheets.size() == 2) CompareLanguages(sheets[0], sheets[1]);
        // The list is moved out, so a Checker serves for a single run.
        return std::move(m_problems);
    }

private:
    std::filesystem::path File(const std::string& rel) const { return std::filesystem::path(m_root) / rel; }
    // One matching extension is enough; `rel` comes without any.
    bool Exists(const std::string& rel, std::initializer_list<const char*> exts) const {
        for (const char* ext : exts)
            if (std::filesystem::exists(File(rel + ext))) return true;
        return false;
    }
    void Fail(const Sheet& s, const TableDialog& row, const std::string& what) {
        m_problems.push_back(s.file + " row " + row.Id.value_or("?") + ": " + what);
    }

    void LoadRoles() {
        std::string error;
        const auto doc = ReadJson(File("Table/Role.json"), error);
        if (!doc) {
            m_problems.push_back("Table/Role: " + error);
            return;
        }
        for (const Json& cell : *doc) {
            TableRole role;
            TableRole::ReadColumns(role, cell);
            // Rows that share an Id overwrite each other and the last one counts. A row without an
            // Id is kept under the empty string.
            m_roles[role.Id.value_or("")] = role;
        }
    }
    // The pointer leads into m_roles, which does not change after LoadRoles, so it holds for the
    // rest of the run.
    const TableRole* Role(const std::string& id) const {
        auto it = m_roles.find(id);
        return it == m_roles.end() ? nullptr : &it->second;
    }

    // The sections of a dialog as played: a plain dialog's, or every variant's of an answer.
    std::vector<std::vector<DialogSectionBo>> Parse(const Sheet& s, const TableDialog& row,
                                                    size_t& variants) {
        // Must stand before the DialogBo is built: the constructor and ParseByAnswer may both log
        // script errors, and the capture has to see them all.
        Engine::LogCapture log;
        DialogBo dialog(&row);
        std::vector<std::vector<DialogSectionBo>> plays;
        // Stays 0 for a plain dialog; the caller reads it only for answers.
        variants = 0;
        if (dialog.IsAnswer()) {
            variants = DialogBo::AnswerVariants(dialog.Content(), dialog.QuestionId()).size();
            // Every variant is parsed, not just one, so a mistake in a variant that players seldom
            // reach is found too. The sections are copied out because the next ParseByAnswer works
            // on the same dialog.
            for (size_t i = 0; i < variants; ++i) {
                dialog.ParseByAnswer(static_cast<int>(i));
                plays.push_back(dialog.Sections());
            }
        } else {
            plays.push_back(dialog.Sections());
        }
        // Only lines logged as errors become problems; captured lines of other types are passed
        // over.
        for (const auto& line : log.Lines())
            if (line.type == Engine::LogType::Error) Fail(s, row, line.text);
        return plays;
    }

    void CheckResources(const Sheet& s, const TableDialog& row) {
        const std::string bg = row.Bg.value_or("");
        // "home" and "Dark" are accepted without a file; the dialog panel does not fade a picture
        // in for them either.
        if (!bg.empty() && bg != "home" && bg != "Dark" &&
            !Exists("Texture/DialogBg/" + bg, {".svg", ".png"}))
            Fail(s, row, "background Texture/DialogBg/" + bg + " is missing");
        const std::string music = row.BgMusic.value_or("");
        if (!music.empty() && !Exists("Audio/DialogMusic/" + music, {".wav", ".ogg"}))
            Fail(s, row, "music Audio/DialogMusic/" + music + " is missing");
        const std::string roleId = row.RoleId.value_or("");
        // "player" is a fixed id that needs no role row, and an empty id means nobody is named as
        // the speaker.
        if (!roleId.empty() && roleId != "player") {
            const TableRole* role = Role(roleId);
            if (!role)
                Fail(s, row, "RoleId " + roleId + " has no Role row");
            else if (role->Sound && !role->Sound->empty() &&
                     !Exists("Audio/Sound/" + *role->Sound, {".wav", ".ogg"}))
                Fail(s, row, "typing sound Audio/Sound/" + *role->Sound + " is missing");
        }
    }

    void CheckCommand(const Sheet& s, const TableDialog& row, const DialogCommandBo& c) {
        bool known = false;
        for (const char* w : kWords)
            known |= c.Type() == w;
        if (!known) {
            Fail(s, row, "unknown command word " + c.Type());
            return;
        }
        if (c.Type() == DialogCommandBo::LabelSfx && !c.Value().empty() &&
            !Exists("Audio/DialogSound/" + c.Value(), {".wav", ".ogg"}))
            Fail(s, row, "sound Audio/DialogSound/" + c.Value() + " is missing");
        // The meaning of the value depends on the extra part. With value "r1" and extra "smile"
        // the figure "smile" of role "r1" is checked; with value "smile" and no extra it is the
        // figure of the row's own speaker. The dialog panel picks role and figure by the same
        // rule.
        if (c.Type() == DialogCommandBo::LabelEmoji) {
            const bool withRole = !c.Extra().empty();
            const std::string roleId = withRole ? c.Value() : row.RoleId.value_or("");
            const std::string emoji = withRole ? c.Extra() : c.Value();
            const TableRole* role = Role(roleId);
            if (!role) {
                Fail(s, row, "emoji of role " + roleId + ", which has no Role row");
                return;
            }
            // No cell for the figure and an empty cell are the same mistake here; only a filled
            // cell is looked up on disk.
            const auto cell = role->GetAnim(emoji);
            if (!cell || cell->empty())
                Fail(s, row, "role " + roleId + " has no figure for " + emoji);
            else if (!Exists("Texture/Role/" + *cell, {".svg", ".png"}))
                Fail(s, row, "figure Texture/Role/" + *cell + " is missing");
        }
    }

    void CheckSheet(const Sheet& s) {
        // Matches "<" followed by a letter, with an optional slash and spaces between: "<b" and
        // "</color" match and so does "a < b", while "<3" does not.
        static const std::regex markup("<\\s*/?\\s*[A-Za-z]");
        // Questions asked so far in each story, with their number of options.
        std::map<std::string, std::map<std::string, size_t>> asked;
        for (const TableDialog& row : s.rows) {
            // Grouped by story, so a question asked in one story does not count for an answer in
            // another. A row without a group falls under the empty key.
            auto& story = asked[row.Group.value_or("")];
            CheckResources(s, row);
            size_t variants = 0;
            const auto plays = Parse(s, row, variants);
            // Runs before the answer check below. Rows are taken in file order, so a question
            // counts as asked only from its own row onwards.
            for (const auto& sections : plays) {
                for (const DialogSectionBo& section : sections) {
                    if (std::regex_search(section.RawContent, markup))
                        Fail(s, row, "markup typed into the text: " + section.RawContent);
                    for (const DialogCommandBo& c : section.Commands()) {
                        CheckCommand(s, row, c);
                        // If a story asks the same question id again, the later number of options
                        // replaces the earlier one.
                        if (c.IsValidChoice()) story[c.Value()] = c.Chooses().size();
                    }
                }
            }
            // The row is parsed a second time just to learn whether it is an answer. Its errors
            // were reported by Parse, so this capture is never read.
            Engine::LogCapture quiet;
            DialogBo dialog(&row);
            if (!dialog.IsAnswer()) continue;
            // A question with three options answered by a row with two variants is reported as
            // "has 2 variants for the 3 options".
            auto q = story.find(dialog.QuestionId());
            if (q == story.end())
                Fail(s, row,
                     "answers question " + dialog.QuestionId() + ", which is not asked earlier in its story");
            else if (q->second != variants)
                Fail(s, row,
                     "has " + std::to_string(variants) + " variants for the " + std::to_string(q->second) +
                         " options of question " + dialog.QuestionId());
        }
    }

    // What a row is apart from its texts: its columns and the words and values of its commands.
    static std::string Shape(const TableDialog& row) {
        // Errors met while building the shape are dropped, as CheckSheet has reported them for
        // this row already.
        Engine::LogCapture quiet;
        std::string shape = row.Id.value_or("") + "|" + row.Group.value_or("") + "|" +
                            std::to_string(row.Index) + "|" + row.RoleId.value_or("") + "|" +
                            row.Bg.value_or("") + "|" + row.BgMusic.value_or("") + "|" +
                            row.Position.value_or("");
        DialogBo dialog(&row);
        std::vector<std::vector<DialogSectionBo>> plays;
        if (dialog.IsAnswer()) {
            const size_t n = DialogBo::AnswerVariants(dialog.Content(), dialog.QuestionId()).size();
            // The number of variants goes in first, so two answers with different counts differ
            // even when their commands agree.
            shape += "|answer " + dialog.QuestionId() + " " + std::to_string(n);
            for (size_t i = 0; i < n; ++i) {
                dialog.ParseByAnswer(static_cast<int>(i));
                plays.push_back(dialog.Sections());
            }
        } else {
            plays.push_back(dialog.Sections());
        }
        for (const auto& sections : plays)
            for (const DialogSectionBo& section : sections) {
                // Opens each section, so a command that moved to another section changes the shape
                // although the list of commands is the same.
                shape += "|";
                // A choice contributes its number of options instead of its extra part, because
                // option texts are translated. A choice with value "q1" and three options adds its
                // type and ":q1:3;" in both languages.
                for (const DialogCommandBo& c : section.Commands())
                    shape += c.Type() + ":" + c.Value() + ":" +
                             (c.Type() == DialogCommandBo::LabelChoose ? std::to_string(c.Chooses().size())
                                                                       : c.Extra()) +
                             ";";
            }
        return shape;
    }

    void CompareLanguages(const Sheet& a, const Sheet& b) {
        if (a.rows.size() != b.rows.size())
            m_problems.push_back(b.file + ": " + std::to_string(b.rows.size()) + " rows where " + a.file +
                                 " has " + std::to_string(a.rows.size()));
        // Rows are paired by position, not by Id. If one sheet lacks a row in the middle, each
        // later row is compared with its neighbour and reported too, so the first difference
        // listed is the one to look at.
        const size_t n = std::min(a.rows.size(), b.rows.size());
        for (size_t i = 0; i < n; ++i)
            if (Shape(a.rows[i]) != Shape(b.rows[i]))
                Fail(b, b.rows[i],
                     "differs from " + a.file + " row " + a.rows[i].Id.value_or("?") +
                         " in more than its texts");
    }

    std::string m_root;
    std::map<std::string, TableRole> m_roles;
    std::vector<std::string> m_problems;
};

} // namespace

std::vector<std::string> StoryScriptCheck::Run(const std::string& bundlesRoot) {
    return Checker(bundlesRoot).Run();
}
