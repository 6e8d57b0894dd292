#include "Engine/Render/Textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <future>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Window.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

const std::string kSharedFolder = "Shared";
// The cook's gutters are wide enough for this many halvings.
constexpr int kMipLevels = 2;
// Keeps the sharper level until a picture is drawn at half its size.
constexpr float kMipBias = -0.5f;

List<Page*> resident;
List<Page*> wanted;
std::future<Surface> decoding;  // of the first wanted page
int64_t lastDrawnFrame = -2;

Surface Decode(const std::filesystem::path& file) {
    return Surface(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), true, "QOI"));
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL's renderer has no mip maps of its own, and shrunken sprites shimmer without them.
void MakeMipMaps(SDL_Texture* texture) {
    const auto generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    const auto set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture);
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

void Adopt(Page& page, const Surface& pixels) {
    if (pixels && pixels->format->format == SDL_PIXELFORMAT_RGBA32) return Textures::Upload(page, *pixels);
    page.broken = true;
    Log::Error(page.file.string() + ":1: damaged; delete its folder and build again");
}

void DecodeNext() {
    std::erase_if(wanted, [](const Page* page) { return page->texture || page->broken; });
    if (!wanted.empty()) decoding = std::async(std::launch::async, Decode, wanted[0]->file);
}

}  // namespace

namespace Textures {

SDL_BlendMode Blend(SDL_BlendFactor sourceFactor, SDL_BlendFactor targetFactor, SDL_BlendOperation operation) {
    return SDL_ComposeCustomBlendMode(sourceFactor, targetFactor, operation, sourceFactor, targetFactor, operation);
}

SDL_BlendMode Premultiplied() {
    return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Texture* Of(Page& page) {
    if (!page.texture && !page.broken && !page.file.empty()) Adopt(page, Decode(page.file));
    return page.texture;
}

void Upload(Page& page, SDL_Surface& pixels) {
    Create(page, {pixels.w, pixels.h}, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(page.texture, nullptr, pixels.pixels, pixels.pitch);
    MakeMipMaps(page.texture);
}

SDL_Texture* MakeTarget(Page& page, Vec2 size) {
    if (!page.texture || page.size != size) Create(page, size, SDL_TEXTUREACCESS_TARGET);
    return page.texture;
}

void Prefetch(const std::string& folder) {
    if (Time::Frame() - lastDrawnFrame > 1) return;
    wanted.clear();
    for (Sheet* sheet : Sheet::Loaded()) {
        if (sheet->name.folder != folder) continue;
        for (Page& page : sheet->pages) wanted.push_back(&page);
    }
    DecodeNext();
}

bool Prefetching() {
    return !wanted.empty();
}

void ContinuePrefetch() {
    lastDrawnFrame = Time::Frame();
    if (wanted.empty() || decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (const Surface pixels = decoding.get(); !wanted[0]->texture) Adopt(*wanted[0], pixels);
    DecodeNext();
}

void ReleaseAllBut(const std::string& folder) {
    for (Sheet* sheet : Sheet::Loaded()) {
        if (sheet->name.folder == folder || sheet->name.folder == kSharedFolder) continue;
        for (Page& page : sheet->pages) Release(page);
    }
}

void Shutdown() {
    wanted.clear();
    decoding = {};
    lastDrawnFrame = -2;
    while (!resident.empty()) Release(*resident.back());
}

}  // namespace Textures
