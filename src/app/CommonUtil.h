#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "src/app/DateTime.h"

namespace Engine {
class Sprite;
}
namespace Framework::Tables {
class TableGoods;
}

// Versions, curves, delayed calls, duration texts and text encodings shared by every subsystem.
class CommonUtil {
public:
    static constexpr int m_DaySeconds = 86400;
    inline static const DateTime StampStartDateTime{1970, 1, 1, 0, 0, 0, DateTimeKind::Unspecified};

    // 1, 0 or -1 comparing the first three dot-separated parts as integers; later parts are ignored.
    // Throws std::invalid_argument naming the version when either has fewer than three integer parts.
    static int CompareVersion(std::string_view v1, std::string_view v2);
    // The same without throwing: empty for a bad version.
    static std::optional<int> TryCompareVersion(std::string_view v1, std::string_view v2);
    // "a.b.(c+1)" of the first three parts; a version of fewer than three parts is logged
    // ("Asset version formate error ") and returned unchanged. Throws std::invalid_argument, naming
    // the part, when the third part is not an integer (or has no successor in an int): a caller that
    // passes text from outside catches it, reports it and keeps its version.
    static std::string SubAssetVersionIncrease(const std::string& Version);

    // Points of the quadratic curve from p1 through control p2 to p3, stepping t by 1/vertexCount
    // in single precision, then p3 once more.
    static std::vector<Engine::Vector3> GetBezierCurveWithThreePoints(Engine::Vector3 point_1,
                                                                      Engine::Vector3 point_2,
                                                                      Engine::Vector3 point_3,
                                                                      int vertexCount);

    // Calls back after `time` scaled seconds, on the persistent routine host.
    static Engine::Coroutine DelayCall(float time, std::function<void()> callback);
    static Engine::Routine DelayCallIEnumerator(float time, std::function<void()> callback);
    static bool isAndroid() { return true; }

    // "00:00" for 0 or less; "mm:ss" below an hour; "hh:mm:ss" (hours growing as needed) from it.
    static std::string SecondToTimeFormat(int second);
    static std::string fillFormat(int value);
    // "1H2M05S"-style compact text; empty for 0 or less.
    static std::string TimeFormat(int secondTime);
    // Whole seconds since 1970 (UTC) now.
    static int GetTimeStamp(bool isServerTime = false);

    // UTF-8 bytes; empty for an empty text.
    static std::optional<std::vector<uint8_t>> ToBytes(std::string_view value);
    static std::string ToBase64String(std::string_view value);
    // Throws std::invalid_argument for a text that is not Base64.
    static std::string UnBase64String(std::string_view value);
    // The part before the first ':'.
    static std::string ParseId(std::string_view id);

    // The small picture of a kind of goods ("goods_" + its Icon in the goods picture folder), loaded
    // and kept cached; null, with an error line, for no goods or goods without an Icon. It needs the
    // goods table and the resource layer, both above this one, so it is defined with the tables
    // (src/tables/ItemSprite.cpp) and only code at that level or above may call it.
    static std::shared_ptr<Engine::Sprite> GetItemSprite(const Framework::Tables::TableGoods* goodsInfo);
};
