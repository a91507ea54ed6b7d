#pragma once

namespace Framework::Asset {

// Puts the engine's HTTP client behind WebFileRequest: an "http://" or "https://" locator becomes a
// whole-body GET whose progress and result reach the request on the main thread. The app calls it
// once at start-up, when the runtime exists.
void InstallEngineHttpFetcher();

} // namespace Framework::Asset
