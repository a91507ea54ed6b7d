#pragma once
#include <string>

// The nickname rule of the name panels.
class NickNameTool {
public:
    // True when the nickname, trimmed of surrounding white space, holds no space. Stores nothing.
    static bool SetNickName(const std::string& nickName);
};
