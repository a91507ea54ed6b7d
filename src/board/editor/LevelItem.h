#pragma once
#include <string>

namespace Match3 {

// One entry of the editor's scan of the design folder: a level file or a folder.
struct LevelItem {
    std::string name;
    int world = 0;
    int number = 0;
    int ID = 0;
    std::string parent;
    std::string path;
    bool isDirectory = false;
    // The file's text, read on first need.
    std::string coutent;
    bool contentRead = false;
};

} // namespace Match3
