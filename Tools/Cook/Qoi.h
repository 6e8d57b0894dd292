#pragma once

#include <string>

#include "Image.h"

namespace cook {

/// The bytes of a QOI file; alpha stays premultiplied.
std::string EncodeQoi(const Image& image);

}  // namespace cook
