// The records the game keeps under single preference keys: the local user record, the registration
// and app records (typed), and the list of pending gateway calls. A record text that reads is written
// and read back to the same text; a pending list that is not a list of packets is kept under its
// ".bad" key, and the packets that were kept are the ones saved.
#include "support/FuzzSupport.h"

#include <memory>
#include <string>

#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Serializer.h"
#include "src/net/PendingRequests.h"
#include "src/storage/LocalModels.h"

namespace {

template <class T> void RoundTrip(std::string_view text) {
    T first;
    if (!Engine::Serializer::FromString(text, first)) return;
    const std::string written = Engine::Serializer::ToString(first);
    T second;
    Fuzz::Expect(Engine::Serializer::FromString(written, second).Ok(), "a written record reads back",
                 written);
    Fuzz::Expect(Engine::Serializer::ToString(second) == written, "a written record reads back equal",
                 written);
}

void PendingList(std::string_view text) {
    static const char* key = "ls-pending-requests";
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    Engine::PlayerPrefs::SetString(key, std::string(text));
    PendingRequests first(key);
    first.Load();
    const Engine::JsonParseResult parsed = Engine::ParseJson(text);
    if (!text.empty() && (!parsed || !(parsed.Value.is_array() || parsed.Value.is_object())))
        Fuzz::Expect(Engine::PlayerPrefs::GetString(std::string(key) + ".bad", "") == text,
                     "an unreadable list is kept aside");
    PendingRequests second(key);
    second.Load();
    Fuzz::Expect(second.Entries().size() == first.Entries().size(), "the kept calls are the stored ones");
    for (size_t i = 0; i < first.Entries().size(); ++i)
        Fuzz::Expect(second.Entries()[i].Packet.ToText() == first.Entries()[i].Packet.ToText(),
                     "a kept call reads back as it was");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    // The game's own naming of stored records.
    Engine::Serializer::SetDefaultMode(Engine::NameMode::CamelCase);
    const auto [choice, text] = Fuzz::Pick(data, size, 4);
    switch (choice) {
    case 0:
        RoundTrip<LocalModel>(text);
        break;
    case 1:
        RoundTrip<RegisterModel>(text);
        break;
    case 2:
        RoundTrip<AppModel>(text);
        break;
    default:
        PendingList(text);
        break;
    }
    return 0;
}
