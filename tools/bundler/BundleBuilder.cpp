/*
 * Packs the content folder into zip bundles as the bundle settings plan them, and writes a version
 * file with the hash and size of the bundles. The plan comes first and yields both the list of
 * assets and a version description still lacking those figures, which the packing loop fills in.
 * The version file follows the last bundle, and a dependency file for the build tool comes at the
 * end if one was asked for. A failure adds a message to the error list and ends the run with
 * false.
 */
#include "tools/bundler/BundleBuilder.h"

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/Serializer.h"
#include "src/assets/AssetBundleConfig.h"
#include "tools/bundler/BundlePlan.h"
#include "tools/bundler/ZipWriter.h"

namespace Bundler {
namespace fs = std::filesystem;

namespace {

std::string Escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

// Writes one rule, the target followed by each input on its own continued line.
bool WriteDepFile(const std::string& depFile, const std::string& target,
                  const std::vector<std::string>& inputs, std::string* error) {
    std::string text = Escaped(target) + ":";
    for (const std::string& input : inputs)
        text += " \\\n  " + Escaped(input);
    text += "\n";
    return Engine::Files::WriteText(depFile, text, error);
}

} // namespace

bool BundleBuilder::Run() {
    std::unique_ptr<AssetBundleConfig> config = AssetBundleConfig::LoadFromFile(m_options.ConfigFile);
    if (!config) {
        m_errors.push_back("cannot read the bundle settings " + m_options.ConfigFile);
        return false;
    }
    std::vector<std::string> notes, unbundled;
    BundlePlan plan = BundlePlan::Make(*config, m_options.ContentFolder, m_errors, notes, unbundled);
    for (std::string& note : notes)
        m_notes.push_back({std::move(note), false});
    // The flag set to true tells notes about unbundled content from the ordinary ones above.
    for (std::string& note : unbundled)
        m_notes.push_back({std::move(note), true});
    // Checked before the output folder is touched, so a plan with errors leaves the previous
    // bundles in place.
    if (!m_errors.empty()) return false;

    // The output folder holds nothing but this build's bundles.
    std::string error;
    if (!Engine::Files::DeleteDirectory(m_options.OutFolder, &error) ||
        !Engine::Files::CreateDirectories(m_options.OutFolder, &error)) {
        m_errors.push_back("cannot prepare " + m_options.OutFolder + ": " + error);
        return false;
    }

    Framework::Asset::AssetBundleVersionInfo version = plan.Describe();
    for (const PlannedBundle& bundle : plan.Bundles) {
        std::vector<ZipWriter::Entry> entries;
        for (const PlannedAsset& asset : bundle.Assets) {
            auto bytes = Engine::Files::ReadBytes(m_options.ContentFolder + "/" + asset.File, &error);
            if (!bytes) {
                m_errors.push_back("cannot read " + asset.File + ": " + error);
                return false;
            }
            // The bytes are moved, not copied; one bundle's assets are all in memory until its zip
            // is written.
            entries.push_back({asset.Entry, std::move(*bytes)});
        }
        const std::string file = m_options.OutFolder + "/" + bundle.Name;
        if (!ZipWriter::Write(file, entries, &error)) {
            m_errors.push_back(error);
            return false;
        }
        // Hash and size are taken from the finished zip on disk, not from the assets that went
        // into it.
        std::optional<std::string> hash = Engine::Md5::HexOfFile(file);
        // This is in bytes; the rounding below turns 1 into 1 KB, 1024 into 1 and 1025 into 2.
        std::optional<std::uint64_t> size = Engine::Files::FileSize(file);
        if (!hash || !size) {
            m_errors.push_back("cannot hash " + file);
            return false;
        }
        Framework::Asset::AssetBundleGroupInfo* group = version.GetGroup(plan.Groups[bundle.Group].Name);
        Framework::Asset::AssetBundleInfo* entry = group ? group->AssetBundles.Find(bundle.Name) : nullptr;
        if (!entry) continue;
        entry->HashString = *hash;
        // Kilobytes, rounded up: the free-space check before a download must not come out short.
        entry->Size = static_cast<int>((*size + 1023) / 1024);
    }

    const std::string versionFile = m_options.OutFolder + "/Version.txt";
    const std::string text =
        Engine::Serializer::ToString(version, Engine::NameMode::CamelCase, Engine::JsonStyle::Pretty);
    // Written only after every bundle succeeded, and the folder was emptied at the start, so a
    // version file here never stands beside a half-finished set.
    if (!Engine::Files::WriteAtomic(versionFile, text + "\n", &error)) {
        m_errors.push_back("cannot write " + versionFile + ": " + error);
        return false;
    }
    if (!m_options.DepFile.empty()) {
        std::vector<std::string> inputs = {m_options.ConfigFile};
        // Folders are listed besides the files, since a file newly added to a folder is in no
        // earlier list of files.
        inputs.insert(inputs.end(), plan.InputFolders.begin(), plan.InputFolders.end());
        inputs.insert(inputs.end(), plan.InputFiles.begin(), plan.InputFiles.end());
        if (!WriteDepFile(m_options.DepFile, versionFile, inputs, &error)) {
            m_errors.push_back("cannot write " + m_options.DepFile + ": " + error);
            return false;
        }
    }
    return true;
}

} // namespace Bundler
