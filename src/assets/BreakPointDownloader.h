#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/io/Md5.h"
#include "engine/net/HttpTransport.h"
#include "src/assets/DownloadInfo.h"
#include "src/assets/DownloadSettings.h"

namespace Framework::Asset {

// The ranged transfer of one resumable file: asks for the bytes from the partial file's length on
// ("bytes=N-"), appends what arrives to the partial file, and once the body is complete checks the
// whole file against its MD5 before it takes the final file's place. A server that ignores the range
// and sends the whole file (200) starts the partial file again from 0; a 416 deletes it, so the next
// attempt asks from 0. The entry's result says how the attempt ended; onEnd runs once, unless the
// transfer is cancelled (or the downloader destroyed) first.
class BreakPointDownloader {
public:
    using Ended = std::function<void(bool success)>;

    BreakPointDownloader(std::shared_ptr<DownloadInfo> info, const DownloadSettings& settings, Ended onEnd);
    ~BreakPointDownloader();
    BreakPointDownloader(const BreakPointDownloader&) = delete;
    BreakPointDownloader& operator=(const BreakPointDownloader&) = delete;

    void Start(Engine::HttpTransport& transport);
    // Aborts the transfer; onEnd is not called. The partial file keeps what arrived.
    void Cancel();

    const DownloadInfo& Info() const { return *m_DownloadInfo; }

private:
    void OnReply(const Engine::HttpResponse& response);
    // The partial file is complete: check it and put it in place.
    void Verify();
    void End(bool success);

    std::shared_ptr<DownloadInfo> m_DownloadInfo;
    DownloadSettings m_settings;
    Ended m_onEnd;
    Engine::HttpTransport* m_transport = nullptr;
    std::uint64_t m_HttpRequest = 0;
    std::int64_t m_startedAt = 0;
    // The partial file's digest, fed as its bytes arrive, so the check need not read the file again.
    std::shared_ptr<Engine::Md5::Stream> m_hash;
    bool m_ended = false;
};

} // namespace Framework::Asset
