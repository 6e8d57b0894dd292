#include "Engine/Render/Textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <array>
#include <fstream>
#include <future>
#include <ranges>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Window.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// A picture and its halvings, in RGBA; none for one that could not be read.
using Levels = std::vector<Surface>;

// The cook's gutters are wide enough for this many halvings.
constexpr int kMipLevels = 2;
// Keeps the sharper level until a picture is drawn at half its size.
constexpr float kMipBias = -0.5f;

// While one scene fades into the next, both are in memory. What does not fit waits until the old one is gone.
constexpr double kPrefetchBudgetBytes = 185e6;
constexpr int kDecoders = 3;

/// A page that will soon be needed. Only the first few are being decoded.
struct Wanted {
    Page* page;
    std::future<Levels> pixels;
};

List<Page*> resident;
std::vector<Wanted> wanted;
bool roomIsComing = false;
int64_t lastDrawnFrame = -2;
double stalledSeconds = 0;

Surface Halved(const SDL_Surface& whole) {
    Surface half(SDL_CreateRGBSurfaceWithFormat(0, whole.w / 2, whole.h / 2, 32, SDL_PIXELFORMAT_RGBA32));
    constexpr Uint32 kEveryOtherByte = 0x00ff00ff;
    constexpr Uint32 kRounding = 0x00020002;
    for (int y = 0; y < half->h; ++y) {
        const Uint32* upper = static_cast<const Uint32*>(whole.pixels) + 2 * y * whole.w;
        const Uint32* lower = upper + whole.w;
        Uint32* row = static_cast<Uint32*>(half->pixels) + y * half->w;
        for (int x = 0; x < half->w; ++x, upper += 2, lower += 2) {
            const auto mean = [&](int shift) {
                const auto part = [shift](Uint32 texel) { return texel >> shift & kEveryOtherByte; };
                const Uint32 sum = part(upper[0]) + part(upper[1]) + part(lower[0]) + part(lower[1]) + kRounding;
                return (sum >> 2 & kEveryOtherByte) << shift;
            };
            row[x] = mean(0) | mean(8);
        }
    }
    return half;
}

// A software driver takes several times as long to make these, and on the main thread.
Levels WithMipMaps(Surface picture) {
    Levels levels;
    if (!picture || picture->format->format != SDL_PIXELFORMAT_RGBA32) return levels;
    levels.push_back(std::move(picture));
    for (int level = 0; level < kMipLevels; ++level) levels.push_back(Halved(*levels.back()));
    return levels;
}

// The decoder would quietly smear the last pixel of a cut-off file over the rest of the page.
bool IsWhole(const std::filesystem::path& file) {
    constexpr std::array<char, 8> kEndMark{0, 0, 0, 0, 0, 0, 0, 1};
    std::array<char, kEndMark.size()> end{};
    std::ifstream(file, std::ios::binary).seekg(-std::ssize(end), std::ios::end).read(end.data(), end.size());
    return end == kEndMark;
}

Levels Decode(const std::filesystem::path& file) {
    if (!IsWhole(file)) return {};
    return WithMipMaps(Surface(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), true, "QOI")));
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL's renderer has no mip maps of its own, and shrunken sprites shimmer without them.
bool FillThroughOpenGl(SDL_Texture* texture, const Levels& levels) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    const auto set = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    GlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
    // The largest goes last, when the driver has made room for them all and need not move it.
    for (int level = kMipLevels; level >= 0; --level) {
        const SDL_Surface& image = *levels[level];
        GlFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, level, GL_RGBA8, image.w, image.h, 0, GL_RGBA,
                                                           GL_UNSIGNED_BYTE, image.pixels);
    }
    SDL_GL_UnbindTexture(texture);
    return true;
}

void Release(Page& page) {
    if (page.texture) SDL_DestroyTexture(std::exchange(page.texture, nullptr));
    resident.Remove(&page);
}

void Create(Page& page, Vec2 size, SDL_TextureAccess access) {
    Release(page);
    page.size = size;
    page.texture = SDL_CreateTexture(Window::Renderer(), SDL_PIXELFORMAT_RGBA32, access, static_cast<int>(size.x),
                                     static_cast<int>(size.y));
    SDL_SetTextureBlendMode(page.texture, Textures::Premultiplied());
    resident.push_back(&page);
}

void Adopt(Page& page, const Levels& levels) {
    if (levels.empty()) {
        page.broken = true;
        return Log::Error(page.file.string() + ":1: damaged; delete its folder and build again");
    }
    // The storage that SDL makes is replaced at once, and its geometry call does not care what size it thinks that is.
    Create(page, Vec2(1), SDL_TEXTUREACCESS_STATIC);
    page.size = {levels[0]->w, levels[0]->h};
    if (FillThroughOpenGl(page.texture, levels)) return;
    Create(page, page.size, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(page.texture, nullptr, levels[0]->pixels, levels[0]->pitch);
}

double BytesOf(const Page& page) {
    constexpr double kBytesPerTexel = 4 * 4.0 / 3;  // with its mip maps
    return page.size.x * page.size.y * kBytesPerTexel;
}

void KeepDecodersBusy() {
    double bytes = 0;
    for (const Page* page : resident) bytes += BytesOf(*page);
    for (Wanted& next : wanted | std::views::take(kDecoders)) {
        bytes += BytesOf(*next.page);
        if (bytes > kPrefetchBudgetBytes && (roomIsComing || &next != &wanted[0])) return;
        if (!next.pixels.valid()) next.pixels = std::async(std::launch::async, Decode, next.page->file);
    }
}

void Load(Page& page) {
    const auto queued = std::ranges::find(wanted, &page, &Wanted::page);
    const bool decoding = queued != wanted.end() && queued->pixels.valid();
    Adopt(page, decoding ? queued->pixels.get() : Decode(page.file));
    if (queued != wanted.end()) wanted.erase(queued);
    KeepDecodersBusy();
}

void ReleaseIf(auto unneeded) {
    for (Sheet* sheet : Sheet::Loaded()) {
        for (Page& page : sheet->pages) {
            if (page.texture && unneeded(*sheet, page)) Release(page);
        }
    }
}

}  // namespace

namespace Textures {

SDL_BlendMode Blend(SDL_BlendFactor sourceFactor, SDL_BlendFactor targetFactor) {
    constexpr SDL_BlendOperation kAdd = SDL_BLENDOPERATION_ADD;
    return SDL_ComposeCustomBlendMode(sourceFactor, targetFactor, kAdd, sourceFactor, targetFactor, kAdd);
}

SDL_BlendMode Premultiplied() {
    return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Texture* Of(Page& page) {
    page.lastDrawnFrame = Time::Frame();
    if (!page.texture && !page.broken && !page.file.empty()) {
        const auto start = std::chrono::steady_clock::now();
        Load(page);
        stalledSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return page.texture;
}

double TakeStalledSeconds() {
    return std::exchange(stalledSeconds, 0);
}

void Upload(Page& page, SDL_Surface* pixels) {
    Adopt(page, WithMipMaps(Surface(pixels)));
}

SDL_Texture* MakeTarget(Page& page, Vec2 size) {
    if (!page.texture || page.size != size) Create(page, size, SDL_TEXTUREACCESS_TARGET);
    return page.texture;
}

bool Drawing() {
    return !Application::Settings().headless || Time::Frame() - lastDrawnFrame <= 1;
}

void Prefetch(const std::string& folder) {
    if (!Drawing()) return;
    ReleaseIf([&](const Sheet& sheet, const Page& page) {
        return sheet.name.folder != folder && page.lastDrawnFrame < lastDrawnFrame;
    });
    roomIsComing = lastDrawnFrame >= 0;
    wanted.clear();
    for (Sheet* sheet : Sheet::Loaded()) {
        for (Page& page : sheet->pages) {
            if (sheet->name.folder == folder && !page.texture && !page.broken) wanted.push_back({&page});
        }
    }
    KeepDecodersBusy();
}

bool Prefetching() {
    return !wanted.empty() && wanted[0].pixels.valid();
}

void ContinuePrefetch() {
    lastDrawnFrame = Time::Frame();
    if (Prefetching() && wanted[0].pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Load(*wanted[0].page);
    }
}

void ReleaseFolder(const std::string& folder) {
    ReleaseIf([&](const Sheet& sheet, const Page&) { return sheet.name.folder == folder; });
    roomIsComing = false;
    KeepDecodersBusy();
}

void Shutdown() {
    wanted.clear();
    lastDrawnFrame = -2;
    stalledSeconds = 0;
    while (!resident.empty()) Release(*resident.back());
}

}  // namespace Textures
