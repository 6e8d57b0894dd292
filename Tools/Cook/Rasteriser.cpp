/*
 * Drawing goes through cairo and librsvg straight into the memory of an Image, so there is no
 * copying back afterwards. Markup fragments are wrapped in an svg element, parsed and rendered or
 * measured, while stretched drawing and PNG writing use cairo alone. The smart pointers release
 * each library object, and library errors become exceptions once the object that reported them is
 * owned.
 */
#include "Rasteriser.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "Markup.h"

namespace cook {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The surface borrows the image's texels, so the image must outlive it and keep its storage. The
// const_cast lets a source image pass through here too; only the targets are drawn on.
Surface SurfaceOf(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Texel*>(image.values.data()));
    const int width = image.area.Width();
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, image.area.Height(),
                                                width * int(sizeof(Texel))),
            cairo_surface_destroy};
}

Context ContextOf(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

// Takes over the error, so the message is copied before it is freed.
void Check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Handle Load(const std::string& markup) {
    const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\">" + markup + "</svg>";
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    Check(error);
    return handle;
}

}  // namespace

void DrawMarkup(Image& image, const Raster& raster, const std::string& markup) {
    // The rightmost matrix acts first: picture units become texels, then the area's corner moves
    // to 0, 0. With area.left at -3, texel -3 lands in column 0.
    const Matrix toImage = Matrix::Move({double(-image.area.left), double(-image.area.top)}) * raster.toTexels;
    const Handle handle = Load("<g" + TransformAttribute(toImage) + ">" + markup + "</g>");
    const RsvgRectangle viewport{0, 0, double(image.area.Width()), double(image.area.Height())};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), ContextOf(SurfaceOf(image)).get(), &viewport, &error);
    Check(error);
}

Box MeasureMarkup(const std::string& markup) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // The group needs an id because librsvg measures a layer by its name.
    rsvg_handle_get_geometry_for_layer(Load("<g id=\"it\">" + markup + "</g>").get(), "#it", &viewport, &ink, nullptr,
                                       &error);
    Check(error);
    return {ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
}

void DrawStretched(Image& target, const Box& place, const Image& source, const Rect& part) {
    // The context holds its own reference to the surface, which therefore survives the temporary
    // pointer.
    const Context context = ContextOf(SurfaceOf(target));
    cairo_t* cairo = context.get();
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    // The rectangle must come before the translation and scaling, as cairo fixes a path in the
    // coordinates current when it is added. The later transform then applies to the source alone.
    cairo_rectangle(cairo, place.left, place.top, place.Width(), place.Height());
    cairo_translate(cairo, place.left, place.top);
    cairo_scale(cairo, place.Width() / part.Width(), place.Height() / part.Height());
    cairo_set_source_surface(cairo, SurfaceOf(source).get(), -part.left, -part.top);
    cairo_fill(cairo);
}

void WritePng(const Image& image, const fs::path& path) {
    if (cairo_surface_write_to_png(SurfaceOf(image).get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace cook
