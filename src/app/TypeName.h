#pragma once
#include <string>
#include <typeinfo>

// Type names as the game prints them: namespaces joined with '.', the way the singletons name
// their objects ("MonoSingleton:Framework.Asset.Res") and the buses describe listener types.
namespace TypeName {

// Demangled name of a type_info with "::" turned into "." and anonymous namespaces left out.
std::string Of(const std::type_info& type);
// The same without the namespaces (the last segment of each qualified name).
std::string ShortOf(const std::type_info& type);

template <class T> std::string Of() {
    return Of(typeid(T));
}
template <class T> std::string ShortOf() {
    return ShortOf(typeid(T));
}

// Turns a demangled C++ name into the dotted form; exposed for the name tests.
std::string Dotted(std::string demangled);

} // namespace TypeName
