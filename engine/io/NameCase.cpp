#include "engine/io/NameCase.h"

namespace Engine {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string ToCamelCase(std::string_view name) {
    std::string out(name);
    if (out.empty() || !IsUpper(out[0])) return out;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i == 1 && !IsUpper(out[i])) break;
        const bool hasNext = i + 1 < out.size();
        if (i > 0 && hasNext && !IsUpper(out[i + 1])) {
            // The run ends at an upper-case letter followed by a lower-case one, which keeps its case
            // as the start of the next word; a space after the run is not a word start.
            if (out[i + 1] == ' ') out[i] = ToLower(out[i]);
            break;
        }
        out[i] = ToLower(out[i]);
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    return true;
}

} // namespace Engine
