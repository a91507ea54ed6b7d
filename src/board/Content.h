#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "src/board/ILiveContent.h"

namespace Match3 {

// Board objects are made from named templates in eight resource folders, one per kind of content.
// `Emit` makes a live instance and registers it; `GetTemplateInstance` only makes the object.
class Content {
public:
    enum class ContentType : int32_t {
        Feature = 0,
        Bonus = 1,
        TargetCounter = 2,
        Mix = 3,
        Goal = 4,
        Booster = 5,
        CollectionEffect = 6,
        Main = 7,
    };

    static constexpr const char* kWrongName =
        "This is a wrong name. Content manager dosn't contain anything like this.";

    // The kind's folder; none outside the eight kinds.
    static std::optional<std::string> GetFolder(ContentType kind);
    // The folder followed by the name; none for an unknown kind, and for a name that is not a plain
    // template name (empty, or holding a path separator or "..": names come from level files).
    static std::optional<std::string> GetAssetPath(const std::string& name, ContentType kind);

    // A new, unregistered instance of the template (not from the pool); none when there is none.
    static Engine::GameObject* GetTemplateInstance(const std::string& name, ContentType kind);
    template <class T> static T* GetTemplateInstance(const std::string& name, ContentType kind) {
        Engine::GameObject* instance = GetTemplateInstance(name, kind);
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    // A new live content of type T from the template: none when there is no template; a template
    // without a T fails with kWrongName (the instance is handed back first).
    template <class T> static T* Emit(const std::string& name, ContentType kind) {
        static_assert(std::is_base_of_v<ILiveContent, T>, "only live contents are emitted");
        Engine::GameObject* instance = GetTemplateInstance(name, kind);
        if (!instance) return nullptr;
        T* content = instance->GetComponent<T>();
        if (!content) {
            Discard(instance);
            throw std::runtime_error(kWrongName);
        }
        content->internal_SetOriginal(instance);
        instance->SetName(name);
        ILiveContent::Add(content);
        return content;
    }

private:
    static void Discard(Engine::GameObject* instance);
};

using ContentType = Content::ContentType;

} // namespace Match3
