#pragma once

// Dictionary reads that never fail on a missing key.
class Extend {
public:
    // The stored value, or the value type's default (0, empty).
    template <class Map, class Key>
    static typename Map::mapped_type GetValue(const Map& dictionary, const Key& key) {
        auto it = dictionary.find(key);
        return it != dictionary.end() ? it->second : typename Map::mapped_type{};
    }
};
