#pragma once

namespace Net {
// Connects the storage manager's player-document upload to the older request channel (start-up).
void ConnectStorageUpload();
} // namespace Net
