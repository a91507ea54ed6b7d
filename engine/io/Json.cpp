/*
 * Parses JSON text into ordered values under size and depth limits, and writes values back as
 * text. ReadJsonFile checks the size, loads the text through Files and hands it to ParseJson,
 * which drives DocumentBuilder with the library's parser events. Failures on the way in come back
 * in the result's Error, while WriteJsonFile logs its own. The process-wide limits live in two
 * atomics, read once per call by the overloads that take no limits.
 */
#include "engine/io/Json.h"

#include <atomic>
#include <new>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

// Relaxed order is enough, as no other data is published through these values. They are loaded and
// stored one by one, so a pair read during SetCurrent can mix old and new.
std::atomic<std::size_t> g_maxBytes{JsonLimits::DefaultMaxBytes};
std::atomic<int> g_maxDepth{JsonLimits::DefaultMaxDepth};

std::string OverSize(std::uint64_t size, std::size_t limit) {
    return "JSON document of " + std::to_string(size) + " bytes is over the limit of " +
           std::to_string(limit) + " bytes (--json-max-bytes)";
}

// Builds the value from the parser's events. Unlike the library's own builder it counts nesting, so
// a document that nests too deep stops at the first level too many; members are still inserted
// through the object's index, which finds a duplicate key without a search.
class DocumentBuilder {
public:
    DocumentBuilder(Json& root, int maxDepth) : m_root(root), m_maxDepth(maxDepth) {}

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool v) { return Put(v) != nullptr; }
    bool number_integer(Json::number_integer_t v) { return Put(v) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v) != nullptr; }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(v) != nullptr; }
    bool string(Json::string_t& v) { return Put(std::move(v)) != nullptr; }
    bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))) != nullptr; }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // The pointer stays valid until the value arrives, because nothing is inserted into this
    // object between a key and its value.
    bool key(Json::string_t& name) {
        // operator[] keeps an existing member where it is; the value that follows replaces it.
        m_member = &(*m_open.back())[std::move(name)];
        return true;
    }

    // Called for malformed text. Returning false stops the parser, and the message kept here is
    // what ParseJson reports.
    bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
        m_error = e.what();
        return false;
    }

    const std::string& Error() const { return m_error; }

private:
    // Stores one value where the document currently stands: as the root when nothing is open, at
    // the end of an open array, or in the member chosen by the last key. It returns the stored
    // value's address so that Open can descend into it.
    template <class V> Json* Put(V&& value) {
        if (m_open.empty()) {
            m_root = Json(std::forward<V>(value));
            return &m_root;
        }
        Json& parent = *m_open.back();
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().emplace_back(std::forward<V>(value));
            return &parent.get_ref<Json::array_t&>().back();
        }
        *m_member = Json(std::forward<V>(value));
        return m_member;
    }

    bool Open(Json::value_t kind) {
        // Tested before the new level is added. With a limit of 2, "[[1]]" passes, since its
        // brackets see 0 and 1 open levels, while the third bracket of "[[[1]]]" sees 2 and is
        // refused.
        if (static_cast<int>(m_open.size()) >= m_maxDepth) {
            m_error = "JSON document nests deeper than " + std::to_string(m_maxDepth) +
                      " levels (--json-max-depth)";
            return false;
        }
        // A value_t passed to Put creates an empty array or object. Its address holds while it is
        // open, because elements are added only to the innermost container and its ancestors do
        // not grow until it closes.
        m_open.push_back(Put(kind));
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    Json& m_root;
    int m_maxDepth;
    std::vector<Json*> m_open; // the arrays and objects not yet closed, innermost last
    Json* m_member = nullptr;  // the object member the next value goes to
    std::string m_error;
};

} // namespace

JsonLimits JsonLimits::Current() {
    JsonLimits limits;
    limits.maxBytes = g_maxBytes.load(std::memory_order_relaxed);
    limits.maxDepth = g_maxDepth.load(std::memory_order_relaxed);
    return limits;
}

void JsonLimits::SetCurrent(const JsonLimits& limits) {
    g_maxBytes.store(limits.maxBytes, std::memory_order_relaxed);
    g_maxDepth.store(limits.maxDepth, std::memory_order_relaxed);
}

JsonParseResult ParseJson(std::string_view text) {
    return ParseJson(text, JsonLimits::Current());
}

JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits) {
    JsonParseResult result;
    // A text of exactly maxBytes is accepted. The default is 32 * 1048576 = 33554432 bytes, so
    // 33554433 is the first size refused.
    if (text.size() > limits.maxBytes) {
        result.Error = OverSize(text.size(), limits.maxBytes);
        return result;
    }
    Json value;
    DocumentBuilder builder(value, limits.maxDepth);
    // Running out of memory has its own handler, which must stand before the general one because
    // bad_alloc derives from std::exception. After a throw, Ok still has its initial false.
    try {
        result.Ok = Json::sax_parse(text.data(), text.data() + text.size(), &builder);
        if (!result.Ok)
            result.Error = builder.Error().empty() ? "JSON document could not be parsed" : builder.Error();
    } catch (const std::bad_alloc&) {
        result.Error = "JSON document of " + std::to_string(text.size()) + " bytes does not fit in memory";
    } catch (const std::exception& e) {
        result.Error = e.what();
    }
    // The tree is built in a local and handed over only on success, so a failed parse leaves Value
    // null rather than half filled.
    if (result.Ok) result.Value = std::move(value);
    return result;
}

JsonParseResult ReadJsonFile(const std::filesystem::path& path) {
    return ReadJsonFile(path, JsonLimits::Current());
}

JsonParseResult ReadJsonFile(const std::filesystem::path& path, const JsonLimits& limits) {
    JsonParseResult result;
    // If the size cannot be determined, the read goes ahead and supplies the error. ParseJson
    // checks the length again, which covers a file that grew in between.
    if (auto size = Files::FileSize(path); size && *size > limits.maxBytes) {
        result.Error = path.string() + ": " + OverSize(*size, limits.maxBytes);
        return result;
    }
    auto text = Files::ReadText(path, &result.Error);
    if (!text) return result;
    return ParseJson(*text, limits);
}

std::string DumpJson(const Json& value, JsonStyle style) {
    // The library takes -1 as "everything on one line"; 0 would still insert line breaks.
    const int indent = style == JsonStyle::Pretty ? 2 : -1;
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool WriteJsonFile(const std::filesystem::path& path, const Json& value, JsonStyle style) {
    std::string text = DumpJson(value, style);
    if (style == JsonStyle::Pretty) text += '\n';
    std::string error;
    if (Files::WriteAtomic(path, text, &error)) return true;
    Log::Error("Could not write JSON file " + path.string() + ": " + error);
    return false;
}

} // namespace Engine
