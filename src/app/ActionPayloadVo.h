#pragma once
#include <any>
#include <string>

// The message of the action bus: an action name and one optional data value.
struct ActionPayloadVo {
    std::string Name;
    std::any Data;

    static ActionPayloadVo Create(std::string name, std::any data = {}) {
        return {std::move(name), std::move(data)};
    }
};
