#include "Geometry.h"

#include "GeometryOf.h"

#include <algorithm>

namespace stimulus {

Layout ComputeLayout(std::int32_t clientWidth, std::int32_t clientHeight) {
    return GeometryOf<Extended>::ComputeLayout(clientWidth, clientHeight);
}

Figure RightFigure(const Layout& layout) {
    return GeometryOf<Extended>::RightFigure(layout);
}

Figure LeftFigure(const Layout& layout, std::int32_t radiusOffset) {
    return GeometryOf<Extended>::LeftFigure(layout, radiusOffset);
}

std::int32_t LowestRadiusOffset(const Layout& layout) {
    return 1 - layout.BaseRadius;
}

std::int32_t StartingRadiusOffset(const Layout& layout, std::int32_t radiusOffset) {
    return std::max(radiusOffset, LowestRadiusOffset(layout));
}

} // namespace stimulus
