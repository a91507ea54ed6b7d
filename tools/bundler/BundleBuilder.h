#pragma once
#include <string>
#include <vector>

namespace Bundler {

// The bundle build: reads the bundle settings and the content folder, cuts the content into bundles,
// checks the cut, and writes one ZIP archive per bundle plus "Version.txt" into the output folder.
// Nothing is written when a check fails.
class BundleBuilder {
public:
    struct Options {
        std::string ConfigFile;    // "Settings/AssetBundleConfig" as a file
        std::string ContentFolder; // content/bundles
        std::string OutFolder;     // the shipped platform folder
        std::string DepFile;       // optional: make-style list of every input, for the build system
    };

    struct Note {
        std::string Text;
        bool Important = false;
    };

    explicit BundleBuilder(Options options) : m_options(std::move(options)) {}

    // True when the bundles were written. Errors() explains a refusal; Notes() lists what was skipped.
    bool Run();
    const std::vector<std::string>& Errors() const { return m_errors; }
    const std::vector<Note>& Notes() const { return m_notes; }

private:
    Options m_options;
    std::vector<std::string> m_errors;
    std::vector<Note> m_notes;
};

} // namespace Bundler
