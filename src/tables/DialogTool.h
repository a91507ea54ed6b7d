#pragma once
#include "src/tables/DialogTables.h"
#include "src/tables/OrderedDic.h"

#include <string>
#include <vector>

namespace Framework::Tables {

// An index of dialog lines by story group, with the answers given to story questions.
class DialogTool {
public:
    static inline bool _init = false;
    static inline OrderedDic<std::string, std::vector<TableDialog*>> dialogs;
    static inline OrderedDic<std::string, int> anwsers;

    static void Init();
    // The group's lines in file order, or none for a group without lines.
    static const std::vector<TableDialog*>* GetDialogGroup(const std::string& groupId);
    static void SetAnwser(const std::string& questionId, int anwser);
    static int GetAnwser(const std::string& questionId);
};

} // namespace Framework::Tables
