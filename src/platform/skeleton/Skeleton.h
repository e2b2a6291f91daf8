#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/skeleton/Affine.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"

namespace engine {

// The posed state of one skeleton: bone transforms, slot colours and attachments, the skin.
// The data must outlive it (SkeletonData::Find keeps loaded data for the run).
class Skeleton {
  public:
    struct Bone {
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1, 1};
        Affine world;  // skeleton space, after UpdateWorldTransform
    };
    struct Slot {
        Color color = Color::White();
        std::optional<std::string> attachment;
    };
    // One attachment to draw, in draw order: `transform` maps the attachment's own space
    // (its centre at the origin, y up, size × size) to skeleton space.
    struct DrawItem {
        int slot;
        const RegionAttachment* attachment;
        Affine transform;
        Color color;
    };

    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& Data() const { return *_data; }
    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // The skin is copied, so a skin built for the occasion may go away afterwards.
    void SetSkin(const Skin& skin) { _skin = skin; }
    // A skin of the data by name; an unknown name is logged and leaves the skin as it was.
    bool SetSkin(const std::string& name);
    const Skin& GetSkin() const { return _skin; }

    // The slot's attachment from the skin, else from the default skin; nullptr when hidden.
    const RegionAttachment* GetAttachment(int slot) const;

    // Tint of the whole skeleton, multiplied into every slot.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void UpdateWorldTransform();
    std::vector<DrawItem> DrawList() const;

  private:
    const SkeletonData* _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    Skin _skin;
    Color _color = Color::White();
};

}  // namespace engine
