#include "engine/io/FilePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeptAside.h"
#include "engine/io/Paths.h"

namespace Engine {

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    Open();
}

FilePreferenceStore::~FilePreferenceStore() {
    // Logging may already be gone when the last store goes at exit, so a failure here stays silent;
    // the quit save has written synchronously before.
    if (m_writer) m_writer->Wait();
}

std::filesystem::path FilePreferenceStore::DefaultFile() {
    return std::filesystem::path(Paths::WritableFolder()) / FileName;
}

void FilePreferenceStore::Open() {
    // A save that was cut short leaves its temporary file behind; the real file is still whole.
    Files::RemoveAtomicLeftovers(m_file);
    if (!Files::Exists(m_file)) return;

    std::string error;
    auto text = Files::ReadText(m_file, &error);
    if (!text) {
        Log::Error("Preferences could not be read, starting empty: " + error);
        // A folder in its place holds nothing of ours; a file that cannot be read may still be whole.
        if (Files::IsFile(m_file)) {
            m_unusable = Unusable{std::nullopt, "it could not be read"};
            if (KeepUnusableFile()) MarkChanged();
        }
        return;
    }
    JsonParseResult parsed = ParseJson(*text);
    if (!parsed || !parsed.Value.is_object()) {
        const std::string reason = parsed ? std::string("the document is not an object") : parsed.Error;
        Log::Error("Preferences file " + m_file.string() + " is broken, starting empty: " + reason);
        m_unusable = Unusable{std::move(*text), "it is broken"};
    } else if (const int dropped = Load(parsed.Value, m_file.string()); dropped > 0) {
        m_unusable = Unusable{std::move(*text), std::to_string(dropped) + " of its entries were dropped"};
    } else {
        return;
    }
    // Pending, so that the next save replaces the unusable file and later starts do not keep it again.
    if (KeepUnusableFile()) MarkChanged();
}

bool FilePreferenceStore::KeepUnusableFile() {
    if (!m_unusable) return true;
    // Gone or replaced by a folder since: nothing left there to lose.
    if (!Files::IsFile(m_file)) {
        m_unusable.reset();
        return true;
    }
    std::string error;
    auto kept = m_unusable->bytes ? KeptAside::Keep(m_file, *m_unusable->bytes, &error)
                                  : KeptAside::Move(m_file, &error);
    if (!kept) {
        Log::Error("Preferences file " + m_file.string() + " (" + m_unusable->reason +
                   ") could not be kept aside, so it is not replaced: " + error);
        return false;
    }
    Log::Warning("Preferences file " + m_file.string() + " (" + m_unusable->reason + ") was kept as " +
                 kept->string());
    m_unusable.reset();
    return true;
}

bool FilePreferenceStore::Save() {
    if (m_writer) {
        // The write below supersedes a text not yet started; one already running finishes first, so
        // it cannot land after the newer document.
        if (m_writer->CancelPending()) MarkChanged();
        m_writer->Wait();
        CollectBackgroundResult();
    }
    return PreferenceStore::Save();
}

bool FilePreferenceStore::SaveInBackground() {
    if (m_writer) CollectBackgroundResult();
    if (!IsDirty()) return true;
    if (!KeepUnusableFile()) return false;
    if (!m_writer) m_writer = std::make_unique<BackgroundFileWriter>(m_file);
    m_writer->Submit(DumpJson(Document()));
    MarkSaved();
    return true;
}

bool FilePreferenceStore::WaitForWrites() {
    if (!m_writer) return true;
    m_writer->Wait();
    return CollectBackgroundResult();
}

bool FilePreferenceStore::CollectBackgroundResult() {
    auto failure = m_writer->TakeFailure();
    if (!failure) return true;
    Log::Error("Preferences could not be saved: " + *failure);
    MarkChanged();
    return false;
}

bool FilePreferenceStore::Persist(const Json& document) {
    if (!KeepUnusableFile()) return false;
    std::string error;
    if (Files::WriteAtomic(m_file, DumpJson(document), &error)) return true;
    Log::Error("Preferences could not be saved: " + error);
    return false;
}

} // namespace Engine
