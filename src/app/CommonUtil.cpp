/*
 * Holds stateless helpers that work on their arguments, apart from the delayed call, which needs
 * the routine host, and the time stamp, which reads the clock. The version functions share one
 * path: SplitDots cuts the text, ParseInt reads a part, and FirstThree joins both for the
 * comparisons. Bad input is answered by an empty optional, an exception or a fallback value,
 * depending on the function.
 */
#include "src/app/CommonUtil.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/io/Base64.h"
#include "engine/routine/Awaitables.h"
#include "src/app/CoroutineManager.h"
#include "src/app/DebugUtil.h"

namespace {

// Keeps empty parts, so the result has one entry more than there are dots: "1..2" gives "1", "",
// "2", and an empty text gives one empty part.
std::vector<std::string> SplitDots(std::string_view v) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = v.find('.', start);
        parts.emplace_back(
            v.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// An integer as the version texts write it: optional sign, digits, surrounding blanks allowed.
std::optional<int> ParseInt(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so the plus is removed here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up, so "12a" fails, as does a number too large for an int.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<std::array<int, 3>> FirstThree(std::string_view v) {
    auto parts = SplitDots(v);
    if (parts.size() < 3) return std::nullopt;
    std::array<int, 3> out{};
    for (int i = 0; i < 3; ++i) {
        auto n = ParseInt(parts[static_cast<size_t>(i)]);
        if (!n) return std::nullopt;
        out[static_cast<size_t>(i)] = *n;
    }
    return out;
}

} // namespace

std::optional<int> CommonUtil::TryCompareVersion(std::string_view v1, std::string_view v2) {
    auto a = FirstThree(v1), b = FirstThree(v2);
    if (!a || !b) return std::nullopt;
    // The leftmost difference decides, and parts compare as numbers: "1.10.0" against "1.9.5"
    // gives 1, because 10 is greater than 9.
    for (size_t i = 0; i < 3; ++i) {
        if ((*a)[i] > (*b)[i]) return 1;
        if ((*a)[i] < (*b)[i]) return -1;
    }
    return 0;
}

int CommonUtil::CompareVersion(std::string_view v1, std::string_view v2) {
    if (auto r = TryCompareVersion(v1, v2)) return *r;
    // When both versions are bad, the first one is reported.
    const std::string_view bad = FirstThree(v1) ? v2 : v1;
    throw std::invalid_argument("CompareVersion: '" + std::string(bad) +
                                "' is not a version of three dot-separated integers");
}

std::string CommonUtil::SubAssetVersionIncrease(const std::string& Version) {
    auto parts = SplitDots(Version);
    if (parts.size() < 3) {
        DebugUtil::LogError("Asset version formate error ");
        return Version;
    }
    auto third = ParseInt(parts[2]);
    if (!third) throw std::invalid_argument("SubAssetVersionIncrease: '" + parts[2] + "' is not an integer");
    // The raised version must still compare as a version, whose parts are ints.
    if (*third == std::numeric_limits<int>::max())
        throw std::invalid_argument("SubAssetVersionIncrease: '" + parts[2] + "' cannot be raised");
    return parts[0] + "." + parts[1] + "." + std::to_string(*third + 1);
}

// Blends p1-p2 and p2-p3 by t, then blends the two results by t again. A vertexCount of 4 steps by
// 0.25 and gives five points plus the closing p3, six in all.
std::vector<Engine::Vector3> CommonUtil::GetBezierCurveWithThreePoints(Engine::Vector3 p1, Engine::Vector3 p2,
                                                                       Engine::Vector3 p3, int vertexCount) {
    std::vector<Engine::Vector3> points;
    const float step = 1.0f / static_cast<float>(vertexCount);
    for (float t = 0; t <= 1.0f; t += step) {
        points.push_back(
            Engine::Vector3::Lerp(Engine::Vector3::Lerp(p1, p2, t), Engine::Vector3::Lerp(p2, p3, t), t));
        // A negative vertexCount makes the step negative; the loop then stops after p1, and the
        // result is p1, p3.
        if (step <= 0 || step != step) break; // a step of 0 or NaN would never reach 1
    }
    // Rounding in the summed t can skip the value 1, so the end point is added explicitly.
    points.push_back(p3);
    return points;
}

// The callback is taken by value so that it lives in the routine's own frame until the wait is
// over.
Engine::Routine CommonUtil::DelayCallIEnumerator(float time, std::function<void()> callback) {
    co_await Engine::WaitForSeconds(time);
    if (callback) callback();
}

Engine::Coroutine CommonUtil::DelayCall(float time, std::function<void()> callback) {
    CoroutineManager* host = CoroutineManager::Inst();
    // Without a host the callback is never called and the returned handle is empty.
    if (!host) return {};
    return host->StartCoroutine(DelayCallIEnumerator(time, std::move(callback)));
}

std::string CommonUtil::fillFormat(int value) {
    std::string text = std::to_string(value);
    if (value <= 9) text.insert(0, 1, '0');
    return text;
}

// 3725 splits into 1 hour, 2 minutes and 5 seconds and gives "01:02:05"; 125 gives "02:05".
std::string CommonUtil::SecondToTimeFormat(int second) {
    if (second <= 0) return "00:00";
    const int h = second / 3600, m = second % 3600 / 60, s = second % 60;
    if (second < 3600) return fillFormat(m) + ":" + fillFormat(s);
    return fillFormat(h) + ":" + fillFormat(m) + ":" + fillFormat(s);
}

// Parts that are zero are left out and only seconds are padded: 3605 gives "1H05S" and 3600 gives
// "1H".
std::string CommonUtil::TimeFormat(int secondTime) {
    std::string out;
    if (secondTime >= 3600) out += std::to_string(secondTime / 3600) + "H";
    if (secondTime % 3600 >= 60) out += std::to_string(secondTime % 3600 / 60) + "M";
    const int s = secondTime % 60;
    if (s > 0) {
        if (s <= 9) out += '0';
        out += std::to_string(s);
        out += 'S';
    }
    return out;
}

// The argument has no effect on the result.
int CommonUtil::GetTimeStamp(bool) {
    return static_cast<int>((DateTime::UtcNow() - StampStartDateTime).Ticks / TimeSpan::TicksPerSecond);
}

std::optional<std::vector<uint8_t>> CommonUtil::ToBytes(std::string_view value) {
    if (value.empty()) return std::nullopt;
    return std::vector<uint8_t>(value.begin(), value.end());
}

std::string CommonUtil::ToBase64String(std::string_view value) {
    return value.empty() ? std::string() : Engine::Base64::Encode(value);
}

std::string CommonUtil::UnBase64String(std::string_view value) {
    if (value.empty()) return {};
    auto text = Engine::Base64::DecodeText(value);
    if (!text) throw std::invalid_argument("UnBase64String: the text is not Base64");
    return *text;
}

// "12:34:56" gives "12"; a text without a colon is returned whole, and one that starts with a
// colon gives an empty id.
std::string CommonUtil::ParseId(std::string_view id) {
    auto colon = id.find(':');
    return std::string(colon == std::string_view::npos ? id : id.substr(0, colon));
}
