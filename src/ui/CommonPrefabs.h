/*
 * Holds path strings in the form the loaders take: relative to the folder where resource paths
 * start, without a file extension. Using a constant loads nothing by itself. ContentFolderLoader
 * also keys its parked copies by the exact string, so two spellings of one path would not share
 * copies.
 */
#pragma once

// Resource paths of shared object templates that are not panels.
class CommonPrefabs {
public:
    static constexpr const char* LobbyLevelReward = "Prefab/Common/LobbyLevelReward";
    static constexpr const char* LittleFlyingStar = "Prefab/Common/LittleFlyingStar";
    static constexpr const char* CustomMessage = "Prefab/Common/CustomMessage";
    static constexpr const char* GiftBox = "Prefab/Common/GiftBox";
    static constexpr const char* GrandRewardGroup = "Prefab/Common/GrandRewardGroup";
    static constexpr const char* ChestBox = "Prefab/Common/ChestBox";
    static constexpr const char* GiftBoxItem = "Prefab/Common/GiftBoxItem";
    static constexpr const char* GrandRewardItem = "Prefab/Common/GrandRewardItem";
    static constexpr const char* SpinCoinGroup = "Prefab/Common/SpinCoinGroup";
    static constexpr const char* GrandTaskTarget = "Prefab/Common/GrandTaskTarget";
    static constexpr const char* UILobby = "Prefab/UILobby/UILobby";
    static constexpr const char* StarFx = "Prefab/FX/star_fx";
};
