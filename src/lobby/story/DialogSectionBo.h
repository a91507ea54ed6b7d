#pragma once
#include <string>
#include <vector>

#include "src/lobby/story/DialogCommandBo.h"

// One section of a dialog: the commands written before a piece of text, and that text (the word
// "choose" for a choice).
class DialogSectionBo {
public:
    static constexpr float DefaultSpeed = 10.0f;
    static constexpr const char* ChooseText = "choose";

    DialogSectionBo(std::vector<DialogCommandBo> commands, std::string text);

    // The last "speed" command sets the typing speed.
    void Init();

    const std::vector<DialogCommandBo>& Commands() const { return _commands; }
    // The section's choice command, when it has one the player can answer.
    const DialogCommandBo* Choice() const;

    float Speed = DefaultSpeed;
    std::string RawContent;
    std::string Color;

private:
    std::vector<DialogCommandBo> _commands;
};
