#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace Tavrin::Scripts::Common {

// One entry of a reward list: a picture and a caption.
struct SimpleItem {
    enum class ItemType { GOODS = 0, COLLECTION = 1 };

    std::shared_ptr<Engine::Sprite> image;
    std::string text;

    static SimpleItem Create(std::shared_ptr<Engine::Sprite> image, std::string text);
    // Caption "X <count>"; the picture from the goods table's Icon or the collection table's Image.
    static SimpleItem Create(int itemId, int count, ItemType itemType);
    // One entry per (id, count) pair, in the pairs' order.
    static std::vector<SimpleItem> CreateList(const std::vector<std::pair<int, int>>& itemDict,
                                              ItemType itemType);

    // The tables live above this layer: they tell the picture name of an item (the goods row's Icon,
    // the collection row's Image). Set by the table layer at start-up.
    using PictureNames = std::function<std::optional<std::string>(int itemId, ItemType itemType)>;
    static void SetPictureNames(PictureNames names);
    // The resource path of an item's picture, or none without a row.
    static std::optional<std::string> PicturePath(int itemId, ItemType itemType);
};

} // namespace Tavrin::Scripts::Common
