#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

// Where templates get the assets their fields name by resource path ("Texture/ui/button",
// "Prefab/Common/GiftBox", "Audio/Sound/button_normal"). The resource layer plugs its loader in here;
// the default reads files below a content root folder.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The asset of `type` at `path`, or null when there is none.
    virtual std::shared_ptr<void> Load(std::type_index type, std::string_view path) = 0;
    virtual bool Exists(std::type_index type, std::string_view path) { return Load(type, path) != nullptr; }

    template <class T> std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(std::type_index(typeid(T)), path));
    }
};

// Reads assets from files below a root folder: sprites from PNG or SVG (with an optional
// "<name>.sprite.json" sheet description; "path#name" picks a sprite of a sheet), templates from JSON,
// and any type whose loader has been registered with RegisterAssetLoader (audio clips, say). Paths that
// would leave the root ("..", absolute paths) are refused. Loaded assets are kept until Clear.
class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::string root);
    using AssetSource::Load;
    std::shared_ptr<void> Load(std::type_index type, std::string_view path) override;
    bool Exists(std::type_index type, std::string_view path) override;
    const std::string& Root() const { return m_root; }
    void Clear() { m_cache.clear(); }
    // The file a resource path names with one of the extensions (empty when none exists or the path is
    // unsafe).
    std::string Resolve(std::string_view path, const std::vector<std::string>& extensions) const;

private:
    std::string m_root;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> m_cache;
};

// Teaches the folder source to read another asset type from files with these extensions.
class AssetLoaders {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::string& file)>;
    struct Entry {
        std::vector<std::string> extensions;
        Loader load;
    };
    static void Register(std::type_index type, std::vector<std::string> extensions, Loader load);
    static const Entry* Find(std::type_index type);

    template <class T>
    static void Register(std::vector<std::string> extensions,
                         std::function<std::shared_ptr<T>(const std::string&)> load) {
        Register(std::type_index(typeid(T)), std::move(extensions),
                 [load](const std::string& file) -> std::shared_ptr<void> { return load(file); });
    }
};

// The asset source templates use. Until one is set it is a folder source over the content root
// (the LV_CONTENT_ROOT environment variable, else "content").
class Assets {
public:
    static AssetSource& Source();
    static void SetSource(std::unique_ptr<AssetSource> source);
    static std::string DefaultContentRoot();
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return Source().Load<T>(path);
    }
};

} // namespace Engine
