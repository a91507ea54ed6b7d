#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/EngineEnums.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

// One component type templates can name: how to make one and how to fill its fields.
struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create; // empty for abstract types
    FieldSetBase fields;
    bool needsRectTransform = false; // UI components: their object gets a rect transform
};

namespace detail {
template <class B> B* DescribedBase(void (*)(FieldSet<B>&));

// The fields of T: its own description, or the nearest described base's.
template <class T> FieldSetBase FieldsFor() {
    FieldSet<T> set;
    if constexpr (requires { &T::DescribeFields; }) {
        using B = std::remove_pointer_t<decltype(DescribedBase(&T::DescribeFields))>;
        if constexpr (std::is_same_v<B, T>)
            T::DescribeFields(set);
        else
            set.template Base<B>();
    }
    return set;
}
} // namespace detail

// Component types by name, for templates and cloning. Engine components are registered on first use;
// game components register themselves with LV_REGISTER_COMPONENT.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T> void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        ComponentType t{std::move(name), std::type_index(typeid(T)), nullptr, detail::FieldsFor<T>(),
                        NeedsRect<T>()};
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        Add(std::move(t));
    }

    // By name: exact, then the last "::" part, then ignoring case.
    const ComponentType* Find(std::string_view name);
    const ComponentType* Find(std::type_index type);
    std::vector<std::string> Names();

private:
    template <class T> static constexpr bool NeedsRect() {
        return std::is_base_of_v<UI::Graphic, T> || std::is_base_of_v<UI::Canvas, T> ||
               std::is_base_of_v<UI::Selectable, T> || std::is_base_of_v<UI::ScrollRect, T> ||
               std::is_base_of_v<UI::LayoutGroup, T> || std::is_base_of_v<UI::CanvasGroup, T> ||
               std::is_base_of_v<UI::ILayoutElement, T> || std::is_base_of_v<UI::ILayoutController, T> ||
               std::is_base_of_v<UI::ICanvasRaycastFilter, T>;
    }
    ComponentRegistry() = default;
    void Add(ComponentType t);
    void EnsureEngineTypes();

    std::vector<std::unique_ptr<ComponentType>> m_types;
    std::unordered_map<std::type_index, ComponentType*> m_byType;
    bool m_engineTypesAdded = false;
    bool m_addingEngineTypes = false;
};

// Registers the engine's own components (called by the registry on first lookup).
void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace Engine

#define LV_DETAIL_CONCAT2(a, b) a##b
#define LV_DETAIL_CONCAT(a, b) LV_DETAIL_CONCAT2(a, b)

// At namespace scope in the component's .cpp: makes the type available to templates under its name.
#define LV_REGISTER_COMPONENT(Type)                                                                          \
    namespace {                                                                                              \
    const bool LV_DETAIL_CONCAT(lvComponentRegistered_,                                                      \
                                __LINE__) = (::Engine::ComponentRegistry::Instance().Register<Type>(#Type),  \
                                             true);                                                          \
    }
