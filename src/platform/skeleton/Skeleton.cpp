/*
 * Holds the current pose of a skeleton and turns it into a list of attachments to draw. Callers
 * change the local bone values and slots, then call UpdateWorldTransform, and only then DrawList,
 * which reads the stored world transforms without refreshing them. Bones and slots share their
 * indexes with the SkeletonData.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/log/Log.h"

namespace engine {

Skeleton::Skeleton(const SkeletonData& data)
    : _data(&data), _bones(data.Bones().size()), _slots(data.Slots().size()) {
    SetToSetupPose();
    UpdateWorldTransform();
}

// Resets local values only: skin, tint and world transforms stay as they were.
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        const BoneData& d = _data->Bones()[i];
        _bones[i].position = d.position;
        _bones[i].rotation = d.rotation;
        _bones[i].scale = d.scale;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        const SlotData& d = _data->Slots()[i];
        _slots[i].color = d.color;
        _slots[i].attachment = d.attachment;
    }
}

bool Skeleton::SetSkin(const std::string& name) {
    const Skin* skin = _data->FindSkin(name);
    if (!skin) {
        LogWarning("Skeleton {} has no skin {}", _data->Name(), name);
        return false;
    }
    _skin = *skin;
    return true;
}

// The fallback lets a skin carry just the attachments it changes. An index outside the slots makes
// at() throw.
const RegionAttachment* Skeleton::GetAttachment(int slot) const {
    const std::optional<std::string>& name = _slots.at(slot).attachment;
    if (!name) return nullptr;
    if (const RegionAttachment* a = _skin.GetAttachment(slot, *name)) return a;
    const Skin* fallback = _data->DefaultSkin();
    return fallback ? fallback->GetAttachment(slot, *name) : nullptr;
}

// One pass is enough because the loader accepts a parent only if it was listed before its child,
// so the parent's world transform is already new here.
void Skeleton::UpdateWorldTransform() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        const Affine local = Affine::FromTransform(bone.position, bone.rotation, bone.scale);
        const int parent = _data->Bones()[i].parent;
        bone.world = parent >= 0 ? _bones[parent].world * local : local;
    }
}

std::vector<Skeleton::DrawItem> Skeleton::DrawList() const {
    std::vector<DrawItem> items;
    for (size_t i = 0; i < _slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        const RegionAttachment* a = GetAttachment(slot);
        if (!a) continue;
        const Color color = _color * _slots[i].color * a->color;
        if (color.a <= 0) continue;
        const Affine local = Affine::FromTransform(a->offset, a->rotation, a->scale);
        // The right-hand map applies first: offset (5, 0) on a bone at (10, 0) turned by 90
        // degrees lands at (10, 5).
        items.push_back({slot, a, _bones[_data->Slots()[i].bone].world * local, color});
    }
    return items;
}

}  // namespace engine
