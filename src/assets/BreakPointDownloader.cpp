#include "src/assets/BreakPointDownloader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/NameCase.h"

namespace Framework::Asset {
namespace fs = std::filesystem;
namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void RemoveFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Feeds what the partial file already holds; false when it cannot be read.
bool HashExisting(const std::string& path, Engine::Md5::Stream& hash) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<char> buffer(256 * 1024);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
        hash.Update(buffer.data(), static_cast<size_t>(in.gcount()));
    return !in.bad();
}

std::int64_t LengthOf(const std::string& path) {
    return static_cast<std::int64_t>(Engine::Files::FileSize(path).value_or(0));
}

} // namespace

BreakPointDownloader::BreakPointDownloader(std::shared_ptr<DownloadInfo> info,
                                           const DownloadSettings& settings, Ended onEnd)
    : m_DownloadInfo(std::move(info)), m_settings(settings), m_onEnd(std::move(onEnd)) {
    Engine::Log::Info("start breakpoint download:" + m_DownloadInfo->tempPath);
}

BreakPointDownloader::~BreakPointDownloader() {
    m_onEnd = nullptr;
    Cancel();
}

void BreakPointDownloader::Start(Engine::HttpTransport& transport) {
    m_transport = &transport;
    DownloadInfo& info = *m_DownloadInfo;
    // A partial file already as long as the whole needs no transfer, only the check.
    if (info.downloadSize > 0 && info.downloadedSize >= info.downloadSize) {
        Verify();
        return;
    }
    Engine::HttpRequest get;
    get.url = info.url;
    get.headers = {{"Cache-Control", "no-cache"}, {"Connection", "keep-alive"}};
    get.timeoutSeconds = m_settings.transferTimeoutSeconds;
    get.connectTimeoutSeconds = m_settings.connectTimeoutSeconds;
    get.bodyFile = info.tempPath;
    get.appendToBodyFile = true;
    m_startedAt = info.downloadedSize;
    m_hash = std::make_shared<Engine::Md5::Stream>();
    if (info.downloadedSize > 0 && !HashExisting(info.tempPath, *m_hash)) m_hash.reset();
    if (m_hash)
        get.bodyObserver = [hash = m_hash](std::string_view fragment, bool restarted) {
            if (restarted) hash->Reset();
            hash->Update(fragment.data(), fragment.size());
        };
    if (info.downloadedSize > 0) get.rangeFirst = info.downloadedSize; // "bytes=N-": up to the end
    std::weak_ptr<DownloadInfo> weak = m_DownloadInfo;
    m_HttpRequest = transport.Send(
        std::move(get), [this](const Engine::HttpResponse& r) { OnReply(r); },
        [this, weak](std::int64_t received, std::int64_t) {
            auto entry = weak.lock();
            if (!entry || entry->downloadSize <= 0) return;
            entry->downloadedSize = std::min(entry->downloadSize, m_startedAt + received);
            entry->currProgress = static_cast<float>(static_cast<double>(entry->downloadedSize) /
                                                     static_cast<double>(entry->downloadSize));
        });
}

void BreakPointDownloader::Cancel() {
    if (m_transport && m_HttpRequest) {
        Engine::Log::Info("Cancelling download: " + m_DownloadInfo->fileName);
        m_transport->Cancel(m_HttpRequest);
    }
    m_HttpRequest = 0;
}

void BreakPointDownloader::OnReply(const Engine::HttpResponse& r) {
    m_HttpRequest = 0;
    DownloadInfo& info = *m_DownloadInfo;
    info.downloadedSize = LengthOf(info.tempPath);
    if (r.status == 0) {
        Engine::Log::Error("Response null. Server unreachable? Try again later. " + info.fileName +
                           (r.error.empty() ? "" : " (" + r.error + ")"));
        info.result = DownloadResult::ServerUnreachable;
        End(false);
        return;
    }
    if (r.status < 200 || r.status > 299) {
        Engine::Log::Error("Unexpected response from server: " + info.url +
                           ", StatusCode = " + std::to_string(r.status));
        if (r.status == 416) {
            RemoveFile(info.tempPath);
            info.downloadedSize = 0;
        }
        info.result = DownloadResult::Failed;
        End(false);
        return;
    }
    if (!r.error.empty()) {
        // Cut off while streaming: what arrived stays, and the next attempt goes on from there.
        Engine::Log::Error("Response null. Server unreachable? Try again later. " + info.fileName + " (" +
                           r.error + ")");
        info.result = DownloadResult::ServerUnreachable;
        End(false);
        return;
    }
    char line[64];
    std::snprintf(line, sizeof line, "%.2f",
                  info.downloadSize > 0 ? static_cast<double>(info.downloadedSize) / info.downloadSize : 1.0);
    Engine::Log::Info("Downloading " + info.fileName + " Status: Range " +
                      std::to_string(info.downloadedSize) + "/" + std::to_string(info.downloadSize) + " (" +
                      line + ")");
    Verify();
}

void BreakPointDownloader::Verify() {
    DownloadInfo& info = *m_DownloadInfo;
    Engine::Log::Info("Download finished : " + info.savePath);
    info.currProgress = 1;
    // The streamed digest counts only when it saw exactly the bytes the file holds.
    std::string actual;
    if (m_hash && static_cast<std::int64_t>(m_hash->Bytes()) == LengthOf(info.tempPath))
        actual = m_hash->Hex();
    m_hash.reset();
    if (actual.empty()) actual = Engine::Md5::HexOfFile(info.tempPath).value_or("");
    if (actual.empty() || !Engine::EqualsIgnoreCase(actual, Trimmed(info.fileMd5))) {
        RemoveFile(info.tempPath);
        info.downloadedSize = 0;
        Engine::Log::Error("md5 error, retry download:" + info.tempPath + " =>" + actual + " ## " +
                           info.fileMd5);
        info.result = DownloadResult::Md5Error;
        info.currProgress = 0;
        End(false);
        return;
    }
    std::error_code ec;
    fs::create_directories(fs::path(info.savePath).parent_path(), ec);
    fs::rename(info.tempPath, info.savePath, ec); // replaces the final file in one step
    if (ec) {
        Engine::Log::Error("An error occured while downloading " + info.tempPath + " due to " + ec.message() +
                           ".Cancelling!");
        info.result = DownloadResult::Failed;
        End(false);
        return;
    }
    info.result = DownloadResult::Success;
    End(true);
}

void BreakPointDownloader::End(bool success) {
    if (m_ended) return;
    m_ended = true;
    if (m_onEnd) {
        Ended onEnd = std::move(m_onEnd);
        onEnd(success);
    }
}

} // namespace Framework::Asset
