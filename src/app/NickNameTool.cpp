/*
 * Finds the first and last non-blank characters and searches the span between them for a space.
 */
#include "src/app/NickNameTool.h"

bool NickNameTool::SetNickName(const std::string& nickName) {
    const char* blanks = " \t\n\r\f\v";
    const size_t first = nickName.find_first_not_of(blanks);
    // An empty or all-blank name passes.
    if (first == std::string::npos) return true;
    const size_t last = nickName.find_last_not_of(blanks);
    return nickName.substr(first, last - first + 1).find(' ') == std::string::npos;
}
