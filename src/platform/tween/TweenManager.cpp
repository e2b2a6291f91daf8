/*
 * Runs the tweens held in a pool of slots. OnTweens gives each top-level tween its new time,
 * RenderAt turns that time into start, value, update and finish steps, and a sequence moves its
 * children by calling RenderAt again through Scrub. Setters and callbacks may kill any tween, so
 * liveness is checked again by index and generation after they run. Release only marks a slot
 * dead; FlushReleased clears and recycles it when the outermost Busy scope ends, so slot
 * references stay usable throughout a pass.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/Log.h"
#include "platform/object/OwnerScope.h"
#include "platform/tween/Vibration.h"

namespace engine {
namespace {

// Float frame times summed over a duration land a hair short of it.
constexpr double kEpsilon = 1e-6;

// Starts at 1, leaving 0 free: Scrub reads a child id with manager 0 as a plain callback item.
uint32_t g_nextSerial = 1;

std::vector<TweenManager*>& LiveManagers() {
    static std::vector<TweenManager*> managers;
    return managers;
}

// Brings an angle into the range -180 to 180. 270 gives fmod(450, 360) = 90 and so -90; -190 gives
// -10, which is lifted to 350 and becomes 170.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees + 180, 360.f);
    if (d < 0) d += 360;
    return d - 180;
}

bool LinkAlive(const Ref<Object>& ref) {
    // An empty id means the tween has no link, which counts as alive; a link that was set must
    // still resolve to an object.
    return ref.Id() == ObjectId{} || ref.Get();
}

double PlayLength(const TweenSlot& s) {
    // Infinity keeps the "done" test in RenderAt false for endless loops without a special case.
    return s.loops < 0 ? std::numeric_limits<double>::infinity()
                       : static_cast<double>(s.duration) * s.loops;
}

// Which loop `played` seconds fall in and how far into it.
void LoopAt(const TweenSlot& s, double played, bool done, int& loop, double& local) {
    // The finish is pinned to the end of the last loop. With two loops of 0.5 s, played = 1.0
    // would otherwise floor to loop 2 at time 0, a loop that does not exist; here it is loop 1 at
    // 0.5.
    if (done || s.duration <= 0) {
        loop = std::max(0, s.loops - 1);
        local = s.duration;
        return;
    }
    // With a duration of 0.5, played = 1.2 falls in loop 2, 0.2 s into it.
    loop = static_cast<int>(std::floor(played / s.duration));
    local = played - static_cast<double>(loop) * s.duration;
}

bool Backwards(const TweenSlot& s, int loop) {
    return s.loopType == LoopType::Yoyo && loop % 2 == 1;
}

bool Crosses(double from, double to, double at) {
    // The starting point is excluded and the arrival point included, in both directions. A
    // callback at 1.0 fires on the step 0.9 to 1.0 and not again on 1.0 to 1.1. A step of zero
    // length crosses nothing.
    return to >= from ? (from < at && at <= to) : (to <= at && at < from);
}

void ResetSlot(TweenSlot& s) {
    // The generation must survive the reset, or old ids could match the slot's next tween. The two
    // vectors are emptied but carried over, so their capacity is reused.
    const uint32_t generation = s.generation;
    auto items = std::move(s.items);
    auto keys = std::move(s.shakeKeys);
    items.clear();
    keys.clear();
    s = TweenSlot{};
    s.generation = generation;
    s.items = std::move(items);
    s.shakeKeys = std::move(keys);
}

}  // namespace

class TweenManager::Busy {
  public:
    explicit Busy(TweenManager& manager) : _manager(manager) { ++_manager._busy; }
    ~Busy() {
        // Scopes nest, and only the outermost one flushes. Code further up the stack may still
        // hold a reference to a released slot or be running its callback.
        if (--_manager._busy == 0) _manager.FlushReleased();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    TweenManager& _manager;
};

TweenManager::TweenManager() : _serial(g_nextSerial++) {
    LiveManagers().push_back(this);
}

TweenManager::~TweenManager() {
    std::erase(LiveManagers(), this);
}

TweenManager& TweenManager::Current() {
    return Engine::Current().GetOrAddSystem<TweenManager>();
}

TweenManager* TweenManager::Owner(TweenId id) {
    // Ids carry the serial, not a pointer, so an id that outlives its manager simply matches
    // nothing here.
    for (TweenManager* m : LiveManagers())
        if (m->_serial == id.manager) return m;
    return nullptr;
}

TweenId TweenManager::Create(TweenSlot::Kind kind, Ref<Object> target) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        // Growing a deque at its end leaves references to existing slots valid, which matters
        // because callbacks can create tweens while RenderAt holds one.
        _slots.emplace_back();
    }
    TweenSlot& s = _slots[index];
    s.alive = true;
    s.kind = kind;
    s.target = target;
    s.link = OwnerScope::Current();
    if (kind == TweenSlot::Kind::Punch || kind == TweenSlot::Kind::Shake) s.ease = Ease::Linear;
    // The entry records the generation, so an older entry for the same reused slot is no longer
    // taken as live.
    _playing.push_back({index, s.generation});
    return {index, s.generation, _serial};
}

TweenSlot* TweenManager::Get(TweenId id) {
    return const_cast<TweenSlot*>(static_cast<const TweenManager*>(this)->Get(id));
}

const TweenSlot* TweenManager::Get(TweenId id) const {
    if (id.manager != _serial || !Alive(id.index, id.generation)) return nullptr;
    return &_slots[id.index];
}

bool TweenManager::Alive(uint32_t index, uint32_t generation) const {
    return index < _slots.size() && _slots[index].alive && _slots[index].generation == generation;
}

bool TweenManager::TargetsAlive(const TweenSlot& s) const {
    // A sequence needs no target of its own; only its link can end it.
    const bool target = s.kind == TweenSlot::Kind::Sequence || s.target.Get();
    return target && LinkAlive(s.link);
}

double TweenManager::Length(const TweenSlot& s) {
    return s.delay + PlayLength(s);
}

void TweenManager::OnTweens() {
    Busy busy(*this);
    const Time& time = Engine::Current().GetTime();
    const double scaled = time.DeltaTime(), real = time.UnscaledDeltaTime();
    // Tweens made by callbacks during this pass wait for the next frame.
    const size_t count = _playing.size();
    for (size_t k = 0; k < count; ++k) {
        // Copied by value, because a callback that creates a tween can reallocate _playing.
        const Entry e = _playing[k];
        if (!Alive(e.index, e.generation)) continue;
        const TweenSlot& s = _slots[e.index];
        // Nested tweens get their time from their sequence; advancing them here as well would move
        // them twice.
        if (s.nested || s.paused) continue;
        RenderAt(e.index, s.position + (s.realTime ? real : scaled));
    }
    std::erase_if(_playing, [this](const Entry& e) {
        return !Alive(e.index, e.generation) || _slots[e.index].nested;
    });
}

void TweenManager::RenderAt(uint32_t index, double time) {
    TweenSlot& s = _slots[index];
    const uint32_t generation = s.generation;
    if (!Live(index, generation)) return;
    const double previous = s.position;
    // Stored before any callback runs, so Elapsed read inside one already gives the new time.
    s.position = time;
    const double played = time - s.delay;
    if (played < 0) {
        // Scrubbed back into the delay: show the start again.
        if (s.started && previous > s.delay) {
            if (s.kind == TweenSlot::Kind::Sequence)
                RenderSequence(index, 0, false);
            else
                RenderTween(s, 0, false);
        }
        return;
    }
    const bool wasStarted = s.started;
    if (!wasStarted) {
        Startup(s);
        // Set before onStart runs, so a Complete called from that callback does not read the start
        // value a second time.
        s.started = true;
        if (!Call(index, generation, s.onStart)) return;
    }
    const double length = PlayLength(s);
    const bool done = played >= length - kEpsilon;
    // Finishing happens on the step that reaches the end, not on later renders there. The
    // wasStarted test matters for zero length: with no delay, the previous position 0 already
    // meets the end, and the tween would never finish.
    const bool wasDone = wasStarted && previous - s.delay >= length - kEpsilon;
    if (s.kind == TweenSlot::Kind::Sequence)
        RenderSequence(index, played, done);
    else
        RenderTween(s, played, done);
    // The setter, or what it set off, may have killed the tween or its target.
    if (!Call(index, generation, s.onUpdate)) return;
    if (done && !wasDone) Finish(index);
}

void TweenManager::Startup(TweenSlot& s) {
    // Without this, an endless tween of zero duration would have infinite length. With one loop
    // its length is 0, so it finishes on its first render.
    if (s.duration <= 0) s.loops = 1;
    switch (s.kind) {
        case TweenSlot::Kind::Lerp:
            s.start = s.get();
            // The end becomes absolute here: start 3 with offset 2 gives end 5 and change 2.
            if (s.relative) s.end = s.start + s.end;
            s.change = s.end - s.start;
            // Only the change is wrapped. From 350 to 10 the raw change of -340 becomes 20, so the
            // value climbs towards 370, and the last step then writes the end value 10, the same
            // angle.
            if (s.shortestAngle && !s.relative) s.change.v[0] = WrapDegrees(s.change.v[0]);
            break;
        case TweenSlot::Kind::Punch:
            s.start = s.get();
            break;
        case TweenSlot::Kind::Shake:
            s.start = s.get();
            Vibration::MakeShakeKeys(s.shakeKeys, s.amount, s.duration, s.vibrato, s.randomness);
            break;
        case TweenSlot::Kind::Sequence:
            s.lastLoop = 0;
            // Lies before the timeline, so a callback placed at time 0 is crossed by the first
            // step.
            s.lastTime = -1;
            break;
    }
}

void TweenManager::RenderTween(TweenSlot& s, double played, bool done) {
    int loop;
    double local;
    LoopAt(s, played, done, loop, local);
    // A zero duration goes straight to the end, avoiding a division by zero.
    float t = s.duration > 0 ? static_cast<float>(local / s.duration) : 1;
    if (Backwards(s, loop)) t = 1 - t;
    const float eased = Easing::Evaluate(s.ease, t);
    TweenValue value;
    switch (s.kind) {
        case TweenSlot::Kind::Lerp: {
            // The ends bypass the easing and its rounding, so the exact start or end value is
            // written.
            value = t >= 1 ? s.end : (t <= 0 ? s.start : s.start + s.change * eased);
            // Each finished loop shifts the value by one full change: with a change of 5, loop 2
            // adds 10.
            if (s.loopType == LoopType::Incremental) value = value + s.change * loop;
            break;
        }
        case TweenSlot::Kind::Punch:
            value = s.start + s.amount * Vibration::Punch(eased, s.vibrato, s.elasticity);
            break;
        case TweenSlot::Kind::Shake:
            value = s.start + Vibration::Shake(s.shakeKeys, eased);
            break;
        case TweenSlot::Kind::Sequence:
            return;
    }
    s.set(value);
}

void TweenManager::RenderSequence(uint32_t index, double played, bool done) {
    TweenSlot& s = _slots[index];
    const uint32_t generation = s.generation;
    int loop;
    double local;
    LoopAt(s, played, done, loop, local);
    // Maps loop time to timeline time. In a backward loop of a 2 s sequence, 0.5 s in is timeline
    // time 1.5.
    auto timeIn = [&s](int l, double x) { return Backwards(s, l) ? s.duration - x : x; };
    const double now = timeIn(loop, local);
    if (loop == s.lastLoop) {
        Scrub(index, s.lastTime, now, true);
    } else {
        // The previous loop is first played out to its end, so items in its last stretch are not
        // skipped when a frame steps over the boundary.
        const double loopEnd = timeIn(s.lastLoop, s.duration);
        Scrub(index, s.lastTime, loopEnd, true);
        if (!Live(index, generation)) return;
        // Yoyo turns round at the boundary: for a 2 s sequence going from 1.8 to 2.1 s played, the
        // timeline runs 1.8 to 2, then 2 back to 1.9.
        if (s.loopType == LoopType::Yoyo) {
            Scrub(index, loopEnd, now, true);
        } else {
            // Other loop types rewind the children to the beginning with the sequence's callback
            // items silenced, then play forwards from -1 so that callbacks at time 0 fire again.
            Scrub(index, loopEnd, 0, false);
            if (!Live(index, generation)) return;
            Scrub(index, -1, now, true);
        }
    }
    if (!Live(index, generation)) return;
    s.lastLoop = loop;
    s.lastTime = now;
}

// Moves every item of a sequence from one time of its timeline to another, in order of
// addition when playing forwards and in reverse when playing backwards.
void TweenManager::Scrub(uint32_t index, double from, double to, bool callbacks) {
    // The generation is kept because a child's setter or a callback can kill the sequence midway;
    // the walk then stops.
    const uint32_t generation = _slots[index].generation;
    const bool forward = to >= from;
    const size_t count = _slots[index].items.size();
    for (size_t k = 0; k < count; ++k) {
        TweenSlot::Item& item = _slots[index].items[forward ? k : count - 1 - k];
        if (item.child.manager == 0) {
            if (callbacks && item.callback && Crosses(from, to, item.start) &&
                !Call(index, generation, item.callback))
                return;
            continue;
        }
        const TweenSlot* child = Get(item.child);
        // A child that was killed on its own is skipped, and one not yet reached stays untouched,
        // so its start value is read only when the timeline gets there.
        if (!child || (!child->started && to < item.start)) continue;
        // For an item at 1 with length 2, moving to 3.5 lands the child exactly on 2, its end;
        // moving back to 0.5 lands it on 0.
        const double time = std::clamp(to - item.start, 0.0, item.length);
        // The clamp returns the same bound each time, so a child resting at either end is not set
        // again on every frame.
        if (child->started && child->position == time) continue;
        RenderAt(item.child.index, time);
        if (!Live(index, generation)) return;
    }
}

void TweenManager::Finish(uint32_t index) {
    TweenSlot& s = _slots[index];
    // Taken out before Release, which would otherwise queue it for cancelling.
    std::optional<Completion<>> finished = std::exchange(s.finished, std::nullopt);
    // A nested tween completes again on every loop of its sequence.
    if (!s.nested) Release(index);
    // A top-level tween is already released here, so its handle reads as inactive inside the
    // callback. The Busy scope held by OnTweens or Complete keeps the slot's contents until the
    // callback returns.
    if (s.onComplete) Invoke(s, s.onComplete);
    if (finished) finished->Complete();
}

// A tween goes on only while its slot holds it and its target and link live. One whose target
// died is released on the spot, so no later callback of it runs.
bool TweenManager::Live(uint32_t index, uint32_t generation) {
    if (!Alive(index, generation)) return false;
    if (TargetsAlive(_slots[index])) return true;
    Release(index);
    return false;
}

// Runs a callback of a live tween; answers whether the tween still lives after it.
bool TweenManager::Call(uint32_t index, uint32_t generation,
                        const std::function<void()>& callback) {
    // Checked beforehand too, since the setter that ran just before may have ended the tween or
    // destroyed its target.
    if (!Live(index, generation)) return false;
    if (callback) Invoke(_slots[index], callback);
    return Live(index, generation);
}

// Runs a callback of the tween as code of the tween's link, so what it makes is owned alike.
void TweenManager::Invoke(const TweenSlot& s, const std::function<void()>& callback) {
    OwnerScope scope(s.link);
    callback();
}

void TweenManager::Release(uint32_t index) {
    // Puts a sequence and its children into one flush; outside a pass, the slots are recycled as
    // this call returns.
    Busy busy(*this);
    TweenSlot& s = _slots[index];
    if (!s.alive) return;
    s.alive = false;
    // Ids already handed out go stale at once, although the slot is cleared only later.
    ++s.generation;
    if (s.finished) _cancelled.push_back(*std::exchange(s.finished, std::nullopt));
    // Children die with their sequence, as nothing else would advance them.
    for (const TweenSlot::Item& item : s.items)
        if (Get(item.child)) Release(item.child.index);
    _released.push_back(index);
}

void TweenManager::FlushReleased() {
    // Clearing a slot drops its callbacks, whose captures may release further tweens.
    ++_busy;
    // Indexed and re-reading the size, because resetting a slot can append to _released; the
    // raised _busy stops those releases from starting a flush inside this one.
    for (size_t k = 0; k < _released.size(); ++k) {
        const uint32_t index = _released[k];
        ResetSlot(_slots[index]);
        _free.push_back(index);
    }
    _released.clear();
    --_busy;
    // Routines awaiting a killed tween go on once the killing code has returned.
    auto cancelled = std::move(_cancelled);
    _cancelled.clear();
    // Runs over a local list with _busy back at its earlier value, so a kill made by a resumed
    // routine queues and flushes on its own without disturbing this loop.
    for (Completion<>& c : cancelled) c.Cancel();
}

void TweenManager::Kill(TweenId id, bool complete) {
    const TweenSlot* s = Get(id);
    if (!s) return;
    // A nested tween cannot jump to its end apart from its sequence, so it is released without
    // completing.
    if (complete && !s->nested)
        Complete(id);
    else
        Release(id.index);
}

void TweenManager::Complete(TweenId id) {
    TweenSlot* s = Get(id);
    if (!s) return;
    if (s->nested) {
        LogWarning("a tween inside a sequence completes with its sequence");
        return;
    }
    Busy busy(*this);
    if (s->loops < 0) {
        const double played = std::max(0.0, s->position - s->delay);
        // An endless tween is cut off at the end of its current loop: with a duration of 0.5 and
        // 1.2 s played, floor(2.4) + 1 gives 3 loops, ending at 1.5 s.
        s->loops = s->duration > 0 ? static_cast<int>(std::floor(played / s->duration)) + 1 : 1;
    }
    // Length includes the delay, so a tween still waiting is started and finished in this one
    // step.
    RenderAt(id.index, Length(*s));
}

int TweenManager::KillTarget(ObjectId object, bool complete) {
    // Unlinked tweens hold the empty id as their link, so searching for it would match all of
    // them.
    if (object == ObjectId{}) return 0;
    Busy busy(*this);
    int count = 0;
    // Fixed up front: slots appended by OnComplete callbacks lie beyond it and are left alone.
    const uint32_t size = static_cast<uint32_t>(_slots.size());
    for (uint32_t i = 0; i < size; ++i) {
        const TweenSlot& s = _slots[i];
        if (!s.alive || (s.target.Id() != object && s.link.Id() != object)) continue;
        ++count;
        if (complete && !s.nested)
            Complete({i, s.generation, _serial});
        else
            Release(i);
    }
    return count;
}

bool TweenManager::IsTweening(ObjectId object) const {
    // The empty id would match any unlinked tween, as in KillTarget.
    if (object == ObjectId{}) return false;
    return std::any_of(_slots.begin(), _slots.end(), [&](const TweenSlot& s) {
        return s.alive && (s.target.Id() == object || s.link.Id() == object);
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_slots.begin(), _slots.end(), [](const TweenSlot& s) { return s.alive; }));
}

double TweenManager::Adopt(TweenId sequence, TweenId child) {
    TweenSlot* c = Get(child);
    // Refused when dead, the sequence itself, already nested, or already advanced, even if still
    // waiting out its delay.
    if (!c || child == sequence || c->nested || c->started || c->position > 0) return -1;
    if (c->loops < 0) {
        LogWarning("a tween inside a sequence cannot loop forever; it plays once");
        c->loops = 1;
    }
    // From here OnTweens skips the tween and drops it from the play list.
    c->nested = true;
    c->position = -1;
    // Delay plus all loops, finite because endless loops were reduced above: a delay of 0.5 and
    // two loops of 1 s give 2.5.
    return Length(*c);
}

}  // namespace engine
