#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "src/board/kit/Side.h"
#include "src/board/kit/int2.h"

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace Match3 {

// One member value handed to `Utils::ObjectToJson`. `Json` is a text that already is JSON (a nested
// record or list the record wrote itself) and is written as it stands; `Text` is always quoted.
struct JsonMember {
    enum class Type { Int, Float, Bool, Text, Enum, Json };
    std::string name;
    Type type = Type::Text;
    std::variant<long long, float, bool, std::string> value;

    static JsonMember Int(std::string name, long long v) { return {std::move(name), Type::Int, v}; }
    static JsonMember Float(std::string name, float v) { return {std::move(name), Type::Float, v}; }
    static JsonMember Bool(std::string name, bool v) { return {std::move(name), Type::Bool, v}; }
    static JsonMember Text(std::string name, std::string v) { return {std::move(name), Type::Text, std::move(v)}; }
    // An enumeration value by its name (written quoted).
    static JsonMember Enum(std::string name, std::string valueName) {
        return {std::move(name), Type::Enum, std::move(valueName)};
    }
    static JsonMember Json(std::string name, std::string json) { return {std::move(name), Type::Json, std::move(json)}; }
};

// The kit's static helpers: direction arithmetic, sequence operations, random pick and cyclic
// shuffle through the engine's seeded generator, deep copy, display-tree operations, name formatting
// and the JSON writer of level records.
class Utils {
public:
    // --- directions ---------------------------------------------------------------------------
    static constexpr std::array<Side, 8> allSides{Side::Right,      Side::TopRight, Side::Top,    Side::TopLeft,
                                                  Side::Left,       Side::BottomLeft, Side::Bottom, Side::BottomRight};
    static constexpr std::array<Side, 4> straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
    static constexpr std::array<Side, 4> slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft,
                                                      Side::BottomRight};
    static constexpr float sin45 = 0.7071f;

    // The side's unit offset; `Null` and values outside the eight give zero.
    static int2 ToInt2(Side side);
    static int X(Side side) { return ToInt2(side).x; }
    static int Y(Side side) { return ToInt2(side).y; }
    // Positive steps turn counter-clockwise by 45 degrees each; negative sums wrap.
    static Side RotateSide(Side side, int steps);
    static Side MirrorSide(Side side);
    static bool IsStraight(Side side);
    static Side Horizontal(Side side);
    static Side Vertical(Side side);
    static float ToAngle(Side side);

    // --- sequences ----------------------------------------------------------------------------
    template <class Range> static auto ToList(const Range& source) {
        using T = std::decay_t<decltype(*std::begin(source))>;
        return std::vector<T>(std::begin(source), std::end(source));
    }
    // Drains a generator made fresh by `make`: each call of the generator gives the next element,
    // none (an empty optional) at the end.
    template <class Make> static auto ToListFrom(Make&& make) {
        auto next = make();
        using T = typename std::decay_t<decltype(next())>::value_type;
        std::vector<T> out;
        while (auto item = next()) out.push_back(std::move(*item));
        return out;
    }
    template <class Range, class Pred> static bool Contains(const Range& source, Pred&& function) {
        for (const auto& item : source)
            if (function(item)) return true;
        return false;
    }
    template <class Range, class Pred> static int Count(const Range& collection, Pred&& filter) {
        int n = 0;
        for (const auto& item : collection)
            if (filter(item)) ++n;
        return n;
    }
    template <class Range, class F> static void ForEach(Range&& collection, F&& function) {
        for (auto&& item : collection) function(item);
    }
    template <class K, class V> static std::map<K, V> ToDictionary(const std::vector<std::pair<K, V>>& collection) {
        std::map<K, V> out;
        for (const auto& [k, v] : collection) out.emplace(k, v);
        return out;
    }
    // The element at `index`, or the type's default outside the list.
    template <class T> static T Get(const std::vector<T>& collection, int index) {
        if (index < 0 || static_cast<size_t>(index) >= collection.size()) return T{};
        return collection[static_cast<size_t>(index)];
    }
    template <class T> static T Get(const std::vector<T>* collection, int index) {
        if (!collection) throw std::invalid_argument("Collection is null");
        return Get(*collection, index);
    }
    template <class Map, class K> static typename Map::mapped_type Get(const Map& dictionary, const K& key) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? typename Map::mapped_type{} : it->second;
    }
    // One element drawn uniformly through the engine's generator; the default for an empty list.
    template <class T> static T GetRandom(const std::vector<T>& collection) {
        if (collection.empty()) return T{};
        return collection[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(collection.size())))];
    }
    // A new list in which every element has left its place (for two or more): a cyclic shuffle.
    template <class T> static std::vector<T> Unsort(const std::vector<T>& collection) {
        const int n = static_cast<int>(collection.size());
        std::vector<int> index(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) index[static_cast<size_t>(i)] = i;
        for (int i = n - 1; i >= 1; --i) std::swap(index[static_cast<size_t>(i)], index[static_cast<size_t>(Engine::Random::Range(0, i))]);
        std::vector<T> out;
        out.reserve(static_cast<size_t>(n));
        for (int i : index) out.push_back(collection[static_cast<size_t>(i)]);
        return out;
    }
    // An independent copy of a whole value graph (a level design with all its records).
    template <class T> static T DeepClone(const T& t) {
        if constexpr (requires { t.Clone(); })
            return t.Clone();
        else
            return t;
    }

    // --- display tree -------------------------------------------------------------------------
    // Hands every child of `node` back to the resource pool (or to `recycle` when given).
    static void DestroyChilds(Engine::GameObject* node, const std::function<void(Engine::GameObject*)>& recycle = {});
    static void DestroyChilds(Engine::Transform* node);
    // Children in index order; with `all`, each followed at once by its own descendants.
    static std::vector<Engine::Transform*> AllChild(Engine::Transform* node, bool all);
    static std::vector<Engine::Transform*> AndAllChild(Engine::Transform* node, bool all);
    // No rotation, origin, unit scale.
    static void Reset(Engine::Transform* node);
    static Engine::UI::RectTransform* rect(Engine::Transform* node);
    static Engine::Vector3 Scale(Engine::Vector3 original, float x, float y, float z) {
        return {original.x * x, original.y * y, original.z * z};
    }

    // --- text ---------------------------------------------------------------------------------
    static std::string NameFormat(const std::string& name, const std::string& prefix, const std::string& suffix,
                                  bool addSpaces);
    // A blank before every capital letter but the first character.
    static std::string NameFormat(const std::string& name);

    // One JSON object of the members in order: `"name" :value`, one blank before each colon, none
    // after it and none between members. Texts are quoted with quotes, backslashes and control
    // characters escaped; booleans as True/False, floats with up to 7 significant digits.
    static std::string ObjectToJson(const std::vector<JsonMember>& members);
};

} // namespace Match3
