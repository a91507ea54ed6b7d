// The JSON reader under every other reader: any text either parses or is refused with a message, and a
// value that parses is written and read back to the same value and the same text (member order kept).
// A parse under tight limits never accepts what the default limits refuse.
#include "support/FuzzSupport.h"

#include "engine/io/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string_view text = Fuzz::Text(data, size);
    const Engine::JsonParseResult parsed = Engine::ParseJson(text);
    if (!parsed) {
        Fuzz::Expect(!parsed.Error.empty(), "a refused text has a message");
    } else {
        const std::string once = Engine::DumpJson(parsed.Value);
        const Engine::JsonParseResult again = Engine::ParseJson(once);
        Fuzz::Expect(again.Ok, "a written value parses", once);
        Fuzz::Expect(again.Value == parsed.Value, "a written value reads back equal", once);
        Fuzz::Expect(Engine::DumpJson(again.Value) == once, "a written value writes the same text", once);
    }
    Engine::JsonLimits tight;
    tight.maxDepth = 4;
    tight.maxBytes = 256;
    const Engine::JsonParseResult small = Engine::ParseJson(text, tight);
    if (small) {
        Fuzz::Expect(parsed.Ok, "tight limits accept only what the default limits accept");
        Fuzz::Expect(small.Value == parsed.Value, "the limits do not change the value");
    }
    return 0;
}
