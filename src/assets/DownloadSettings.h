#pragma once

namespace Framework::Asset {

// Limits of the downloads: how many run at once, how long a request may take, how often a file is
// tried and how long a retry waits. Tests shrink them to milliseconds.
struct DownloadSettings {
    // Resumable downloads running at once.
    int maxDownloads = 4;
    // Retries after the first attempt of a resumable file (so it is tried retries + 1 times).
    int retries = 3;
    double headTimeoutSeconds = 20;
    double connectTimeoutSeconds = 5;
    // One ranged transfer; what arrived before it ran out stays and the next attempt goes on from it.
    double transferTimeoutSeconds = 20;
    // A retry waits firstRetryDelaySeconds, then twice as long each time, never more than
    // maxRetryDelaySeconds.
    double firstRetryDelaySeconds = 1;
    double maxRetryDelaySeconds = 60;
    // Attempts of one bundle in a bundle list download before it gives up.
    int bundleAttempts = 6;
    // How often a download waiting for free space asks again.
    double spaceRecheckSeconds = 2;

    // The wait before retry number `retry` (1 for the first).
    double RetryDelay(int retry) const;
};

} // namespace Framework::Asset
