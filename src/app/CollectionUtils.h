/*
 * Reads a map entry by key, or hands back a substitute when the key is missing.
 */
#pragma once
#include <concepts>
#include <type_traits>

namespace Tavrin::Scripts::Framework::Utils {

// Lookups with a fallback.
class CollectionUtils {
public:
    template <class Map, class Key>
    static typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const Key& key,
                                                       const typename Map::mapped_type& defaultValue) {
        // Uses find because operator[] would insert a missing key and cannot be called on a const
        // map. The result is a copy, so it stays valid when the map changes.
        auto it = dictionary.find(key);
        return it != dictionary.end() ? it->second : defaultValue;
    }
    // The provider is called only when the key is missing.
    template <class Map, class Key, class Provider>
    requires std::is_invocable_r_v<typename Map::mapped_type, Provider&>
    static typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const Key& key,
                                                       Provider&& provider) {
        // This overload takes part only if the third argument can be called and its result
        // converts to the mapped type.
        auto it = dictionary.find(key);
        return it != dictionary.end() ? it->second : provider();
    }
};

} // namespace Tavrin::Scripts::Framework::Utils
