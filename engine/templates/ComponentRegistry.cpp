/*
 * Holds the known component types and finds them by name or by C++ type. Lookups first make sure
 * the engine's own types are registered, but Add does not, so types added before the first lookup
 * come ahead of the engine's and win a clash of names.
 */
#include "engine/templates/ComponentRegistry.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace Engine {
namespace {
std::string_view LastPart(std::string_view name) {
    size_t p = name.rfind("::");
    return p == std::string_view::npos ? name : name.substr(p + 2);
}
bool EqualNoCase(std::string_view a, std::string_view b) {
    // The size test must come first, as this std::equal reads b as far as a reaches. The casts are
    // needed because tolower is undefined for most negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(ComponentType t) {
    if (auto it = m_byType.find(t.type); it != m_byType.end()) {
        // The same type under a second name keeps one entry per name.
        if (it->second->name == t.name) return;
    }
    for (const auto& existing : m_types)
        if (existing->name == t.name && existing->type != t.type) {
            Log::Error("Component type name '" + t.name +
                       "' registered twice for different types; keeping the first");
            return;
        }
    // Each entry has its own allocation, so pointers to it stay valid when the vector grows. The
    // emplace below keeps an existing mapping, so a type with two names is found by type under its
    // first.
    m_types.push_back(std::make_unique<ComponentType>(std::move(t)));
    m_byType.emplace(m_types.back()->type, m_types.back().get());
}

void ComponentRegistry::EnsureEngineTypes() {
    // The second flag stops the recursion if a lookup is made during registration.
    if (m_engineTypesAdded || m_addingEngineTypes) return;
    m_addingEngineTypes = true;
    RegisterEngineComponents(*this);
    m_addingEngineTypes = false;
    m_engineTypesAdded = true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    EnsureEngineTypes();
    for (const auto& t : m_types)
        if (t->name == name) return t.get();
    // Namespaces are ignored from here on and the earliest entry wins: "ui::button" finds
    // "Engine::Button" in the last pass.
    for (const auto& t : m_types)
        if (LastPart(t->name) == LastPart(name)) return t.get();
    for (const auto& t : m_types)
        if (EqualNoCase(LastPart(t->name), LastPart(name))) return t.get();
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    EnsureEngineTypes();
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    EnsureEngineTypes();
    std::vector<std::string> out;
    for (const auto& t : m_types)
        out.push_back(t->name);
    return out;
}

} // namespace Engine
