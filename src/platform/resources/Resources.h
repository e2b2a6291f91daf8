#pragma once

#include <any>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"

namespace engine {

// Where data assets live on disk: share/embertrays/assets beside the binary's folder, in the
// build tree and installed alike, unless --assets says otherwise.
const std::string& AssetRoot();
void SetAssetRoot(std::string root);
std::string AssetPath(const std::string& relative);

// False for a path that could leave the asset root: absolute, or with a ".." step.
bool IsInsideAssets(const std::string& relative);

// Reads a JSON file under the asset root; logs one line and returns nothing on failure,
// a path outside the root included.
std::optional<nlohmann::json> LoadJsonAsset(const std::string& relative);

// Resource path ("Popup/Win", "RemoteConfig/RemoteConfigData") to template or data asset.
class Resources {
  public:
    static void RegisterTemplate(const std::string& path, Template build);
    static const Template* FindTemplate(const std::string& path);
    // Every registered template path, sorted.
    static std::vector<std::string> TemplatePaths();
    // Data assets are built once on first load and then shared read-only.
    static void RegisterData(const std::string& path, std::function<std::any()> load);
    template <class T>
    static const T* Load(const std::string& path) {
        const std::any* a = LoadData(path);
        return a ? std::any_cast<T>(a) : nullptr;
    }

  private:
    static const std::any* LoadData(const std::string& path);
};

}  // namespace engine
