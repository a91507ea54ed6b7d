#pragma once

// The items of the top bar, as bit flags; a panel names the set it shows while it is resumed.
enum class TopBarType : int { None = 0, Coin = 1, Energy = 2, Star = 4, Bg = 8, Setting = 32, All = 47 };

constexpr TopBarType operator|(TopBarType a, TopBarType b) {
    return static_cast<TopBarType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr TopBarType operator&(TopBarType a, TopBarType b) {
    return static_cast<TopBarType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAny(TopBarType set, TopBarType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}
