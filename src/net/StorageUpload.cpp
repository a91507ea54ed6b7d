// The player-document upload of the storage manager goes through the older request channel; the
// start-up connects it before the storage manager starts, before any code can ask for an upload.
#include "src/net/StorageUpload.h"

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

} // namespace

void Net::ConnectStorageUpload() {
    Framework::Storage::StorageManager::SetRemoteSender(&UploadDocument);
}
