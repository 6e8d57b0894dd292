/*
 * Reads the text index of a cooked picture into pages and pieces, keeps one sheet per file, and
 * resolves sprite references to pieces. The part of a reference before '#' goes through Follow to
 * Load, which reads the file on first use; the rest is matched against piece names. Quads, parents
 * and sprites are plain pointers into a sheet's deques, so a loaded sheet must not lose or shift
 * elements.
 */
#include "Engine/Render/Sheet.h"

#include <fstream>
#include <map>
#include <mutex>

#include "Engine/Scene/Fields.h"

namespace {

std::mutex mutex;
std::map<std::filesystem::path, std::unique_ptr<Sheet>> sheets;

std::istream& operator>>(std::istream& in, Vec2& v) {
    return in >> v.x >> v.y;
}

std::istream& operator>>(std::istream& in, Rect& r) {
    return in >> r.min >> r.max;
}

std::istream& operator>>(std::istream& in, Piece::Grid& grid) {
    in >> grid.columns >> grid.rows >> grid.cells;
    // Four columns and three rows need exactly 12 cells. The product is taken in 64 bits so that
    // it cannot overflow into a false match; AlphaAt indexes the cells relying on this check.
    if (grid.columns < 1 || std::ssize(grid.cells) != int64_t{grid.columns} * grid.rows) in.setstate(std::ios::failbit);
    return in;
}

}  // namespace

Sheet& Sheet::Load(const AssetName& name) {
    const std::filesystem::path file = Content::Cooked() / name.folder / (name.name + ".sheet");
    // Held while reading too, so a second thread that asks for the same file waits and then finds
    // the finished sheet.
    const std::lock_guard lock(mutex);
    if (const auto found = sheets.find(file); found != sheets.end()) return *found->second;
    auto sheet = std::make_unique<Sheet>();
    sheet->name = name;
    sheet->Read(file);
    // Stored only once Read has succeeded, so a failed sheet is not remembered and the next call
    // tries again.
    return *(sheets[file] = std::move(sheet));
}

Sheet& Sheet::Follow(const Data& reference) {
    try {
        return Load(AssetName::From(reference));
    } catch (const ContentError& error) {
        reference.Fail(error.what());
    }
}

List<Sheet*> Sheet::Loaded() {
    const std::lock_guard lock(mutex);
    List<Sheet*> all;
    for (const auto& [file, sheet] : sheets) all.push_back(sheet.get());
    return all;
}

const Piece* Sheet::Find(std::string_view pieceName) const {
    const auto found = std::ranges::find(pieces, pieceName, &Piece::name);
    return found == pieces.end() ? nullptr : &*found;
}

void Sheet::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw ContentError("there is no cooked picture " + name.File("Art", ".svg"));

    const auto damaged = [&](int line) {
        return ContentError(Concat(file.string(), ":", line, ": damaged; delete its folder and build again"));
    };
    List<std::string> parents;
    std::string text;
    for (int line = 1; std::getline(stream, text); ++line) {
        std::istringstream record(text);
        std::string kind;
        record >> kind;
        if (kind == "page") {
            std::string image;
            record >> image >> pages.emplace_back().size;
            pages.back().file = file.parent_path() / image;
        } else if (kind == "piece") {
            Piece& piece = pieces.emplace_back();
            piece.sheet = this;
            record >> piece.name >> parents.emplace_back() >> piece.pivot >> piece.bounds;
        } else if (size_t index = 0; kind == "quad" && !pieces.empty() && record >> index && index < pages.size()) {
            Piece& piece = pieces.back();
            Piece::Quad quad{&pages[index], {}, {}};
            record >> quad.area >> quad.uv;
            // From page pixels to shares of the page: 256 on a page 1024 wide becomes 0.25.
            quad.uv = {quad.uv.min / quad.page->size, quad.uv.max / quad.page->size};
            piece.extent = piece.quads.empty() ? quad.area : piece.extent.Joined(quad.area);
            piece.quads.push_back(quad);
        } else if (kind == "hit" && !pieces.empty()) {
            pieces.back().hit.area = pieces.back().bounds;
            record >> pieces.back().hit;
        } else if (kind == "cover" && !pieces.empty()) {
            record >> pieces.back().cover.area >> pieces.back().cover;
        } else {
            record.setstate(std::ios::failbit);
        }
        if (!record) throw damaged(line);
    }
    // Parents are looked up once all pieces are read, since a piece may come before its parent.
    for (int i = 0; i < parents.Count(); ++i) {
        pieces[i].parent = Find(parents[i]);
        // The link just set is the only one that can close a loop, so walking up from it either
        // ends or comes back to this piece.
        for (const Piece* above = pieces[i].parent; above; above = above->parent) {
            if (above == &pieces[i]) throw damaged(1);
        }
    }
}

float Piece::AlphaAt(Vec2 point) const {
    if (hit.area.Empty() || !hit.area.Contains(point)) return 0;
    const Vec2 share = (point - hit.area.min) / hit.area.Size();
    // With 8 columns, a share of 0.5 gives column 4; a share of 1 would give 8, hence the limit to
    // 7.
    const int column = std::min(static_cast<int>(share.x * hit.columns), hit.columns - 1);
    const int row = std::min(static_cast<int>(share.y * hit.rows), hit.rows - 1);
    const char digit = hit.cells[row * hit.columns + column];
    return static_cast<float>(digit <= '9' ? digit - '0' : std::tolower(digit) - 'a' + 10) / 15;
}

Sprite Sprite::Load(const std::string& name) {
    Data reference = Data().WithText(name);
    reference.file = "code";
    return OnlyMatch(Find(reference), reference);
}

List<Sprite> Sprite::Find(const Data& reference, const Data* currentSheet) {
    const size_t hash = reference.Text().find('#');
    if (hash == std::string::npos && !currentSheet) reference.Fail("'" + reference.scalar + "' needs a sheet");
    const Sheet& sheet =
        Sheet::Follow(hash == std::string::npos ? *currentSheet : reference.WithText(reference.scalar.substr(0, hash)));

    // Without a '#', hash is npos and adding 1 wraps to 0, so the whole text is the pattern.
    const std::string pattern = reference.scalar.substr(hash + 1);
    List<Sprite> found;
    for (const Piece& piece : sheet.pieces) {
        if (MatchesPattern(pattern, piece.name)) found.push_back(&piece);
    }
    if (found.empty()) reference.Fail(Concat(sheet.name.File("Art", ".svg"), " has no piece '", pattern, "'"));
    std::ranges::sort(found, [](Sprite a, Sprite b) { return NaturalLess(a->name, b->name); });
    return found;
}

List<Sprite> Sprite::Match(const Data& reference, const FieldContext& context) {
    return Find(reference, context.CurrentSheet(reference));
}

const Piece& Sprite::operator*() const {
    if (!piece) throw std::logic_error("used an empty Sprite");
    return *piece;
}
