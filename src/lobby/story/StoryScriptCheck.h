#pragma once
#include <string>
#include <vector>

// Checks the dialog scripts of both languages ("Table/Dialog", "Table/Dialog_CHN") under a bundles
// folder with the game's own parser: script errors, unknown command words, markup typed into a text,
// resources a script names that are missing, answers to questions not asked earlier in their story or
// with another number of variants than options, and rows that differ between the languages in
// anything but their texts. Each problem is one line naming the table file and the row's Id.
class StoryScriptCheck {
public:
    static constexpr const char* Tables[] = {"Table/Dialog", "Table/Dialog_CHN"};

    static std::vector<std::string> Run(const std::string& bundlesRoot);
};
