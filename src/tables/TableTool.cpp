/*
 * Finds the text of a table, preferring the variant for the current advertising channel and
 * falling back to the plain path. GetTxt picks the path and LoadText picks where to read it: an
 * installed source, the open resource layer, or files under the content root. The seams and the
 * root share one state object, so a setter affects every later read.
 */
#include "src/tables/TableTool.h"

#include "src/tables/Table.h"
#include "src/tables/TableError.h"
#include "src/tables/TableLog.h"

#include "engine/io/Paths.h"
#include "src/assets/Res.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace Framework::Tables {
namespace {

struct ToolState {
    TableTool::TextSource source;
    TableTool::StorageReady ready;
    TableTool::ChannelSource channel;
    std::string root;
};

// The environment is read once, on first use; later changes to the variable have no effect, but
// SetContentRoot still does. An empty variable counts as unset.
ToolState& State() {
    static ToolState state = [] {
        ToolState s;
        const char* env = std::getenv("LANTERVALE_CONTENT");
        s.root = env && *env ? env : "content";
        return s;
    }();
    return state;
}

// Tables come from the bundles once the resource layer is open; tools and tests that run without
// bundles read the authored files directly.
std::optional<std::string> LoadText(const std::string& path) {
    const auto& source = State().source;
    // An installed source has the last word: when it finds nothing, the bundles and files are not
    // tried.
    if (source) return source(path);
    if (Framework::Asset::Res::_init) return Framework::Asset::Res::LoadText(path);
    return TableTool::ReadContentFile(path);
}

bool StorageIsReady() {
    const auto& ready = State().ready;
    return ready && ready();
}

} // namespace

std::string TableTool::GetTxt(const std::string& filePath) {
    std::string chosen = filePath;
    // The name test also prevents a loop: choosing a variant needs the channel table, so reading
    // that table must not look for its own variant.
    if (!StorageIsReady() || filePath.find("AdChannelPostfix") != std::string::npos) {
        // The channel table itself is always read from its plain path.
        TableLog::Warning("StorageManager has not init, but read: " + filePath);
    } else {
        std::optional<std::string> channel = State().channel ? State().channel() : std::nullopt;
        if (!channel || channel->empty()) {
            TableLog::Warning("ad channel 为空或者null:" + channel.value_or(""));
        } else if (TableAdChannelPostfix* row = Table::AdChannelPostfix.Get(*channel); !row) {
            TableLog::Warning("TableAdChannelPostfix 为null:" + *channel);
        } else {
            // With a postfix of "_b", "Table/Goods" becomes "Table/Goods_b"; a null postfix leaves
            // the path unchanged.
            chosen = filePath + row->Postfix.value_or("");
            TableLog::Warning("has new file path: " + filePath + "====>" + chosen);
        }
    }
    if (auto text = LoadText(chosen)) return std::move(*text);
    // A channel may lack a variant of this table, so the plain path is tried next, unless it was
    // the one just read.
    if (chosen != filePath) {
        if (auto text = LoadText(filePath)) return std::move(*text);
    }
    throw TableError("table text not found: " + filePath);
}

void TableTool::SetTextSource(TextSource source) {
    State().source = std::move(source);
}

void TableTool::SetChannelSource(StorageReady ready, ChannelSource channel) {
    State().ready = std::move(ready);
    State().channel = std::move(channel);
}

void TableTool::SetContentRoot(std::string root) {
    State().root = std::move(root);
}

const std::string& TableTool::ContentRoot() {
    return State().root;
}

std::optional<std::string> TableTool::ReadContentFile(const std::string& path) {
    // Refusing a colon as well keeps out Windows drive prefixes.
    if (!Engine::Paths::IsSafeRelativePath(path) || path.find(':') != std::string::npos) {
        TableLog::Error("refused resource path outside the bundles: " + path);
        return std::nullopt;
    }
    std::ifstream in(State().root + "/bundles/" + path + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An existing but empty file gives an empty string, which callers can tell from the nothing
    // returned for a missing one.
    return text.str();
}

} // namespace Framework::Tables
