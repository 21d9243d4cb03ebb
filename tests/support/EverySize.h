#pragma once
// Every client width from 1 to 7680 at heights 1 and 4320, and every height
// from 1 to 4320 at widths 1289 and 7680: 24000 sizes, the smallest, the
// largest and one ordinary width, where any rounding of the layout shows.
#include <QSize>

#include <vector>

inline std::vector<QSize> EverySize() {
    std::vector<QSize> sizes;
    for (const int height : {1, 4320}) {
        for (int width = 1; width <= 7680; ++width)
            sizes.emplace_back(width, height);
    }
    for (const int width : {1289, 7680}) {
        for (int height = 1; height <= 4320; ++height)
            sizes.emplace_back(width, height);
    }
    return sizes;
}
