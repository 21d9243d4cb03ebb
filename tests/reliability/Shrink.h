#pragma once
// Delta debugging: cuts a failing sequence down until leaving out any one
// of its elements makes it pass, then keeps its shortest failing tail.
#include <functional>
#include <vector>

template <class T>
std::vector<T> ShortestFailing(std::vector<T> items,
                               const std::function<bool(const std::vector<T>&)>& fails,
                               int attempts) {
    std::size_t parts = 2;
    while (items.size() >= 2 && attempts > 0) {
        const std::size_t chunk = (items.size() + parts - 1) / parts;
        bool cut = false;
        for (std::size_t start = 0; start < items.size() && attempts > 0; start += chunk) {
            std::vector<T> rest(items.begin(), items.begin() + start);
            rest.insert(rest.end(), items.begin() + std::min(items.size(), start + chunk),
                        items.end());
            --attempts;
            if (fails(rest)) {
                items = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                cut = true;
                break;
            }
        }
        if (!cut) {
            if (parts >= items.size())
                break;
            parts = std::min(items.size(), parts * 2);
        }
    }
    // What is left often needs only its last few events.
    for (std::size_t keep = 1; keep < items.size() && attempts > 0; ++keep, --attempts) {
        const std::vector<T> tail(items.end() - keep, items.end());
        if (fails(tail))
            return tail;
    }
    return items;
}
