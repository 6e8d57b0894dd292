#pragma once

#include <deque>
#include <filesystem>

#include "Engine/Render/Sprite.h"

struct SDL_Texture;

/// One atlas image. Its pixels are loaded when a scene is loaded for drawing, or when they are first needed.
struct Page {
    std::filesystem::path file;
    Vec2 size{0};
    SDL_Texture* texture = nullptr;
    int64_t lastDrawnFrame = 0;
    bool broken = false;
};

/// The cooked form of one SVG.
class Sheet {
public:
    /// Reads its index once; throws `ContentError`. Any thread may call it.
    static Sheet& Load(const AssetName& name);
    /// Fails at the reference when there is no such picture.
    static Sheet& Follow(const Data& reference);
    static List<Sheet*> Loaded();

    const Piece* Find(std::string_view pieceName) const;

    AssetName name;
    /// In drawing order.
    std::deque<Piece> pieces;
    std::deque<Page> pages;

private:
    void Read(const std::filesystem::path& file);
};
