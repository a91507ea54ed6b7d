/*
 * Keeps typed preference values in one JSON object and tracks whether it has changed since it was
 * last saved. Setters and deletions change the object and mark it; Save hands the whole object to
 * Persist and clears the mark only on success. Getters check the stored JSON type before
 * converting, so a mismatch yields the caller's default. Load filters a document down to the kinds
 * of value the setters produce, which the getters rely on.
 */
#include "engine/io/PreferenceStore.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/SerialTraits.h"

namespace Engine {
namespace {

// JSON has no NaN or infinity; such floats are kept as {"float": "NaN"} so they survive a save.
constexpr const char* SpecialFloatMember = "float";

// Called for non-finite values only: whatever is not NaN is an infinity, so the sign decides.
Json SpecialFloat(float value) {
    const char* text = std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    return Json{{SpecialFloatMember, text}};
}

bool IsSpecialFloat(const Json& value) {
    if (!value.is_object() || value.size() != 1) return false;
    auto it = value.find(SpecialFloatMember);
    if (it == value.end() || !it->is_string()) return false;
    const auto& text = it->get_ref<const std::string&>();
    return text == "NaN" || text == "Infinity" || text == "-Infinity";
}

// Needs a value that IsSpecialFloat has accepted, since the lookup result is used unchecked.
float SpecialFloatValue(const Json& value) {
    const auto& text = value.find(SpecialFloatMember)->get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    return text == "Infinity" ? std::numeric_limits<float>::infinity()
                              : -std::numeric_limits<float>::infinity();
}

bool IsIntValue(const Json& value) {
    // The unsigned case comes first because is_number_integer is also true for unsigned numbers,
    // and a huge one read as signed would wrap. 2147483647 passes here and 2147483648 does not.
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<int>::max();
    if (value.is_number_integer()) return SerialDetail::FitsSigned<int>(value.get<long long>());
    return false;
}

} // namespace

const Json* PreferenceStore::Find(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &*it;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const Json* value = Find(key);
    // SetInt and Load let in only integers that fit an int, so this conversion cannot cut a value.
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    m_values[key] = value;
    MarkChanged();
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const Json* value = Find(key);
    if (!value) return defaultValue;
    if (value->is_number_float()) return static_cast<float>(value->get<double>());
    if (IsSpecialFloat(*value)) return SpecialFloatValue(*value);
    return defaultValue;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    m_values[key] = std::isfinite(value) ? Json(SerialDetail::ShortestFloat(value)) : SpecialFloat(value);
    MarkChanged();
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    m_values[key] = value;
    MarkChanged();
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting an absent key leaves the mark alone, so it causes no needless write.
    if (m_values.erase(key) > 0) MarkChanged();
}

void PreferenceStore::DeleteAll() {
    if (m_values.empty()) return;
    m_values = Json::object();
    MarkChanged();
}

bool PreferenceStore::Save() {
    if (!m_dirty) return true;
    if (!Persist(m_values)) return false;
    m_dirty = false;
    return true;
}

int PreferenceStore::Load(const Json& document, const std::string& source) {
    m_values = Json::object();
    // Dropping entries does not mark the store changed; a subclass that wants them gone from
    // storage must act on the returned count.
    m_dirty = false;
    int dropped = 0;
    // The document must be an object, since key() throws on array elements; a null one has no
    // entries and gives an empty store.
    for (auto it = document.begin(); it != document.end(); ++it) {
        const Json& value = it.value();
        if (IsIntValue(value) || value.is_number_float() || value.is_string() || IsSpecialFloat(value)) {
            m_values[it.key()] = value;
        } else {
            Log::Warning("Preferences " + source + ": ignoring \"" + it.key() + "\", a " + value.type_name() +
                         " is not a preference value");
            ++dropped;
        }
    }
    return dropped;
}

} // namespace Engine
