#pragma once

// The progress record of a bundle download, filled by the downloaders and shown by the loading panel.
class ProgressInfo {
public:
    int totalCount = 0;
    int startIndex = 0;
    float curProgress = 0;
    bool start = false;
    bool sucess = false;
    bool fail = false;

    int curIndex() const { return _curIndex; }
    // A new index starts a new item, which is not done yet.
    void curIndex(int value) {
        if (value == _curIndex) return;
        _curIndex = value;
        _curIndexDone = false;
    }
    bool curIndexDone() const { return _curIndexDone; }
    void curIndexDone(bool value) { _curIndexDone = value; }

    // 1 with nothing to download; otherwise the current item's progress, never shown below 0.03.
    float progress() const;
    void Reset();

private:
    int _curIndex = 0;
    bool _curIndexDone = false;
};
