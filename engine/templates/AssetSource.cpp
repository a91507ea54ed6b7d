/*
 * Loads assets by type and resource path from files below a root folder, and holds the
 * process-wide loader table and current source. A request has its path checked, is looked up in
 * the cache, matched to a file by trying extensions in turn, and read by the branch for its type.
 * Sprites are taken from an atlas, which the same Load fetches and caches. Types without a branch
 * of their own go to the registered loaders.
 */
#include "engine/templates/AssetSource.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/templates/Template.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {
// Tried in this order, so a PNG wins over an SVG of the same name. The empty entry comes last and
// matches a path that already has its extension.
const std::vector<std::string> kImageExtensions{".png", ".svg", ".jpg", ""};

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// "ui/sheet.png" and "ui/sheet" both give "ui/sheet", so either form finds the same sidecar.
std::string StripImageExtension(std::string_view path) {
    for (const char* ext : {".png", ".svg", ".jpg"})
        if (EndsWith(path, ext))
            return std::string(path.substr(0, path.size() - std::string_view(ext).size()));
    return std::string(path);
}

// Resource paths come from content that may have been downloaded: nothing may reach outside the root.
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\' ||
        path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Compares whole parts: "a/../b" is refused at its second part, while "a..b" passes.
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A local static is built on first use, so loaders can be registered from static initializers
// elsewhere.
std::map<std::type_index, AssetLoaders::Entry>& LoaderTable() {
    static std::map<std::type_index, AssetLoaders::Entry> table;
    return table;
}

std::unique_ptr<AssetSource>& CurrentSource() {
    static std::unique_ptr<AssetSource> source;
    return source;
}
} // namespace

FolderAssetSource::FolderAssetSource(std::string root) : m_root(std::move(root)) {}

std::string FolderAssetSource::Resolve(std::string_view path,
                                       const std::vector<std::string>& extensions) const {
    if (!SafeRelative(path)) return {};
    std::error_code ec;
    for (const auto& ext : extensions) {
        fs::path candidate = fs::path(m_root) / (std::string(path) + ext);
        // With the error code overload, a file system error counts as no match instead of
        // throwing.
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

std::shared_ptr<void> FolderAssetSource::Load(std::type_index type, std::string_view path) {
    if (!SafeRelative(path)) {
        Log::Error("Resource path '" + std::string(path) + "' is not a path inside the content folder");
        return nullptr;
    }
    // The key holds the full path with any '#name', and also the type, since callers cast the void
    // pointer back to it unchecked.
    auto key = std::make_pair(type, std::string(path));
    if (auto it = m_cache.find(key); it != m_cache.end()) return it->second;
    std::shared_ptr<void> result;
    if (type == std::type_index(typeid(Sprite))) {
        // For "ui/sheet#ok" the hash is at 8: the atlas comes from "ui/sheet" and the sprite asked
        // for is "ok". Without a '#' the atlas gives its main sprite.
        size_t hash = path.find('#');
        std::string base(path.substr(0, hash));
        auto atlas = std::static_pointer_cast<SpriteAtlas>(Load(std::type_index(typeid(SpriteAtlas)), base));
        if (atlas)
            result = hash == std::string_view::npos ? atlas->Main() : atlas->GetSprite(path.substr(hash + 1));
    } else if (type == std::type_index(typeid(SpriteAtlas))) {
        std::string file = Resolve(path, kImageExtensions);
        if (!file.empty()) {
            auto texture = Texture::Load(file);
            std::string sidecar = Resolve(StripImageExtension(path), {".sprite.json"});
            std::optional<std::string> text = sidecar.empty() ? std::nullopt : ReadFile(sidecar);
            if (texture) {
                if (text) {
                    result = SpriteAtlas::FromJson(texture, *text, sidecar);
                } else {
                    // An image with no readable sidecar becomes an atlas of one sprite, so plain
                    // images and sheets share the sprite branch above.
                    auto atlas = std::make_shared<SpriteAtlas>();
                    atlas->Add(Sprite::Create(texture, {}, {0.5f, 0.5f}, 100.0f, {}, std::string(path)));
                    result = atlas;
                }
            }
        }
    } else if (type == std::type_index(typeid(Texture))) {
        std::string file = Resolve(path, kImageExtensions);
        if (!file.empty()) result = Texture::Load(file);
    } else if (type == std::type_index(typeid(Template))) {
        std::string file = Resolve(path, {".json", ""});
        if (auto text = file.empty() ? std::nullopt : ReadFile(file))
            result = Template::Parse(*text, std::string(path));
    } else if (const auto* entry = AssetLoaders::Find(type)) {
        // A copy, since the entry is shared. The built-in types are matched earlier, so a loader
        // registered for one of them is never used here.
        auto exts = entry->extensions;
        exts.push_back("");
        std::string file = Resolve(path, exts);
        if (!file.empty()) result = entry->load(file);
    } else {
        Log::Error("No loader for assets of this type (resource '" + std::string(path) + "')");
    }
    // Failures are not cached, so a file added later can be found by the next request.
    if (result) m_cache[key] = result;
    return result;
}

bool FolderAssetSource::Exists(std::type_index type, std::string_view path) {
    if (!SafeRelative(path)) return false;
    // The sprite names are known only once the atlas is loaded, so this loads and caches it. The
    // checks below test only that a file exists; loading it may still fail.
    if (type == std::type_index(typeid(Sprite)) && path.find('#') != std::string_view::npos)
        return Load(type, path) != nullptr;
    if (type == std::type_index(typeid(Sprite)) || type == std::type_index(typeid(SpriteAtlas)) ||
        type == std::type_index(typeid(Texture)))
        return !Resolve(path, kImageExtensions).empty();
    if (type == std::type_index(typeid(Template))) return !Resolve(path, {".json", ""}).empty();
    if (const auto* entry = AssetLoaders::Find(type)) {
        auto exts = entry->extensions;
        exts.push_back("");
        return !Resolve(path, exts).empty();
    }
    return false;
}

void AssetLoaders::Register(std::type_index type, std::vector<std::string> extensions, Loader load) {
    // A second registration for a type replaces the first, but assets already cached stay as they
    // are.
    LoaderTable()[type] = {std::move(extensions), std::move(load)};
}

const AssetLoaders::Entry* AssetLoaders::Find(std::type_index type) {
    auto& t = LoaderTable();
    auto it = t.find(type);
    return it == t.end() ? nullptr : &it->second;
}

std::string Assets::DefaultContentRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("LV_CONTENT_ROOT"); env && *env) return env;
    return "content";
}

AssetSource& Assets::Source() {
    auto& s = CurrentSource();
    if (!s) s = std::make_unique<FolderAssetSource>(DefaultContentRoot());
    return *s;
}

void Assets::SetSource(std::unique_ptr<AssetSource> source) {
    // Destroys the old source, so references from Source() must not be kept across this call.
    // After a null source, the next Source() builds the default again.
    CurrentSource() = std::move(source);
}

} // namespace Engine
