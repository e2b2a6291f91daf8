#include "platform/render/FrameRecorder.h"

#include <utility>

namespace engine {

void FrameRecorder::Frame::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

void FrameRecorder::Begin(Renderer& target) {
    _target = &target;
    _frame.Clear();
    _boundTarget = 0;
}

bool FrameRecorder::End(bool force) {
    const bool draw = force || !(_frame == _last);
    if (draw) {
        Replay(_frame);
        std::swap(_frame, _last);
    }
    return draw;
}

void FrameRecorder::Replay(const Frame& frame) {
    for (const Command& c : frame.commands) {
        switch (c.kind) {
            case Command::Kind::Clear:
                _target->Clear(c.color);
                break;
            case Command::Kind::Quad:
                _target->DrawQuad(c.quad);
                break;
            case Command::Kind::Triangles:
                _target->DrawTriangles(
                    c.texture, std::span(frame.vertices).subspan(c.firstVertex, c.vertexCount),
                    std::span(frame.indices).subspan(c.firstIndex, c.indexCount));
                break;
            case Command::Kind::PushClip:
                _target->PushClip(c.clip);
                break;
            case Command::Kind::PopClip:
                _target->PopClip();
                break;
            case Command::Kind::Target:
                _target->SetRenderTarget(c.texture);
                break;
        }
    }
}

void FrameRecorder::Clear(Color color) {
    _frame.commands.push_back({.kind = Command::Kind::Clear, .color = color});
}

void FrameRecorder::DrawQuad(const Quad& quad) {
    _frame.commands.push_back({.kind = Command::Kind::Quad, .quad = quad});
}

void FrameRecorder::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
    Command c{.kind = Command::Kind::Triangles, .texture = texture};
    c.firstVertex = static_cast<uint32_t>(_frame.vertices.size());
    c.vertexCount = static_cast<uint32_t>(vertices.size());
    c.firstIndex = static_cast<uint32_t>(_frame.indices.size());
    c.indexCount = static_cast<uint32_t>(indices.size());
    _frame.vertices.insert(_frame.vertices.end(), vertices.begin(), vertices.end());
    _frame.indices.insert(_frame.indices.end(), indices.begin(), indices.end());
    _frame.commands.push_back(c);
}

void FrameRecorder::PushClip(Rect rect) {
    _frame.commands.push_back({.kind = Command::Kind::PushClip, .clip = rect});
}

void FrameRecorder::PopClip() {
    _frame.commands.push_back({.kind = Command::Kind::PopClip});
}

void FrameRecorder::SetRenderTarget(TextureId target) {
    _boundTarget = target;
    _frame.commands.push_back({.kind = Command::Kind::Target, .texture = target});
}

}  // namespace engine
