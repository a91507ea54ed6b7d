#pragma once
#include <string>

namespace Engine {
class GameObject;
}

// Small helpers the room panels share.
namespace RoomWidgets {

// The object's parent object, or none.
Engine::GameObject* ParentOf(Engine::GameObject* go);
// Shows the picture at `path` on the object's image; a missing picture is logged and shows empty.
void SetPicture(Engine::GameObject* go, const std::string& path);
// Writes the text of the object's child `child` (the object itself when empty).
void SetText(Engine::GameObject* go, const std::string& child, const std::string& text);
void Show(Engine::GameObject* go, const std::string& child, bool on);

} // namespace RoomWidgets
