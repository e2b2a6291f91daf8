#include "platform/render/Sprite.h"

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

std::unique_ptr<Sprite> Load(const std::string& name) {
    // Names come from data files, which must not reach outside the assets.
    if (!IsInsideAssets(name)) {
        LogWarning("sprite name {} leaves the assets folder; refused", name);
        return nullptr;
    }
    const std::string base = AssetPath("sprites/" + name);
    // Far above any picture the game draws: a bigger file is damage, and reading it whole could
    // take the memory the game needs.
    constexpr std::size_t MAX_SVG_BYTES = std::size_t{16} << 20;
    std::string problem;
    if (auto svg = ReadTextFile(base + ".svg", MAX_SVG_BYTES, problem)) {
        if (auto box = SvgViewBox(*svg)) return std::make_unique<Sprite>(name, true, *svg, *box);
        LogWarning("sprite {} has no viewBox", name);
        return nullptr;
    }
    if (!problem.empty()) {
        LogWarning("sprite {}: its file {}", name, problem);
        return nullptr;
    }
    if (auto size = ReadPngSize(base + ".png"))
        return std::make_unique<Sprite>(name, false, base + ".png",
                                        Rect{0, 0, float(size->width), float(size->height)});
    LogWarning("no sprite named {}", name);
    return nullptr;
}

}  // namespace

Sprite::Sprite(std::string name, bool vector, std::string source, Rect box)
    : _name(std::move(name)), _vector(vector), _source(std::move(source)), _box(box) {}

const Sprite* Sprite::Find(const std::string& name) {
    static std::unordered_map<std::string, std::unique_ptr<Sprite>> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) it = loaded.emplace(name, Load(name)).first;
    return it->second.get();
}

}  // namespace engine
