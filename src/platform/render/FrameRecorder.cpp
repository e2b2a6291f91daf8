/*
 * Records a frame's draw calls, compares them with the last drawn frame and passes on only what
 * has to be drawn again. Begin stores the target and must come before the other calls. The draw
 * calls append commands along with the pixels they can touch, and End turns the differences into
 * damage boxes and replays the frame whole or box by box. The two frames then swap, so the one
 * just recorded becomes the base for the next comparison.
 */
#include "platform/render/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Filtering, rounding to whole pixels and SDL's turned copies reach a little past a quad's edge.
constexpr int kMargin = 2;
// How far ahead the comparison looks for where two frames meet again after a command was added
// or removed.
constexpr size_t kLookAhead = 8;

// Needs at least one point, which seeds the limits. Rounds outwards and adds the margin: x from
// 10.3 to 20.2 becomes 8 to 23.
PixelBox Around(std::span<const Vec2> points) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Past the screen by far (a huge turned quad) still fits an int.
    auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    return {whole(std::floor(x0)) - kMargin, whole(std::floor(y0)) - kMargin,
            whole(std::ceil(x1)) + kMargin, whole(std::ceil(y1)) + kMargin};
}

// Rounds outwards without a margin, because a clip is a limit and not a drawn edge.
PixelBox BoxOf(Rect r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
            static_cast<int>(std::ceil(r.x + r.width)),
            static_cast<int>(std::ceil(r.y + r.height))};
}

Rect RectOf(const PixelBox& b) {
    return {static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1 - b.x0),
            static_cast<float>(b.y1 - b.y0)};
}

// Compares corners rather than size and rotation, so a small turn of a long quad counts by how far
// its ends really travel. Everything besides the geometry must be equal.
bool BarelyMoved(const Quad& a, const Quad& b) {
    if (a.texture != b.texture || a.source != b.source || a.tint != b.tint || a.pivot != b.pivot ||
        a.flipX != b.flipX || a.flipY != b.flipY)
        return false;
    const auto ca = QuadCorners(a), cb = QuadCorners(b);
    for (int i = 0; i < 4; ++i)
        if (std::fabs(ca[i].x - cb[i].x) > FrameRecorder::STILL_PIXELS ||
            std::fabs(ca[i].y - cb[i].y) > FrameRecorder::STILL_PIXELS)
            return false;
    return true;
}

}  // namespace

void FrameRecorder::Frame::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    drawsIntoTarget = false;
}

// Commands hold offsets, not pointers, because the shared arrays may move while the frame is still
// growing.
std::span<const Vertex> FrameRecorder::Frame::Vertices(const Command& c) const {
    return std::span(vertices).subspan(c.firstVertex, c.vertexCount);
}

std::span<const int> FrameRecorder::Frame::Indices(const Command& c) const {
    return std::span(indices).subspan(c.firstIndex, c.indexCount);
}

void FrameRecorder::Begin(Renderer& target) {
    _target = &target;
    _frame.Clear();
    _boundTarget = 0;
    _clips.clear();
}

bool FrameRecorder::End(bool force) {
    _damage.Clear();
    // Without a difference the frames do not swap, so the base stays the one that was last drawn.
    if (!force && !FindDamage()) return false;
    // Has to come before the area is measured, as the growth may push the damage over the share
    // for a whole frame.
    if (!force && !_target->ClipsExactly()) GrowOverInexactDraws();
    const PixelSize out = OutputSize();
    // Damage boxes are in window pixels and their replay binds only the window, so a frame that
    // draws into a texture is replayed whole.
    const bool whole = force || !_target->RedrawsInPart() || _frame.drawsIntoTarget ||
                       static_cast<float>(_damage.Area()) >
                           WHOLE_FRAME_SHARE * static_cast<float>(out.width) * out.height;
    bool drawn = true;
    if (whole) {
        _damage.Clear();
        Replay(_frame);
    } else if (_damage.Empty()) {
        drawn = false;  // changes that touch no pixel
    } else {
        ReplayDamage(_frame);
    }
    // Swapping also hands the old frame's storage to the next recording.
    std::swap(_frame, _last);
    return drawn;
}

// May change the fresh command: a quad that barely moved takes over the old one.
bool FrameRecorder::Same(const Command& old, Command& fresh) const {
    if (old.kind != fresh.kind) return false;
    switch (old.kind) {
        case Command::Kind::Clear:
            return old.color == fresh.color && old.bounds == fresh.bounds;
        case Command::Kind::PushClip:
            return old.clip == fresh.clip;
        case Command::Kind::PopClip:
            return true;
        case Command::Kind::Target:
            return old.texture == fresh.texture;
        case Command::Kind::Quad:
            // The same quad under another clip shows other pixels. This is how a changed clip
            // causes damage, since the clip commands are recorded without bounds.
            if (old.within != fresh.within) return false;
            if (old.quad == fresh.quad) return true;
            if (!BarelyMoved(old.quad, fresh.quad)) return false;
            // Keeps the place where the quad was last drawn, so slow movement adds up against it.
            // With steps of half the limit, the third step counts as a change; compared with the
            // previous step alone, it never would.
            fresh = old;
            return true;
        case Command::Kind::Triangles: {
            if (old.texture != fresh.texture || old.within != fresh.within) return false;
            // The contents are compared, not the offsets, which shift when an earlier command adds
            // or drops vertices.
            const auto ov = _last.Vertices(old), fv = _frame.Vertices(fresh);
            const auto oi = _last.Indices(old), fi = _frame.Indices(fresh);
            return std::ranges::equal(ov, fv) && std::ranges::equal(oi, fi);
        }
    }
    return false;
}

// Strips the equal start and end of the two lists, then walks what is left between them. For A B C
// followed by X A B D, the walk damages X, pairs A and B, and damages C and D.
bool FrameRecorder::FindDamage() {
    const std::vector<Command>& a = _last.commands;
    std::vector<Command>& b = _frame.commands;
    size_t i = 0, j = 0;
    while (i < a.size() && i < b.size() && Same(a[i], b[i])) ++i;
    if (i == a.size() && i == b.size()) return false;
    j = i;
    size_t ea = a.size(), eb = b.size();
    while (ea > i && eb > j && Same(a[ea - 1], b[eb - 1])) --ea, --eb;
    // Commands of either frame left without an equal in the other are what changed; where
    // commands were added or removed the lists meet again a few commands on.
    while (i < ea && j < eb) {
        if (Same(a[i], b[j])) {
            ++i, ++j;
            continue;
        }
        // Tries the nearest meeting point first: either d commands were added before b's match, or
        // d were removed before a's.
        size_t d = 1;
        for (; d <= kLookAhead; ++d) {
            if (j + d < eb && Same(a[i], b[j + d])) {
                for (size_t k = j; k < j + d; ++k) _damage.Add(b[k].bounds);
                // Steps past the added commands and the matched pair.
                j += d + 1, ++i;
                break;
            }
            if (i + d < ea && Same(a[i + d], b[j])) {
                for (size_t k = i; k < i + d; ++k) _damage.Add(a[k].bounds);
                i += d + 1, ++j;
                break;
            }
        }
        // No meeting point close by, so the two count as a replacement. The old bounds are needed
        // too, to repaint what the old command covered.
        if (d > kLookAhead) {
            _damage.Add(a[i++].bounds);
            _damage.Add(b[j++].bounds);
        }
    }
    // One list has run out; the rest of the other was removed or added.
    for (; i < ea; ++i) _damage.Add(a[i].bounds);
    for (; j < eb; ++j) _damage.Add(b[j].bounds);
    // True even if no box was added; End handles that case by drawing nothing.
    return true;
}

// An unturned copy at its texels' own size, a straight fill and a clear stay exact under a clip.
bool FrameRecorder::StaysExactUnderClip(const Command& c) const {
    if (c.kind == Command::Kind::Clear) return true;
    if (c.kind != Command::Kind::Quad || c.quad.rotation != 0) return false;
    const Quad& q = c.quad;
    if (!q.texture) return true;
    // A source without width means the whole texture, so its own size is compared.
    const PixelSize texels = q.source.width > 0 ? PixelSize{static_cast<int>(q.source.width),
                                                            static_cast<int>(q.source.height)}
                                                : _target->TextureSize(q.texture);
    constexpr float kEps = 0.01f;
    return !q.flipX && !q.flipY && std::fabs(q.size.x - texels.width) < kEps &&
           std::fabs(q.size.y - texels.height) < kEps;
}

// An inexact draw must be redrawn in full or not at all, or its clipped part could differ from the
// pixels kept beside it.
void FrameRecorder::GrowOverInexactDraws() {
    // Growing for one draw can reach another that was already checked, so the passes repeat until
    // one changes nothing.
    for (bool grown = true; grown && !_damage.Empty();) {
        grown = false;
        for (const Command& c : _frame.commands) {
            if (c.bounds.Empty() || StaysExactUnderClip(c)) continue;
            // Cover stands first so that it still runs once grown is true.
            grown = _damage.Cover(c.bounds) || grown;
        }
    }
}

void FrameRecorder::ReplayDraw(const Frame& frame, const Command& c) {
    switch (c.kind) {
        case Command::Kind::Clear:
            _target->Clear(c.color);
            break;
        case Command::Kind::Quad:
            _target->DrawQuad(c.quad);
            break;
        case Command::Kind::Triangles:
            _target->DrawTriangles(c.texture, frame.Vertices(c), frame.Indices(c));
            break;
        // Clips and targets are left to the callers, which treat them differently.
        default:
            break;
    }
}

void FrameRecorder::Replay(const Frame& frame) {
    for (const Command& c : frame.commands) {
        switch (c.kind) {
            case Command::Kind::PushClip:
                _target->PushClip(c.clip);
                break;
            case Command::Kind::PopClip:
                _target->PopClip();
                break;
            case Command::Kind::Target:
                _target->SetRenderTarget(c.texture);
                break;
            default:
                ReplayDraw(frame, c);
                break;
        }
    }
}

// Each box is drawn on its own, under its clip, by the draws that reach into it. The frame draws
// into the window only, whose clips start afresh at each change of target.
void FrameRecorder::ReplayDamage(const Frame& frame) {
    for (const PixelBox& box : _damage) {
        // Counts the frame's own clips above the box's clip, so that a surplus pop cannot remove
        // the box's clip.
        int depth = 0;
        auto start = [&] {
            _target->SetRenderTarget(0);
            _target->PushClip(RectOf(box));
            depth = 0;
        };
        start();
        for (const Command& c : frame.commands) {
            switch (c.kind) {
                case Command::Kind::Target:
                    // A change of target drops the clips, so the box's clip has to be set again.
                    start();
                    break;
                case Command::Kind::PushClip:
                    _target->PushClip(c.clip);
                    ++depth;
                    break;
                case Command::Kind::PopClip:
                    if (depth > 0) _target->PopClip(), --depth;
                    break;
                default:
                    if (c.bounds.Intersects(box)) ReplayDraw(frame, c);
                    break;
            }
        }
    }
    // Leaves the window bound without the last box's clip.
    _target->SetRenderTarget(0);
}

PixelBox FrameRecorder::ClipBox() const {
    // Each clip was cut to the one below it when pushed, so the top one alone is enough.
    if (!_clips.empty()) return _clips.back();
    const PixelSize out = _target->OutputSize();
    return {0, 0, out.width, out.height};
}

void FrameRecorder::Record(Command command) {
    if (command.kind == Command::Kind::Quad || command.kind == Command::Kind::Triangles) {
        command.within = ClipBox();
        // Cutting to the clip keeps hidden parts of a draw from counting as damage.
        command.bounds = command.bounds.Intersection(command.within);
    }
    _frame.commands.push_back(command);
}

void FrameRecorder::Clear(Color color) {
    // Already limited to the clip, so Record leaves these bounds alone.
    Record({.kind = Command::Kind::Clear, .color = color, .bounds = ClipBox()});
}

void FrameRecorder::DrawQuad(const Quad& quad) {
    Record({.kind = Command::Kind::Quad, .quad = quad, .bounds = Around(QuadCorners(quad))});
}

void FrameRecorder::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
    Command c{.kind = Command::Kind::Triangles, .texture = texture};
    // The offsets are taken before the arrays grow, so they point at the first new element.
    c.firstVertex = static_cast<uint32_t>(_frame.vertices.size());
    c.vertexCount = static_cast<uint32_t>(vertices.size());
    c.firstIndex = static_cast<uint32_t>(_frame.indices.size());
    c.indexCount = static_cast<uint32_t>(indices.size());
    _frame.vertices.insert(_frame.vertices.end(), vertices.begin(), vertices.end());
    _frame.indices.insert(_frame.indices.end(), indices.begin(), indices.end());
    // Without vertices the bounds stay empty and a change adds no damage.
    if (!vertices.empty()) {
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (const Vertex& v : vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        // Two opposite corners are enough for Around to find the box.
        const Vec2 box[2] = {{x0, y0}, {x1, y1}};
        c.bounds = Around(box);
    }
    Record(c);
}

void FrameRecorder::PushClip(Rect rect) {
    _clips.push_back(BoxOf(rect).Intersection(ClipBox()));
    // Clips that leave nothing all become the same box, so draws under them compare equal wherever
    // the clip lies.
    if (_clips.back().Empty()) _clips.back() = {};
    _frame.commands.push_back({.kind = Command::Kind::PushClip, .clip = rect});
}

void FrameRecorder::PopClip() {
    // A pop without a push leaves the stack alone but is still recorded.
    if (!_clips.empty()) _clips.pop_back();
    _frame.commands.push_back({.kind = Command::Kind::PopClip});
}

void FrameRecorder::SetRenderTarget(TextureId target) {
    _boundTarget = target;
    // Follows the target, whose clips also start afresh here.
    _clips.clear();
    if (target) _frame.drawsIntoTarget = true;
    _frame.commands.push_back({.kind = Command::Kind::Target, .texture = target});
}

}  // namespace engine
