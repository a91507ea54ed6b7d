/*
 * Keeps a text with its commands and takes the typing speed from them: "speed:5" then "speed:8"
 * leaves 8.
 */
#include "src/lobby/story/DialogSectionBo.h"

DialogSectionBo::DialogSectionBo(std::vector<DialogCommandBo> commands, std::string text)
    : RawContent(std::move(text)), _commands(std::move(commands)) {
    Init();
}

void DialogSectionBo::Init() {
    for (const DialogCommandBo& command : _commands)
        if (command.Type() == DialogCommandBo::LabelSpeed)
            Speed = static_cast<float>(DialogCommandBo::ToNumber(command.Value()));
}

// The pointer goes into this section's own commands and must not outlive them.
const DialogCommandBo* DialogSectionBo::Choice() const {
    for (const DialogCommandBo& command : _commands)
        if (command.IsValidChoice()) return &command;
    return nullptr;
}
