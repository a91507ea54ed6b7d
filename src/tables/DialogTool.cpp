#include "src/tables/DialogTool.h"

#include "src/tables/Table.h"

namespace Framework::Tables {

void DialogTool::Init() {
    if (_init) return;
    _init = true;
    dialogs.Clear();
    for (TableDialog* row : ::Table::Dialog.GetAll()) {
        // A line without a group belongs to no story; indexing it under a null key would fail the
        // whole index part way.
        if (!row->Group) continue;
        dialogs[*row->Group].push_back(row);
    }
    anwsers.Clear();
}

const std::vector<TableDialog*>* DialogTool::GetDialogGroup(const std::string& groupId) {
    Init();
    return dialogs.Find(groupId);
}

void DialogTool::SetAnwser(const std::string& questionId, int anwser) {
    anwsers.Set(questionId, anwser);
}

int DialogTool::GetAnwser(const std::string& questionId) {
    return anwsers.GetOr(questionId, 0);
}

} // namespace Framework::Tables
