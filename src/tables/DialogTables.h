#pragma once
#include "src/tables/RowTable.h"

#include <string_view>

namespace Framework::Tables {

// One line of a story: speaker, background, music, figure position and the scripted text.
class TableDialog : public RowTable<TableDialog, std::string> {
public:
    static constexpr const char* TableName = "Dialog";

    Text Id;
    Text Group;
    int Index = 0;
    Text RoleId;
    Text Bg;
    Text BgMusic;
    Text Position;
    Text Content;

    static void ReadColumns(TableDialog& row, const Json& cell);
};

// A character of the story: name, profile texts, typing sound and one figure per expression.
class TableRole : public RowTable<TableRole, std::string> {
public:
    static constexpr const char* TableName = "Role";

    Text Id;
    Text Name;
    int Sex = 0;
    Text Job;
    Text Sound;
    Text Intro;
    Text Figure;
    Text Anim_Motionless;
    Text Anim_Speaking;
    Text Anim_Silent;
    Text Anim_Happy;
    Text Anim_Sigh;
    Text Anim_Anger;
    Text Anim_Apologize;
    Text Anim_Cry1;
    Text Anim_Show1;
    Text Anim_Show2;
    Text Anim_Shadow;

    // The figure picture of an expression ("Happy" reads Anim_Happy); none for an expression
    // without a column.
    Text GetAnim(std::string_view expression) const;

    static void ReadColumns(TableRole& row, const Json& cell);
};

} // namespace Framework::Tables
