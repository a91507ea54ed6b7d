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

    LevelItem() = default;
    // An entry for a path below the authoring data folder's design folder: a folder keeps its path
    // below that folder; a file its folder's path below it, and the level id its name carries (a name
    // without one gives id 0 and an error line).
    LevelItem(const std::string& fullPath, bool isFolder);

    LevelItem Clone() const { return *this; }
    // A folder by its path, a file by its name.
    std::string ToString() const { return isDirectory ? path : name; }
};

} // namespace Match3
