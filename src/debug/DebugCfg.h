#pragma once
#include <functional>
#include <string>

// One action button of the debug panel: its caption and what a click does with the panel's two
// input texts.
struct DebugCfg {
    std::string TitleStr;
    std::function<void(const std::string& input1, const std::string& input2)> ClickCallBack;
};
