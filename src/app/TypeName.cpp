/*
 * Turns a type_info into readable text in stages: Demangle undoes the ABI encoding, Dotted
 * rewrites the result with dots, and ShortOf then strips the qualifiers from each name inside it.
 */
#include "src/app/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace TypeName {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    // A name that cannot be demangled is returned as it came, so callers get some text in either
    // case.
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
        s.replace(pos, from.size(), to);
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

} // namespace

std::string Dotted(std::string name) {
    // The string and anonymous namespace patterns contain "::", so they must be replaced before
    // the step that turns "::" into dots; afterwards they would no longer match.
    ReplaceAll(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
               "std::string");
    ReplaceAll(name, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    // The standard library's inline namespaces are noise in a name meant for people.
    ReplaceAll(name, "std.__cxx11.", "std.");
    return name;
}

std::string Of(const std::type_info& type) {
    return Dotted(Demangle(type.name()));
}

std::string ShortOf(const std::type_info& type) {
    const std::string full = Of(type);
    // Drop every qualifier: keep only the part of each dotted name after its last '.'.
    std::string out;
    std::string word;
    // Ends the current dotted name and keeps its last segment, so template arguments are shortened
    // too: "std.vector<Framework.Asset.Res>" becomes "vector<Res>".
    auto flush = [&] {
        auto dot = word.rfind('.');
        out += dot == std::string::npos ? word : word.substr(dot + 1);
        word.clear();
    };
    for (char c : full) {
        if (IsNameChar(c)) {
            word += c;
        } else {
            flush();
            out += c;
        }
    }
    // A name that ends the text has no delimiter after it to trigger the flush.
    flush();
    return out;
}

} // namespace TypeName
