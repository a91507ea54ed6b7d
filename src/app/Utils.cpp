/*
 * Implements the scene, random and geometry helpers. The weighted picks draw from the engine's
 * random service directly, while GetRandomList uses the shared generator, which takes its seed
 * from that service on first use.
 */
#include "src/app/Utils.h"

#include <cmath>

namespace Framework::Utils {

void Utils::ClearChilds(Engine::Transform* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        Engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

int Utils::RandomByWeight(const std::vector<std::pair<int, int>>& idWeights) {
    int sum = 0, lastKey = 0;
    for (const auto& [key, weight] : idWeights) {
        sum += weight;
        lastKey = key;
    }
    const int r = Engine::Random::Range(0, sum);
    int total = 0;
    for (const auto& [key, weight] : idWeights) {
        // The draw falls into consecutive spans as wide as the weights: with weights 1 and 3, r =
        // 0 picks the first key and r = 1 to 3 the second. A weight of 0 adds no span.
        total += weight;
        if (r < total) return key;
    }
    return lastKey;
}

int Utils::RandomByWeight(const std::map<int, int>& idWeights) {
    return RandomByWeight(std::vector<std::pair<int, int>>(idWeights.begin(), idWeights.end()));
}

int Utils::RandomByWeight(const std::vector<int>& weightList) {
    int sum = 0;
    for (int w : weightList)
        sum += w;
    const int r = Engine::Random::Range(0, sum);
    int total = 0;
    for (size_t i = 0; i < weightList.size(); ++i) {
        total += weightList[i];
        if (r < total) return static_cast<int>(i);
    }
    return 0;
}

std::vector<int> Utils::GetRandomList(int beginInt, int endInt) {
    std::vector<int> list;
    // Both ends are included, so 0 and 3 give four values; these values also serve as positions in
    // the swaps below.
    for (int i = beginInt; i <= endInt; ++i)
        list.push_back(i);
    for (int i = beginInt; i <= endInt; ++i) {
        const int r = Random().Range(beginInt, endInt);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(r)]);
    }
    return list;
}

int32_t Utils::GetRandomSeed() {
    return static_cast<int32_t>(Engine::Random::NextUInt());
}

Engine::Random::Generator& Utils::Random() {
    // Seeded from the game's random service rather than from the device, so a seeded run repeats.
    static Engine::Random::Generator mRandom(static_cast<uint32_t>(GetRandomSeed()));
    return mRandom;
}

Engine::Vector3 Utils::GetMiddlePoint(Engine::Vector3 begin, Engine::Vector3 end, float delta) {
    const Engine::Vector3 d = end - begin;
    // Turning (x, y) into (-y, x) is a quarter turn to the left: from (0, 0) to (4, 0) with delta
    // 1 the normal is (0, 1) and the result (2, 1).
    const Engine::Vector3 normal = Engine::Vector3(-d.y, d.x, 0).Normalized();
    return (begin + end) * 0.5f + normal * delta;
}

} // namespace Framework::Utils
