/*
 * Builds reward entries from item ids: an installed lookup gives the picture name, PicturePath
 * turns it into a resource path, and Create loads the sprite. The lookup is shared static state,
 * so SetPictureNames must run before entries that need pictures are created.
 */
#include "src/ui/SimpleItem.h"

#include "src/ui/UIRes.h"

namespace Tavrin::Scripts::Common {
namespace {
SimpleItem::PictureNames& Names() {
    // Constructed on first use, so the lookup can be installed whatever the order of static
    // initialisation.
    static SimpleItem::PictureNames names;
    return names;
}
} // namespace

SimpleItem SimpleItem::Create(std::shared_ptr<Engine::Sprite> image, std::string text) {
    return {std::move(image), std::move(text)};
}

void SimpleItem::SetPictureNames(PictureNames names) {
    Names() = std::move(names);
}

std::optional<std::string> SimpleItem::PicturePath(int itemId, ItemType itemType) {
    const PictureNames& names = Names();
    // Calling an empty std::function throws, so without a lookup the name is simply absent.
    std::optional<std::string> name = names ? names(itemId, itemType) : std::nullopt;
    if (!name) return std::nullopt;
    return itemType == ItemType::COLLECTION ? "Texture/Collection/" + *name
                                            : "Match3Submodule/Export/Texture/public/goods_" + *name;
}

SimpleItem SimpleItem::Create(int itemId, int count, ItemType itemType) {
    SimpleItem item;
    item.text = "X " + std::to_string(count);
    // Without a path the entry keeps its caption and a null image, so CreateList still yields one
    // entry per pair.
    if (std::optional<std::string> path = PicturePath(itemId, itemType))
        item.image = UIRes::Load<Engine::Sprite>(*path);
    return item;
}

std::vector<SimpleItem> SimpleItem::CreateList(const std::vector<std::pair<int, int>>& itemDict,
                                               ItemType itemType) {
    std::vector<SimpleItem> out;
    out.reserve(itemDict.size());
    for (const auto& [id, count] : itemDict)
        out.push_back(Create(id, count, itemType));
    return out;
}

} // namespace Tavrin::Scripts::Common
