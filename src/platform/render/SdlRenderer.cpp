/*
 * Carries out the Renderer interface on an SDL renderer bound to a window or a software surface.
 * Textures live in a table keyed by id, filled through Adopt and read by the draws, which set
 * blend mode, sampling and colour modulation before handing the picture to SDL. When there is a
 * scene texture, window draws land in it and PresentWhole copies it out, after which the target
 * and clip are bound again. On a software renderer, straight rectangles found among triangles are
 * blitted, and a tint held over several frames may come from a ready-made copy.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "platform/log/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RasterDiskCache.h"

namespace engine {
namespace {

// Rounds to the nearest step instead of truncating: 0.5 becomes 127.5 and then 128. Values outside
// 0..1 are clamped first, so the cast to a byte cannot wrap.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Lets a unique_ptr free SDL surfaces, so the early returns of the loaders below need no cleanup
// of their own.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Textures share the software target's format, so blits need no conversion per pixel.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Expects 32-bit pixels in kTextureFormat, where alpha is the top byte of each word. Rows are
// stepped by pitch, which may be larger than the width in bytes.
bool EveryPixelOpaque(const SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<size_t>(y) * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// Expects RGBA bytes in memory order, as RasteriseSvg returns them, so that i % 4 picks the
// matching channel of the tint. Adding 127 before the division rounds to nearest: 200 times 128
// gives 25727 / 255, which is 100.
void Multiply(SDL_Surface& rgba, Color tint) {
    const Uint8 m[4] = {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    for (int y = 0; y < rgba.h; ++y) {
        Uint8* p = static_cast<Uint8*>(rgba.pixels) + static_cast<size_t>(y) * rgba.pitch;
        for (int i = 0; i < rgba.w * 4; ++i)
            p[i] = static_cast<Uint8>((p[i] * m[i % 4] + 127) / 255);
    }
}

// The SVG with its root told to fill exactly that many pixels: SDL_image keeps the aspect of
// the art, which would leave a stretched sprite blurred by scaling. Attributes added last win.
std::string StretchedTo(std::string_view svg, PixelSize size) {
    const size_t tag = svg.find("<svg");
    size_t close = tag == std::string_view::npos ? tag : svg.find('>', tag);
    // Text without a complete root tag is passed on unchanged, and the rasteriser decides what to
    // make of it.
    if (close == std::string_view::npos) return std::string(svg);
    // In a self-closed root the attributes must go before the slash: <svg/> is cut after "<svg",
    // and "/>" follows the additions.
    if (svg[close - 1] == '/') --close;
    std::string out(svg.substr(0, close));
    out += fmt::format(" width=\"{}\" height=\"{}\" preserveAspectRatio=\"none\"", size.width,
                       size.height);
    out += svg.substr(close);
    return out;
}

// RGBA pixels of the SVG filling exactly that size; nothing, with one log line, on failure.
SurfacePtr RasteriseSvg(std::string_view svg, PixelSize size) {
    // The stream made from this string reads its memory without copying it, so the string has to
    // live until the stream is closed.
    const std::string sized = StretchedTo(svg, size);
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, size.width, size.height) : nullptr);
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the load
    // worked.
    if (rw) SDL_RWclose(rw);
    // Multiply and CreateTextureInPlace both read bytes in RGBA order, so any other layout is
    // converted first. The old surface is freed only after the conversion has read it.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        LogWarning("cannot rasterise SVG at {}x{}: {}", size.width, size.height, IMG_GetError());
    return surface;
}

// The rectangle starts on a pixel corner and has the size of the texels it shows.
bool LaidTexelOnPixel(const SDL_FRect& dst, const SDL_Rect* src, SDL_Texture* texture) {
    // Decides whether DrawQuad may sample nearest. A 64x64 texture drawn at its own size around
    // (100, 100) starts at 68 and passes; around (100.5, 100) it starts at 68.5 and has to be
    // filtered.
    int w = 0, h = 0;
    if (src) {
        w = src->w, h = src->h;
    } else {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    }
    constexpr float kEps = 0.01f;
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < kEps; };
    return whole(dst.x) && whole(dst.y) && std::fabs(dst.w - static_cast<float>(w)) < kEps &&
           std::fabs(dst.h - static_cast<float>(h)) < kEps;
}

}  // namespace

// Takes over the SDL renderer and the surface, if there is one; the destructor frees both. The
// blend mode set here is the standing one that FillQuad relies on, and Clear puts it back after
// changing it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool sceneTarget,
                         bool windowSurface)
    : _renderer(renderer),
      _surface(surface),
      _sceneTarget(sceneTarget),
      _windowSurface(windowSurface) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    _blitRects = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // A tinted copy draws a held colour a shade apart from the first frames that drew it, which
    // a frame drawn again only in part would show as a seam.
    if (_blitRects && !RedrawsInPart()) _tints = std::make_unique<SdlTintCopies>(_renderer);
    // Comes last because it reads the surface and the scene flag, and it may create the scene
    // texture the first draws go into.
    BindWindow();
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync, bool software) {
    if (software) {
        // The window's pixels live in memory the display reads (shared with the X server),
        // not in a GL texture that would bring GL back.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL takes a driver by its index, so the software one is looked up by name. A negative
        // index would let SDL choose by itself, hence no renderer is created when the search finds
        // none.
        int index = -1;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software")
                index = i;
        }
        SDL_Renderer* renderer =
            index < 0 ? nullptr : SDL_CreateRenderer(window, index, SDL_RENDERER_TARGETTEXTURE);
        if (renderer)
            return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, false, true));
        LogError("cannot draw the window in software: {}", SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        LogError("cannot create the window's renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    // Asks what SDL really made, since the flags above only state a wish. Accelerated renderers
    // get a scene target; a software one is marked as drawing to the window's surface, which opens
    // the partial path in Present.
    const bool soft =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // SDL may fall back to its software renderer, which keeps the window's pixels itself.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, !soft, soft));
}

// Draws into a surface of its own, with no window. Returns null after one log line when either the
// surface or its renderer cannot be made; freeing a null surface does nothing.
std::unique_ptr<SdlRenderer> SdlRenderer::Software(PixelSize size, bool sceneTarget) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        LogError("cannot create the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, sceneTarget));
}

// Order matters: textures belong to the SDL renderer and go before it, the tinted copies included,
// and the surface goes last because the software renderer draws into it.
SdlRenderer::~SdlRenderer() {
    _tints.reset();
    for (auto& [id, entry] : _textures) {
        SDL_DestroyTexture(entry.texture);
        SDL_FreeSurface(entry.pixels);
    }
    if (_scene) SDL_DestroyTexture(_scene);
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void SdlRenderer::SetVSync(bool vsync) {
    SDL_RenderSetVSync(_renderer, vsync ? 1 : 0);
}

// True only when the renderer was made with vsync and the recorded present times, judged against
// the period, show that presenting really waits. Software renderers answer false at once.
bool SdlRenderer::PacedByVSync(double period) const {
    if (_blitRects) return false;
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
           _pacing.Waits(period);
}

PixelSize SdlRenderer::OutputSize() const {
    // With a scene, SDL would report on the bound scene or target texture, so the window itself is
    // asked.
    if (_scene) return WindowSize();
    // Some SDL renderers answer with the target's size while one is bound.
    if (_target) return _windowSize;
    PixelSize size;
    SDL_GetRendererOutputSize(_renderer, &size.width, &size.height);
    return size;
}

// Size in real pixels of what is finally shown: the surface if there is one, otherwise the window.
// With neither it stays 0x0, which BindWindow treats as no usable size.
PixelSize SdlRenderer::WindowSize() const {
    PixelSize size;
    if (_surface)
        size = {_surface->w, _surface->h};
    else if (SDL_Window* window = SDL_RenderGetWindow(_renderer))
        SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
}

// Makes window draws go to the right place: the scene texture, created or resized to fit the
// window, or SDL's default target when no scene is wanted. In the second case the size is left at
// zero and _scene is null, so the early branch below binds the default target.
void SdlRenderer::BindWindow() {
    const PixelSize size = _sceneTarget ? WindowSize() : PixelSize{};
    // A window of no size (minimised) keeps the scene it had.
    if (size.width <= 0 || size.height <= 0) {
        SDL_SetRenderTarget(_renderer, _scene);
        return;
    }
    int w = 0, h = 0;
    if (_scene) SDL_QueryTexture(_scene, nullptr, nullptr, &w, &h);
    // A scene of the right size is kept with its pixels, which a frame redrawn only in part builds
    // on. A new one starts without them.
    if (!_scene || size != PixelSize{w, h}) {
        if (_scene) SDL_DestroyTexture(_scene);
        _scene = SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, size.width,
                                   size.height);
        if (!_scene) {
            LogWarning("no scene target, so every changed frame is drawn whole: {}",
                       SDL_GetError());
            // Clearing the flag stops later binds from trying again; _scene is null here, so the
            // call at the end binds the default target.
            _sceneTarget = false;
        } else {
            // The scene is copied out pixel for pixel, so it replaces what is there: blending
            // would mix its alpha with the back buffer, and filtering would have nothing to
            // improve.
            SDL_SetTextureBlendMode(_scene, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(_scene, SDL_ScaleModeNearest);
        }
    }
    SDL_SetRenderTarget(_renderer, _scene);
}

void SdlRenderer::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    if (_clips.empty()) {
        SDL_RenderClear(_renderer);
        return;
    }
    // SDL clears the whole target whatever the clip; the clip is filled instead.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // Blending is off for this fill so that a translucent colour is stored as it is, just as
    // SDL_RenderClear does. A null rect fills the target, cut to the SDL clip that ApplyClip has
    // set.
    SDL_RenderFillRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Times the whole present, since a present held back by vsync shows up as a long call;
// PacedByVSync judges by these times. The frame count that Tinted compares against moves on here,
// and every 60th count the tint cache gets a chance to drop copies.
void SdlRenderer::Present() {
    const Uint64 start = SDL_GetPerformanceCounter();
    PresentWhole();
    _pacing.Record(static_cast<double>(SDL_GetPerformanceCounter() - start) /
                   static_cast<double>(SDL_GetPerformanceFrequency()));
    if (_tints && ++_frame % 60 == 0) _tints->Evict(_frame);
}

void SdlRenderer::PresentWhole() {
    if (!_scene) {
        SDL_RenderPresent(_renderer);
        return;
    }
    // The scene must be unbound before it can be copied, and the clip lifted, or only the clipped
    // part would reach the window.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _scene, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    // Puts back whatever was bound before the present. BindWindow also picks up a new window size
    // here, and the clip is applied again because it was lifted above.
    if (SDL_Texture* bound = _target ? Find(_target) : nullptr)
        SDL_SetRenderTarget(_renderer, bound);
    else
        BindWindow();
    ApplyClip();
}

// Sends only the changed boxes to the screen, which works just for a window drawn through its
// surface. Other setups, and empty damage, which stands for a frame drawn whole, take the full
// present.
void SdlRenderer::Present(const DamageRegion& damage) {
    SDL_Window* window = _windowSurface ? SDL_RenderGetWindow(_renderer) : nullptr;
    if (!window || damage.Empty()) return Present();
    const PixelSize size = WindowSize();
    _updates.clear();
    for (const PixelBox& box : damage) {
        // Boxes are cut to the window and those left empty are dropped: in a 100 wide window, a
        // box from 90 to 120 becomes x 90, width 10.
        const PixelBox cut = box.Intersection({0, 0, size.width, size.height});
        if (!cut.Empty()) _updates.push_back({cut.x0, cut.y0, cut.x1 - cut.x0, cut.y1 - cut.y0});
    }
    // SDL queues draws, so they have to be carried out before the surface's pixels are shown.
    SDL_RenderFlush(_renderer);
    if (!_updates.empty() && SDL_UpdateWindowSurfaceRects(window, _updates.data(),
                                                          static_cast<int>(_updates.size())) != 0)
        Present();
}

// Gives a new texture its id and table entry, taking ownership of both the texture and the kept
// pixels. On a null texture the pixels are freed here and 0 is returned, so callers never clean
// up.
TextureId SdlRenderer::Adopt(SDL_Texture* texture, bool opaque, SDL_Surface* pixels) {
    if (!texture) {
        LogWarning("cannot create a texture: {}", SDL_GetError());
        SDL_FreeSurface(pixels);
        return 0;
    }
    // The entry below records blending as on, and Use changes the SDL state only when its wish
    // differs from that record, so this call and the record must agree.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const TextureId id = _next++;
    _textures[id] = {texture, opaque, true, pixels};
    return id;
}

SDL_Texture* SdlRenderer::Find(TextureId texture) const {
    auto it = _textures.find(texture);
    return it == _textures.end() ? nullptr : it->second.texture;
}

// A picture laid texel on pixel looks the same sampled nearest, and llvmpipe and the software
// renderer copy it far faster than they filter it: most sprites are drawn so once held still.
void SdlRenderer::SetSampling(TextureId texture, bool exact) {
    auto it = _textures.find(texture);
    if (it == _textures.end() || it->second.nearest == exact) return;
    // SDL applies a scale mode at once, to the draws still queued as well.
    SDL_RenderFlush(_renderer);
    SDL_SetTextureScaleMode(it->second.texture, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    it->second.nearest = exact;
}

// Looks up the texture and sets its blend mode for the coming draw: opaque pixels drawn at full
// alpha can be copied without blending. Returns null for an unknown id, and callers then draw
// nothing.
SDL_Texture* SdlRenderer::Use(TextureId texture, bool faded) {
    auto it = _textures.find(texture);
    if (it == _textures.end()) return nullptr;
    Texture& t = it->second;
    const bool blending = faded || !t.opaque;
    if (blending != t.blending) {
        SDL_SetTextureBlendMode(t.texture, blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        t.blending = blending;
    }
    return t.texture;
}

TextureId SdlRenderer::LoadSvg(std::string_view svg, PixelSize size, Color tint) {
    // SDL_image leaks what it parsed from an SVG without a size, so such text stops here.
    if (!SvgViewBox(svg) || size.width <= 0 || size.height <= 0) {
        LogWarning("not an SVG with a size, or an empty size {}x{}", size.width, size.height);
        return 0;
    }
    RasterDiskCache* disk = SvgRasterCache();
    if (disk)
        if (auto kept = disk->Load(svg, size, tint))
            return CreateTextureInPlace(kept->rgba.data(), size, size.width * 4);
    SurfacePtr surface = RasteriseSvg(svg, size);
    if (!surface) return 0;
    if (tint != Color::White()) Multiply(*surface, tint);
    // Must come before the texture is made: CreateTextureInPlace reorders these same bytes, and
    // the cache would otherwise store the wrong channel order.
    if (disk)
        disk->Store(svg, size, tint, static_cast<const uint8_t*>(surface->pixels), surface->pitch);
    return CreateTextureInPlace(static_cast<uint8_t*>(surface->pixels), size, surface->pitch);
}

// A raster may be a whole screen: turned into the texture format where it lies, it is not
// copied once more on its way to the texture.
TextureId SdlRenderer::CreateTextureInPlace(uint8_t* rgba, PixelSize size, int pitch) {
    for (int y = 0; y < size.height; ++y) {
        uint8_t* p = rgba + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < size.width; ++x, p += 4) {
            // All four bytes are read before the word is written over them. The bytes 10, 20, 30,
            // FF in hex become the word FF102030; memcpy stores it without asking for alignment.
            const Uint32 argb = Uint32(p[3]) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
            std::memcpy(p, &argb, 4);
        }
    }
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(rgba, size.width, size.height, 32, pitch,
                                                       kTextureFormat));
    return CreateTexture(view.get());
}

TextureId SdlRenderer::LoadPng(const std::string& path) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) {
        LogWarning("cannot read PNG {}: {}", path, IMG_GetError());
        return 0;
    }
    return CreateTexture(surface.get());
}

TextureId SdlRenderer::CreateTexture(PixelSize size, std::span<const uint8_t> rgba) {
    // The product is worked out in size_t, since large sizes could overflow an int. A longer span
    // is accepted and its tail ignored.
    if (size.width <= 0 || size.height <= 0 ||
        rgba.size() < static_cast<size_t>(size.width) * size.height * 4) {
        LogWarning("texture pixels do not fill {}x{}", size.width, size.height);
        return 0;
    }
    // SDL wants a non-const pointer, but the pixels are only read: the surface is just a view that
    // CreateTexture converts from.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()),
                                                          size.width, size.height, 32,
                                                          size.width * 4, SDL_PIXELFORMAT_RGBA32));
    return CreateTexture(surface.get());
}

// Converts when the format differs, uploads, and checks for full opacity while the pixels are
// still on the CPU. With tints in use a copy is made even of a matching surface, because the entry
// keeps it and the argument stays the caller's.
TextureId SdlRenderer::CreateTexture(SDL_Surface* surface) {
    if (!surface) return 0;
    // Pixels already in the texture's format are uploaded as they are, unless a copy is kept.
    SurfacePtr converted;
    if (surface->format->format != kTextureFormat || _tints) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, kTextureFormat, 0));
        if (!converted) {
            LogWarning("cannot convert a surface for a texture: {}", SDL_GetError());
            return 0;
        }
    }
    const SDL_Surface& pixels = converted ? *converted : *surface;
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h);
    if (texture) SDL_UpdateTexture(texture, nullptr, pixels.pixels, pixels.pitch);
    const bool opaque = EveryPixelOpaque(pixels);
    // Released only when Adopt takes the pixels over; otherwise the converted surface is freed on
    // return.
    return Adopt(texture, opaque, _tints ? converted.release() : nullptr);
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    auto it = _textures.find(texture);
    if (it == _textures.end()) return;
    // A texture being drawn into is unbound first, which also drops the clips, so that no later
    // draw goes to a destroyed target.
    if (texture == _target) SetRenderTarget(0);
    if (_tints) _tints->Forget(texture);
    SDL_DestroyTexture(it->second.texture);
    SDL_FreeSurface(it->second.pixels);
    _textures.erase(it);
}

PixelSize SdlRenderer::TextureSize(TextureId texture) const {
    PixelSize size;
    if (SDL_Texture* t = Find(texture))
        SDL_QueryTexture(t, nullptr, nullptr, &size.width, &size.height);
    return size;
}

bool SdlRenderer::IsOpaque(TextureId texture) const {
    auto it = _textures.find(texture);
    return it != _textures.end() && it->second.opaque;
}

// Draws nothing for an empty size, a fully transparent tint or an unknown texture. Straight quads
// take the plain copy, turned or mirrored ones the extended copy.
void SdlRenderer::DrawQuad(const Quad& quad) {
    if (quad.size.x <= 0 || quad.size.y <= 0 || quad.tint.a <= 0) return;
    if (!quad.texture) return FillQuad(quad);
    SDL_Texture* texture = Use(quad.texture, quad.tint.a < 1);
    if (!texture) return;
    SDL_Color tint = ToSdl(quad.tint);
    // When a tinted copy is used, Tinted has turned the tint to white, so the modulation below
    // does not colour it twice.
    if (SDL_Texture* copy = Tinted(quad.texture, tint)) texture = copy;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect source{static_cast<int>(quad.source.x), static_cast<int>(quad.source.y),
                          static_cast<int>(quad.source.width),
                          static_cast<int>(quad.source.height)};
    // SDL reads a null source as the whole texture, which is what an empty rect in the quad asks
    // for.
    const SDL_Rect* src = source.w > 0 && source.h > 0 ? &source : nullptr;
    SDL_FRect dst{quad.center.x - quad.size.x / 2, quad.center.y - quad.size.y / 2, quad.size.x,
                  quad.size.y};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    if (quad.rotation == 0 && flip == 0) {
        SDL_Texture* own = Find(quad.texture);
        // The sampling state in the table belongs to the original texture, so it is neither judged
        // nor changed when a tinted copy is being drawn.
        const bool exact = texture == own && LaidTexelOnPixel(dst, src, texture);
        if (texture == own) SetSampling(quad.texture, exact);
        // Snapping removes the last hundredth of a pixel that LaidTexelOnPixel tolerates, so
        // nearest sampling cannot slip by a texel.
        if (exact)
            dst = {std::round(dst.x), std::round(dst.y), std::round(dst.w), std::round(dst.h)};
        SDL_RenderCopyF(_renderer, texture, src, &dst);
        return;
    }
    if (texture == Find(quad.texture)) SetSampling(quad.texture, false);
    // SDL measures the turning point in pixels from the corner of dst, while the quad gives it as
    // a fraction: 0.5 of a width of 80 is 40.
    const SDL_FPoint pivot{quad.pivot.x * quad.size.x, quad.pivot.y * quad.size.y};
    SDL_RenderCopyExF(_renderer, texture, src, &dst, quad.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillQuad(const Quad& quad) {
    const SDL_Color c = ToSdl(quad.tint);
    if (quad.rotation == 0) {
        const SDL_FRect dst{quad.center.x - quad.size.x / 2, quad.center.y - quad.size.y / 2,
                            quad.size.x, quad.size.y};
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &dst);
        return;
    }
    // SDL's rectangle fill cannot turn, so a turned quad becomes two triangles that share the
    // diagonal from corner 0 to corner 2.
    const auto corners = QuadCorners(quad);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {0, 0}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, kIndices, 6);
}

// Tells whether two triangles form an axis-aligned rectangle of one colour with straight texture
// coordinates, and if so returns its place and uv box. The caller must have checked that the six
// indices lie within _vertices. A false answer costs only speed, as the triangles are then drawn
// as such.
bool SdlRenderer::AsRect(const int quad[6], Rect& screen, Rect& uv) const {
    // Gathers the distinct indices; two triangles that make up a rectangle use exactly four, as in
    // 0, 1, 2, 0, 2, 3.
    int corners[4], n = 0;
    for (int i = 0; i < 6; ++i)
        if (std::find(corners, corners + n, quad[i]) == corners + n) {
            if (n == 4) return false;
            corners[n++] = quad[i];
        }
    if (n != 4) return false;
    const SDL_Vertex* v[4];
    for (int i = 0; i < 4; ++i) v[i] = &_vertices[corners[i]];
    float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
    for (const SDL_Vertex* p : v) {
        x0 = std::min(x0, p->position.x), x1 = std::max(x1, p->position.x);
        y0 = std::min(y0, p->position.y), y1 = std::max(y1, p->position.y);
    }
    constexpr float kEps = 1e-3f;
    auto near = [](float a, float b) { return std::fabs(a - b) < kEps; };
    // Each corner once, one colour, u following x and v following y.
    const SDL_Vertex* at[2][2] = {};
    for (const SDL_Vertex* p : v) {
        const bool right = near(p->position.x, x1), bottom = near(p->position.y, y1);
        if ((!right && !near(p->position.x, x0)) || (!bottom && !near(p->position.y, y0)) ||
            at[right][bottom] || std::memcmp(&p->color, &v[0]->color, sizeof(SDL_Color)) != 0)
            return false;
        at[right][bottom] = p;
    }
    if (x1 - x0 < kEps || y1 - y0 < kEps) return false;
    if (!near(at[0][0]->tex_coord.x, at[0][1]->tex_coord.x) ||
        !near(at[1][0]->tex_coord.x, at[1][1]->tex_coord.x) ||
        !near(at[0][0]->tex_coord.y, at[1][0]->tex_coord.y) ||
        !near(at[0][1]->tex_coord.y, at[1][1]->tex_coord.y))
        return false;
    // The two triangles must meet along a diagonal, not overlap along an edge.
    int shared[2], s = 0;
    for (int i = 0; i < 3 && s < 2; ++i)
        if (std::find(quad + 3, quad + 6, quad[i]) != quad + 6) shared[s++] = quad[i];
    if (s != 2 || near(_vertices[shared[0]].position.x, _vertices[shared[1]].position.x) ||
        near(_vertices[shared[0]].position.y, _vertices[shared[1]].position.y))
        return false;
    screen = {x0, y0, x1 - x0, y1 - y0};
    // Width or height comes out negative when the picture is mirrored; DrawRect turns that into a
    // flip.
    uv = {at[0][0]->tex_coord.x, at[0][0]->tex_coord.y,
          at[1][1]->tex_coord.x - at[0][0]->tex_coord.x,
          at[1][1]->tex_coord.y - at[0][0]->tex_coord.y};
    return true;
}

// Returns a copy of the texture with the colour baked in and sets the colour to white, or returns
// null and leaves the colour alone. It needs the pixels kept at creation, which render targets do
// not have.
SDL_Texture* SdlRenderer::Tinted(TextureId texture, SDL_Color& color) {
    const uint32_t rgba =
        static_cast<uint32_t>(color.r) << 24 | color.g << 16 | color.b << 8 | color.a;
    if (!_tints || rgba == 0xFFFFFFFF) return nullptr;
    auto it = _textures.find(texture);
    if (it == _textures.end() || !it->second.pixels) return nullptr;
    Texture& t = it->second;
    // Only a colour held for three frames in a row: a fade would make a copy every frame.
    if (t.lastTint != rgba || t.lastTintFrame + 1 < _frame)
        t.tintRun = 0;
    else if (t.lastTintFrame + 1 == _frame && t.tintRun < 255)
        ++t.tintRun;
    t.lastTint = rgba;
    t.lastTintFrame = _frame;
    SDL_Texture* copy = t.tintRun >= 2 ? _tints->Get(texture, *t.pixels, rgba, _frame) : nullptr;
    if (copy) color = {255, 255, 255, 255};
    return copy;
}

// Blits one rectangle found by AsRect, with uv in fractions of the texture. Without a texture it
// fills with the colour.
void SdlRenderer::DrawRect(TextureId id, SDL_Texture* texture, Rect screen, Rect uv,
                           SDL_Color color) {
    // Edges, not origin and size, are rounded: rectangles that meet (the pieces of a nine-slice)
    // meet on the same pixel, with no seam between them.
    auto span = [](float from, float length, int scale) {
        // A negative length is put in order first, since uv may run backwards. Pieces from 10.4 to
        // 15.6 and from 15.6 to 20 become 10 to 16 and 16 to 20.
        const float a = std::min(from, from + length) * scale;
        const float b = std::max(from, from + length) * scale;
        const int lo = static_cast<int>(std::lround(a));
        return std::pair{lo, static_cast<int>(std::lround(b)) - lo};
    };
    const auto [x, w] = span(screen.x, screen.width, 1);
    const auto [y, h] = span(screen.y, screen.height, 1);
    if (w <= 0 || h <= 0) return;
    const SDL_Rect dst{x, y, w, h};
    if (!texture) {
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(_renderer, &dst);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // A stretched middle can be thinner than a texel; it still shows the texel it lies on.
    auto texels = [&span](float from, float length, int size) {
        auto [lo, n] = span(from, length, size);
        if (n > 0) return std::pair{lo, n};
        // For a 100 texel side, u from 0.5 to 0.501 rounds to nothing and takes texel 50. At u = 1
        // the clamp gives 99, the last one there is.
        return std::pair{std::clamp(static_cast<int>(std::min(from, from + length) * size), 0,
                                    std::max(0, size - 1)),
                         1};
    };
    const auto [u, uw] = texels(uv.x, uv.width, tw);
    const auto [v, vh] = texels(uv.y, uv.height, th);
    const SDL_Rect src{u, v, uw, vh};
    if (SDL_Texture* copy = Tinted(id, color)) texture = copy;
    const int flip =
        (uv.width < 0 ? SDL_FLIP_HORIZONTAL : 0) | (uv.height < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (flip)
        SDL_RenderCopyEx(_renderer, texture, &src, &dst, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopy(_renderer, texture, &src, &dst);
}

// Draws the collected triangles in one call and empties the list. Modulation stays on a texture
// from draw to draw, so it is reset to white here: the vertices already carry the colour.
void SdlRenderer::FlushTriangles(SDL_Texture* texture) {
    if (_pending.empty()) return;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _pending.data(), static_cast<int>(_pending.size()));
    _pending.clear();
}

// Without indices the vertices are taken in order, three to a triangle; leftovers short of a
// triangle are ignored. An unknown texture draws nothing, while id 0 fills with the vertex
// colours.
void SdlRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    if (vertices.empty()) return;
    bool faded = false;
    _vertices.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        _vertices[i] = {{vertices[i].position.x, vertices[i].position.y},
                        ToSdl(vertices[i].color),
                        {vertices[i].uv.x, vertices[i].uv.y}};
        // Tested after the rounding to bytes: an alpha of 0.999 becomes 255 and does not force an
        // opaque texture to blend.
        faded = faded || _vertices[i].color.a < 255;
    }
    SDL_Texture* t = texture ? Use(texture, faded) : nullptr;
    if (texture && !t) return;
    const int count = static_cast<int>(indices.empty() ? vertices.size() : indices.size());
    const int vertexCount = static_cast<int>(vertices.size());
    auto index = [&](int i) { return indices.empty() ? i : indices[i]; };
    // In software, straight rectangles are blitted: far faster than filling triangles. Other
    // triangles keep their order around them.
    _pending.clear();
    int k = 0;
    for (; k + 2 < count; k += 3) {
        int quad[6];
        // A rectangle needs two whole triangles, and AsRect reads the vertices unchecked, so all
        // six indices are tested first.
        bool inRange = k + 5 < count;
        for (int i = 0; i < 6 && inRange; ++i) {
            quad[i] = index(k + i);
            inRange = quad[i] >= 0 && quad[i] < vertexCount;
        }
        Rect screen, uv;
        if (_blitRects && inRange && AsRect(quad, screen, uv)) {
            // Triangles queued so far lie under this rectangle and must be drawn before it.
            FlushTriangles(t);
            DrawRect(texture, t, screen, uv, _vertices[quad[0]].color);
            // Together with the loop's own step this skips both triangles. After a miss only one
            // is queued, so of three triangles the second and third can still make a rectangle.
            k += 3;
            continue;
        }
        for (int i = 0; i < 3; ++i) _pending.push_back(index(k + i));
    }
    FlushTriangles(t);
}

void SdlRenderer::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // The top entry is already cut by those below it, so it alone decides. It is rounded outwards
    // to keep partly covered pixels: 10.2 to 20.5 becomes 10 to 21.
    const Rect& r = _clips.back();
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int y1 = static_cast<int>(std::ceil(r.y + r.height));
    // SDL reads an empty rect as no clip at all; a clip outside the target hides everything.
    const SDL_Rect clip =
        x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &clip);
}

// Stores the intersection, so popping just uncovers the clip before it. A rect {80, 80, 50, 50}
// inside {0, 0, 100, 100} becomes {80, 80, 20, 20}; rects that do not meet give a size of zero,
// never a negative one.
void SdlRenderer::PushClip(Rect rect) {
    if (!_clips.empty()) {
        const Rect& outer = _clips.back();
        const float x0 = std::max(rect.x, outer.x), y0 = std::max(rect.y, outer.y);
        const float x1 = std::min(rect.x + rect.width, outer.x + outer.width);
        const float y1 = std::min(rect.y + rect.height, outer.y + outer.height);
        rect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    _clips.push_back(rect);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // The list can be empty at this point because SetRenderTarget drops the clips, so an unmatched
    // pop is ignored.
    if (_clips.empty()) return;
    _clips.pop_back();
    ApplyClip();
}

// Returns 0 for an empty size. The target is entered as not opaque, since its pixels depend on
// what gets drawn into it.
TextureId SdlRenderer::CreateRenderTarget(PixelSize size) {
    if (size.width <= 0 || size.height <= 0) return 0;
    return Adopt(SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, size.width,
                                   size.height),
                 false);
}

void SdlRenderer::SetRenderTarget(TextureId target) {
    // Taken while the window is still bound, for OutputSize to answer with as long as a texture is
    // the target.
    if (!_target) _windowSize = OutputSize();
    SDL_Texture* texture = target ? Find(target) : nullptr;
    if (texture && SDL_SetRenderTarget(_renderer, texture) != 0) {
        LogWarning("cannot draw into texture {}: {}", target, SDL_GetError());
        texture = nullptr;
    }
    // Target 0, an unknown id and a failed bind all end at the window, and _target then says 0, so
    // the record matches what is bound.
    if (!texture) BindWindow();
    _target = texture ? target : 0;
    _clips.clear();
    ApplyClip();
}

PixelBuffer SdlRenderer::ReadPixels() {
    PixelSize size = _target ? TextureSize(_target) : OutputSize();
    // The scene may differ in size from the window, for instance while that is minimised, and it
    // is the scene that is read.
    if (!_target && _scene) SDL_QueryTexture(_scene, nullptr, nullptr, &size.width, &size.height);
    PixelBuffer image{size.width, size.height, {}};
    // The buffer starts as zeros, so a failed read still returns an image of the right size after
    // the warning.
    image.rgba.resize(static_cast<size_t>(size.width) * size.height * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             size.width * 4) != 0)
        LogWarning("cannot read pixels back: {}", SDL_GetError());
    return image;
}

}  // namespace engine
