#pragma once

#include "Geometry.h"
#include "Svg.h"

namespace cook {

/// One copy made by `data-scatter` or `data-repeat`.
struct Copy {
    Matrix transform;
    const Element* child = nullptr;  ///< None means all the children.
    std::string fill;
    uint64_t seed = 0;  ///< Makes the scatters inside this copy differ from those in the next.
};

bool MakesCopies(const Element& group);
/// The copies in drawing order.
std::vector<Copy> CopiesOf(const Element& group, uint64_t seed);

}  // namespace cook
