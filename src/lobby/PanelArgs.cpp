/*
 * Each reader checks the index first and then asks std::any for the exact stored type; any_cast
 * converts nothing, so an entry stored as int reads as no bool.
 */
#include "src/lobby/PanelArgs.h"

#include <cstdint>

std::optional<std::string> PanelArgs::String(const UIArgs& args, size_t i) {
    if (i >= args.size()) return std::nullopt;
    const std::any& a = args[i];
    if (const auto* s = std::any_cast<std::string>(&a)) return *s;
    // c points at the stored pointer, so *c tests that one for null; "" passes and comes back as
    // an empty string.
    if (const auto* c = std::any_cast<const char*>(&a); c && *c) return std::string(*c);
    return std::nullopt;
}

std::optional<bool> PanelArgs::Bool(const UIArgs& args, size_t i) {
    if (i >= args.size()) return std::nullopt;
    if (const auto* b = std::any_cast<bool>(&args[i])) return *b;
    return std::nullopt;
}

std::optional<int> PanelArgs::Int(const UIArgs& args, size_t i) {
    if (i >= args.size()) return std::nullopt;
    const std::any& a = args[i];
    if (const auto* v = std::any_cast<int>(&a)) return *v;
    if (const auto* v = std::any_cast<int32_t>(&a)) return static_cast<int>(*v);
    if (const auto* v = std::any_cast<int64_t>(&a)) return static_cast<int>(*v);
    return std::nullopt;
}
