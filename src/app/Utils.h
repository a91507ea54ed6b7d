#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "src/app/DateTime.h"
#include "src/app/TextFormat.h"

namespace Framework::Utils {

// Object, array, random, geometry, time and text helpers shared across the game.
class Utils {
public:
    // --- scene objects -------------------------------------------------------------------
    template <class T> static T* GetComponent(Engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
    // Destroys every child object (at the end of the frame, so every child is reached).
    static void ClearChilds(Engine::Transform* parent);

    // --- arrays --------------------------------------------------------------------------
    template <class T, class Pred> static T ArrayFind(const std::vector<T>& array, Pred&& condition) {
        for (const auto& item : array)
            if (condition(item)) return item;
        return T{};
    }
    template <class T, class Pred> static int ArrayFindIndex(const std::vector<T>& array, Pred&& condition) {
        for (size_t i = 0; i < array.size(); ++i)
            if (condition(array[i])) return static_cast<int>(i);
        return -1;
    }
    template <class T> static std::vector<T> ArrayAdd(const std::vector<T>& array, T item) {
        std::vector<T> out = array;
        out.push_back(std::move(item));
        return out;
    }
    // Text forms joined by "," without spaces; an empty element (null, empty optional) adds nothing.
    template <class T> static std::string ArrayToString(const std::vector<T>& array) {
        std::string out;
        for (size_t i = 0; i < array.size(); ++i) {
            if (i) out += ',';
            out += ElementText(array[i]);
        }
        return out;
    }

    // --- random choice -------------------------------------------------------------------
    // A key drawn with probability proportional to its weight, over the pairs in their order;
    // the last key when no weight counts (0 for none).
    static int RandomByWeight(const std::vector<std::pair<int, int>>& idWeights);
    static int RandomByWeight(const std::map<int, int>& idWeights);
    // An index drawn by weight; 0 when none qualifies.
    static int RandomByWeight(const std::vector<int>& weightList);
    // beginInt..endInt shuffled by swaps with positions drawn from [beginInt, endInt); beginInt
    // must be 0.
    static std::vector<int> GetRandomList(int beginInt, int endInt);
    // The shared generator, seeded on first use from the game's random service.
    static Engine::Random::Generator& Random();
    static int32_t GetRandomSeed();

    // --- geometry ------------------------------------------------------------------------
    // The midpoint of the segment moved by delta along its left-hand perpendicular.
    static Engine::Vector3 GetMiddlePoint(Engine::Vector3 begin, Engine::Vector3 end, float delta = 0);
    static bool IsChinScreen() { return false; }
    static bool IsIphoneX() { return false; }

    // --- time ----------------------------------------------------------------------------
    // Fills %dd/%d, %hh/%h, %mm/%m, %ss/%s and %ms; a unit absent from the format leaves the
    // smaller ones as totals.
    static std::string GetTimeString(std::string format, int seconds);
    static int64_t TotalSeconds();
    static DateTime ParseTime(int64_t seconds);
    static DateTime ParseTimeMilliSecond(int64_t milliseconds);
    static DateTime ParseTimeFromNow(int64_t countdown);
    static int64_t GetDayBySeconds(int64_t seconds);
    static int64_t GetDayInterval(int64_t seconds1, int64_t seconds2);
    static bool IsSameDay(int64_t seconds1, int64_t seconds2);
    // A millisecond Unix time as local wall-clock text, shifted by the zone offset of now.
    static std::string GetTimeStampDateString(double timeStamp,
                                              std::string_view format = "yyyy-MM-dd HH:mm:ss");
    static DateTime ConvertTime(std::string_view timestring, const DateTime& defaultTime);
    static std::string GetMonthName(int month);

    // --- text ----------------------------------------------------------------------------
    // Removes every match of the (ECMAScript) regular expression.
    static std::string RemoveEmoji(const std::string& text, const std::string& pattern);
    // Removes every character of the Unicode category "Other" (controls, format characters,
    // private use, noncharacters) and every character outside the basic multilingual plane.
    static std::string Validate(const std::string& text);
    // Keeps only the characters from U+0030 to U+1F5F (what the two emoji filters leave).
    static std::string ValidateEx(const std::string& text);

private:
    template <class T> static std::string ElementText(const T& v) {
        if constexpr (std::is_pointer_v<T>) {
            return v ? TextFormat::ToText(*v) : std::string();
        } else if constexpr (requires {
                                 v.has_value();
                                 *v;
                             }) {
            return v.has_value() ? TextFormat::ToText(*v) : std::string();
        } else {
            return TextFormat::ToText(v);
        }
    }
};

} // namespace Framework::Utils
