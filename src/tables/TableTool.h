#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Framework::Tables {

// Reads a table's source text, swapping in the variant of the player's advertising channel when
// one exists. Where the text comes from, and where the channel is read, are seams: the defaults
// read `<content root>/bundles/<path>.json` and know no storage; the resource layer and the storage
// manager install theirs at start-up.
class TableTool {
public:
    // The text asset at a resource path ("Table/Goods"), or nothing when there is none.
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;
    // Whether the player's stored records are ready, and the channel they name (may be empty).
    using StorageReady = std::function<bool()>;
    using ChannelSource = std::function<std::optional<std::string>()>;

    // The text of the table asset at `filePath` or of its channel variant; raises when neither exists.
    static std::string GetTxt(const std::string& filePath);

    // Empty functions restore the defaults.
    static void SetTextSource(TextSource source);
    static void SetChannelSource(StorageReady ready, ChannelSource channel);

    // The folder holding "bundles/"; from LANTERVALE_CONTENT when set, else "content".
    static void SetContentRoot(std::string root);
    static const std::string& ContentRoot();
    // The default source: the file for a resource path under the content root. Paths that would
    // leave the bundle folder (absolute, or with ".." parts) are refused.
    static std::optional<std::string> ReadContentFile(const std::string& path);
};

} // namespace Framework::Tables
