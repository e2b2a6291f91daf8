/*
 * Builds and runs a column of customer figures under a level label. The template creates the
 * figures and hands them over through SetParts; Start then reads the just-won flag and picks one
 * of two openings. StepForward starts the figures one place back and walks them to their own spots
 * while a separate walker leaves from the front; StandInQueue hides the walker and lets the
 * figures idle in place. Parts and points must be set before Start, which lays the figures out
 * once.
 */
#include "game/stage/ShipperQueueManager.h"

#include <fmt/format.h>

#include "game/progression/CommonData.h"
#include "game/progression/UserData.h"
#include "game/shell/SkeletonManager.h"
#include "game/shell/TemplateBuilder.h"
#include "platform/log/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"

using namespace engine;

namespace {

constexpr int QUEUE_LENGTH = 4;

// A figure in a canvas moves by its anchored position; one on the street by its local position.
void Place(SkeletonManager& figure, Vec2 point) {
    if (auto* rect = figure.GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(point);
        return;
    }
    Transform& transform = figure.GetTransform();
    transform.SetLocalPosition({point.x, point.y, transform.LocalPosition().z});
}

// Makes the same choice as Place, so a figure is tweened by the property it was placed by. In the
// world its current z is part of the goal, so only x and y change.
TweenHandle MoveTo(SkeletonManager& figure, Vec2 point, float duration) {
    if (auto* rect = figure.GetGameObject().GetComponent<RectTransform>())
        return Tween::DoAnchorPos(*rect, point, duration).SetEase(Ease::Linear);
    Transform& transform = figure.GetTransform();
    return Tween::DoLocalMove(transform, {point.x, point.y, transform.LocalPosition().z}, duration)
        .SetEase(Ease::Linear);
}

}  // namespace

void ShipperQueueManager::SetParts(Text* levelTxt, std::vector<SkeletonManager*> shippersQueue,
                                   SkeletonManager* shipperWalk) {
    _levelTxt = Ref<Text>(levelTxt);
    // Cleared first, so a second call replaces the queue instead of lengthening it.
    _shippersQueue.clear();
    for (SkeletonManager* figure : shippersQueue) _shippersQueue.emplace_back(figure);
    _shipperWalk = Ref<SkeletonManager>(shipperWalk);
}

void ShipperQueueManager::SetPoints(Vec2 startAnchorPoint, Vec2 spaceShipper,
                                    Vec2 shipperWalkPoint) {
    _startAnchorPoint = startAnchorPoint;
    _spaceShipper = spaceShipper;
    _shipperWalkPoint = shipperWalkPoint;
}

// With the default points, place 2 is at y = -135 + 2 * -228 = -591. The index is not checked
// against the queue, as StepForward asks for one place past the last figure.
Vec2 ShipperQueueManager::QueuePoint(int i) const {
    return _startAnchorPoint + _spaceShipper * static_cast<float>(i);
}

void ShipperQueueManager::Start() {
    if (_levelTxt) _levelTxt->SetText(fmt::format("{0}", UserData::CurrentLevel() + 1));
    if (CommonData::JustWin()) {
        StepForward();
        // Cleared once used, so the next Start without a new win shows the standing queue.
        CommonData::SetJustWin(false);
    } else {
        StandInQueue();
    }
}

void ShipperQueueManager::OnDestroy() {
    Tweens::Kill(this);
}

void ShipperQueueManager::StepForward() {
    if (SkeletonManager* walker = _shipperWalk.Get()) {
        walker->GetGameObject().SetActive(true);
        // The walker takes the front place, which is free because figure 0 starts at place 1, so
        // it passes for the customer who stood there.
        Place(*walker, _startAnchorPoint);
        MoveTo(*walker, _shipperWalkPoint, WALK_OFF_TIME);
        walker->ChangeAnim("walk", true);
    }
    for (int i = 0; i < static_cast<int>(_shippersQueue.size()); ++i) {
        SkeletonManager* figure = _shippersQueue[i].Get();
        if (!figure) continue;
        figure->GetGameObject().SetActive(true);
        Place(*figure, QueuePoint(i + 1));
        figure->ChangeAnim("walk", true);
        // The callback runs 3 s later, so it holds a Ref and checks it rather than trusting a raw
        // pointer to a figure that may be gone.
        MoveTo(*figure, QueuePoint(i), STEP_UP_TIME)
            .OnComplete([ref = Ref<SkeletonManager>(figure)] {
                if (SkeletonManager* f = ref.Get()) f->ChangeAnim("idle", true);
            });
    }
}

// Each customer idles from a random point of the loop, so the queue does not move in step.
void ShipperQueueManager::StandInQueue() {
    if (SkeletonManager* walker = _shipperWalk.Get()) walker->GetGameObject().SetActive(false);
    for (int i = 0; i < static_cast<int>(_shippersQueue.size()); ++i) {
        SkeletonManager* figure = _shippersQueue[i].Get();
        if (!figure) continue;
        figure->GetGameObject().SetActive(true);
        Place(*figure, QueuePoint(i));
        SkeletonPlayer* player = figure->GetSkeletonAnimation();
        const SkeletonData* data = player ? player->GetSkeletonData() : nullptr;
        const Animation* idle = data ? data->FindAnimation("idle") : nullptr;
        // The figure is already shown and placed, so only its animation is skipped, and the loop
        // goes on to the others.
        if (!idle) {
            LogWarning("Animation not found!");
            continue;
        }
        figure->ChangeAnim("idle", true);
        // Comes after ChangeAnim, so that the time lands on the idle just started. The player
        // needs no check here: a found idle means it was not null.
        if (TrackEntry* entry = player->GetAnimationState()->GetCurrent(0))
            entry->SetTrackTime(Rng().Range(0.f, idle->duration));
    }
}

// The return type is deduced, so this body must stay above its use in MissingParts.
auto ShipperQueueManager::PartList() {
    return std::tuple{MemberPart("_levelTxt", &ShipperQueueManager::_levelTxt),
                      MemberPart("_shipperWalk", &ShipperQueueManager::_shipperWalk)};
}

std::vector<std::string> ShipperQueueManager::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    // The queue is a list and is checked by hand: an empty one is reported once, and otherwise
    // each null figure adds its own entry, so two of them give the same text twice.
    if (_shippersQueue.empty()) missing.emplace_back("_shippersQueue");
    for (const auto& figure : _shippersQueue)
        if (!figure) missing.emplace_back("_shippersQueue entry");
    return missing;
}

namespace {

SkeletonManager* QueueFigure(const std::string& name, GameObject* parent, const char* skin) {
    RectTransform* node = build::Node(name, parent, build::TOP, {}, {200, 200});
    GameObject* o = &node->GetGameObject();
    // At this scale the 200 by 200 node covers 90 by 90 units of its parent. Its position stays at
    // zero until Start places it.
    o->GetTransform().SetLocalScale({0.45f, 0.45f, 1});
    auto* anim = o->AddComponent<SkeletonGraphic>();
    anim->SetRaycastTarget(false);
    anim->SetInitialSkin(skin);
    anim->SetStartingAnimation("idle", true);
    anim->SetPoseRate(SkeletonPlayer::DECORATIVE_POSE_RATE);
    anim->SetSkeletonData(SkeletonData::Find("customer"));
    return o->AddComponent<SkeletonManager>(anim);
}

}  // namespace

Template ShipperQueueTemplate() {
    return [](Transform* parent) {
        GameObject* parentObject = parent ? &parent->Owner() : nullptr;
        RectTransform* rootRect =
            build::Node("ShipperQueue", parentObject, build::CENTER, {}, {400, 1100});
        GameObject* root = &rootRect->GetGameObject();
        Text* level = build::Outlined(build::AddText("LevelTxt", root, "1", 56, Color::White(),
                                                     build::TOP, {0, -40}, {200, 70}));
        std::vector<SkeletonManager*> queue;
        queue.reserve(QUEUE_LENGTH);
        // Skins alternate from skin1 at the front. The walker wears skin2, so the pattern still
        // holds when it leaves from ahead of figure 0.
        for (int i = 0; i < QUEUE_LENGTH; ++i)
            queue.push_back(
                QueueFigure(fmt::format("Customer {0}", i), root, i % 2 == 0 ? "skin1" : "skin2"));
        SkeletonManager* walker = QueueFigure("Walker", root, "skin2");
        auto* manager = root->AddComponent<ShipperQueueManager>();
        manager->SetParts(level, std::move(queue), walker);
        return root;
    };
}
