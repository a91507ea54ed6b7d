// The typed serialiser's reader over a record with every kind of member it maps (integers of each
// width, floats, strings, optionals, lists, maps keyed by text and by number, an enum, a nested
// record), in both name modes. A document that reads without error is written, read into a fresh
// record and written again to the same text.
#include "support/FuzzSupport.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Serializable.h"
#include "engine/io/Serializer.h"

namespace FuzzRecords {

enum class Shade : int8_t { Dark = 0, Light = 1 };

struct Inner {
    int32_t Count = 0;
    std::string Label;
    std::vector<uint8_t> Bytes;
};

struct Outer {
    int8_t Tiny = 0;
    uint16_t Small = 0;
    int64_t Big = 0;
    uint64_t Huge = 0;
    float Ratio = 0.0f;
    double Exact = 0.0;
    bool Flag = false;
    Shade Tone = Shade::Dark;
    std::string Name;
    std::optional<std::string> Maybe;
    std::vector<int32_t> Ids;
    std::map<std::string, Inner> ByName;
    std::map<int32_t, std::string> ByNumber;
    std::optional<Inner> Child;
    std::vector<std::vector<double>> Grid;
};

LV_SERIALIZABLE(Inner, Count, Label, Bytes)
LV_SERIALIZABLE(Outer, Tiny, Small, Big, Huge, Ratio, Exact, Flag, Tone, Name, Maybe, Ids, ByName, ByNumber,
                Child, Grid)

} // namespace FuzzRecords

using FuzzRecords::Outer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const auto [choice, text] = Fuzz::Pick(data, size, 2);
    const Engine::NameMode mode = choice == 0 ? Engine::NameMode::CamelCase : Engine::NameMode::Verbatim;
    Outer first;
    const Engine::SerialResult read = Engine::Serializer::FromString(text, first, mode);
    if (!read) {
        Fuzz::Expect(!read.Describe().empty(), "a failed read says where");
        return 0;
    }
    const std::string written = Engine::Serializer::ToString(first, mode);
    Outer second;
    const Engine::SerialResult again = Engine::Serializer::FromString(written, second, mode);
    Fuzz::Expect(again.Ok(), "a written record reads back", written + "\n" + again.Describe());
    Fuzz::Expect(Engine::Serializer::ToString(second, mode) == written, "a written record reads back equal",
                 written);
    return 0;
}
