#pragma once

// The advertising SDK's set-up shell. The build carries no advertising, so its hooks are empty and
// nothing creates it; the key stays a placeholder name, never a real key.
class SDKIniter {
public:
    static constexpr const char* IronSourceAppKey = "IronSourceAppKey";

    void Awake() {}
    void Start() {}
    void OnDestroy() {}
};
