/*
 * Finds the folder of the data assets, reads JSON from it, and keeps two tables from resource path
 * to template or data asset. The root is settled on first use or by SetAssetRoot, and the asset
 * paths are built from it. Data is registered as a function, run by the first LoadData for its
 * path, and the result stays in the table for later calls.
 */
#include "platform/resources/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <new>

#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

// Built and installed games share one layout (bin/ beside share/embertrays/assets), so the
// installed game finds its assets wherever the package put it.
std::string AssetsBesideBinary() {
    char* base = SDL_GetBasePath();
    if (!base) {
        LogWarning("cannot tell where the game runs from ({}); using {}", SDL_GetError(),
                   EMBER_ASSET_DIR);
        return EMBER_ASSET_DIR;
    }
    // From /opt/game/bin/ this gives /opt/game/share/embertrays/assets; the ".." is resolved in
    // the text, without asking the disk.
    const std::filesystem::path root =
        (std::filesystem::path(base) / ".." / "share" / "embertrays" / "assets").lexically_normal();
    SDL_free(base);
    std::error_code error;
    // The error_code form does not throw when the folder cannot be examined. A missing folder is
    // logged and still returned, so each later read fails by itself.
    if (!std::filesystem::is_directory(root, error))
        LogError("no assets at {} (--assets names their folder)", root.string());
    return root.string();
}

std::optional<std::string>& RootSlot() {
    static std::optional<std::string> root;
    return root;
}

// Found on first use, so a root set beforehand (--assets) never looks beside the binary.
std::string& Root() {
    if (!RootSlot()) RootSlot() = AssetsBesideBinary();
    return *RootSlot();
}

struct DataEntry {
    std::function<std::any()> load;
    // No value means not loaded yet; an empty any means the load was tried and gave nothing, so it
    // is not repeated.
    std::optional<std::any> value;
};

std::unordered_map<std::string, Template>& Templates() {
    // Being local, the table is built by the first call, so registering works even while other
    // globals are still being constructed.
    static std::unordered_map<std::string, Template> table;
    return table;
}
std::unordered_map<std::string, DataEntry>& Data() {
    static std::unordered_map<std::string, DataEntry> table;
    return table;
}

// An asset too big for the memory left is missing, not the end of the game: readers of an
// empty value get nothing and go on with their defaults.
std::any LoadWithin(const std::string& path, const std::function<std::any()>& load) {
    // Only running out of memory is handled. Other exceptions pass through LoadData before the
    // value is set, so the next request runs the load again.
    try {
        return load();
    } catch (const std::bad_alloc&) {
        LogError("resource {} does not fit in memory", path);
        return {};
    }
}

}  // namespace

const std::string& AssetRoot() {
    return Root();
}
void SetAssetRoot(std::string root) {
    RootSlot() = std::move(root);
}
std::string AssetPath(const std::string& relative) {
    return Root() + "/" + relative;
}

bool IsInsideAssets(const std::string& relative) {
    const std::filesystem::path path(relative);
    if (path.empty() || path.has_root_path()) return false;
    // Parts are compared whole: "ui/../a" is refused, while "ui/a..b" is an ordinary name.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::optional<nlohmann::json> LoadJsonAsset(const std::string& relative) {
    if (!IsInsideAssets(relative)) {
        LogError("asset path {} leaves the assets folder; refused", relative);
        return std::nullopt;
    }
    std::string problem;
    std::optional<nlohmann::json> json = ReadJsonFile(AssetPath(relative), problem);
    if (!json) LogError("asset {} {}", relative, problem);
    return json;
}

void Resources::RegisterTemplate(const std::string& path, Template build) {
    Templates()[path] = std::move(build);
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, build] : Templates()) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

const Template* Resources::FindTemplate(const std::string& path) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        LogError("no resource at {}", path);
        return nullptr;
    }
    return &it->second;
}

void Resources::RegisterData(const std::string& path, std::function<std::any()> load) {
    // Registering a path again drops the value already loaded, so a pointer from Load is good only
    // until then.
    Data()[path] = {std::move(load), std::nullopt};
}

const std::any* Resources::LoadData(const std::string& path) {
    auto it = Data().find(path);
    if (it == Data().end()) {
        LogError("no resource at {}", path);
        return nullptr;
    }
    if (!it->second.value) it->second.value = LoadWithin(path, it->second.load);
    return &*it->second.value;
}

}  // namespace engine
