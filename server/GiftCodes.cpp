/*
 * Turns gift code JSON into an in-memory lookup from code text to grant. A file is parsed, dumped
 * back to text and handed to the text loader, so both entry points pass the same checks. The first
 * bad entry ends loading with an exception, so a caller gets the complete set or nothing.
 */
#include "server/GiftCodes.h"

#include <stdexcept>

#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Server {

GiftCodes GiftCodes::FromFile(const std::filesystem::path& path) {
    auto parsed = Engine::ReadJsonFile(path);
    if (!parsed) throw std::runtime_error("gift codes " + path.string() + ": " + parsed.Error);
    return FromText(Engine::DumpJson(parsed.Value));
}

GiftCodes GiftCodes::FromText(const std::string& text) {
    auto parsed = Engine::ParseJson(text);
    if (!parsed || !parsed.Value.is_object()) throw std::runtime_error("gift codes: not a JSON object");
    GiftCodes codes;
    for (auto& [name, entry] : parsed.Value.items()) {
        GiftCode code;
        if (!entry.is_object()) throw std::runtime_error("gift code " + name + ": not an object");
        // Both members are optional: an entry of {} loads as a code with no props and flag 0, and
        // a flag that is not an integer also leaves 0.
        if (auto props = entry.find("props"); props != entry.end()) {
            if (!props->is_array()) throw std::runtime_error("gift code " + name + ": props is not a list");
            for (auto& prop : *props) {
                if (!prop.is_object() || !prop.contains("propId") || !prop["propId"].is_number_integer() ||
                    !prop.contains("num") || !prop["num"].is_number_integer())
                    throw std::runtime_error("gift code " + name +
                                             ": a prop without an integer propId and num");
                code.Props.emplace_back(prop["propId"].get<int>(), prop["num"].get<int64_t>());
            }
        }
        if (auto flag = entry.find("flag"); flag != entry.end() && flag->is_number_integer())
            code.Flag = flag->get<int64_t>();
        codes.m_codes[name] = std::move(code);
    }
    return codes;
}

// Matches the exact spelling, case included. The pointer refers into this object's map, so it must
// not outlive the GiftCodes.
const GiftCode* GiftCodes::Find(const std::string& code) const {
    auto it = m_codes.find(code);
    return it == m_codes.end() ? nullptr : &it->second;
}

} // namespace Server
