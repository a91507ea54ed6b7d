#pragma once
#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
} // namespace Engine

// The start-up and lobby panels author their player-facing texts as "@" + a localisation id; this
// swaps each for the current language's text when the panel is built.
class PanelText {
public:
    // Every text under `root`, hidden ones too.
    static void Localise(Engine::GameObject* root);
    // One text set from an id, the same way.
    static void Set(Engine::UI::Text* text, const std::string& id);
    // The text of an id in the current language.
    static std::string Get(const std::string& id);
    // The text of an id with "{0}" replaced by `arg`.
    static std::string Format(const std::string& id, const std::string& arg);
};
