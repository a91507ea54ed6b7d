// The player-document upload of the storage manager goes through the older request channel; it is
// connected when the program starts, before any code can ask for an upload.
#include "src/net/HttpRequestTool.h"
#include "src/net/RequestBodies.h"
#include "src/net/URLConfig.h"
#include "src/storage/StorageManager.h"

namespace {

void UploadDocument(const std::string& document, std::function<void(const std::string&)> onSuccess,
                    std::function<void(const std::string&)> onFailure) {
    HttpRequestTool::SendMessage(std::make_unique<SyncPlayDataBody>(document, URLConfig::SyncPlayData),
                                 std::move(onSuccess), std::move(onFailure), std::nullopt, true);
}

const bool kConnected = [] {
    Framework::Storage::StorageManager::SetRemoteSender(&UploadDocument);
    return true;
}();

} // namespace
