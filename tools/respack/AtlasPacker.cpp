/*
 * Places rectangles on a single page in shelves, filled from left to right and stacked downwards.
 * pack sorts the sizes once, then lets packInto try each candidate page from the smallest up and
 * returns the first that holds them all, or nothing if none does.
 */
#include "tools/respack/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace respack {

AtlasPacker::AtlasPacker(int padding, int maxPage) : m_padding(padding), m_maxPage(maxPage) {}

bool AtlasPacker::packInto(const std::vector<PackSize>& sizes, const std::vector<std::size_t>& order,
                           PackedPage& page) const {
    // Rectangles are stored by their index in `sizes`, not in placing order, so results line up
    // with the input.
    page.rects.assign(sizes.size(), PackRect{});
    int x = m_padding;
    int y = m_padding;
    int shelfHeight = 0;
    for (std::size_t index : order) {
        const PackSize& size = sizes[index];
        // Starts a new shelf when the current one is full. With padding 2, page width 64 and two
        // 30 by 20 pieces, the first sits at x 2; the second would need 34 + 30 + 2 = 66, so it
        // goes to x 2, y 24.
        if (x + size.width + m_padding > page.width) {
            y += shelfHeight + m_padding;
            x = m_padding;
            shelfHeight = 0;
        }
        // Tested again after the wrap: a piece too wide for an empty shelf, or a shelf below the
        // page's end, rules the page out.
        if (x + size.width + m_padding > page.width || y + size.height + m_padding > page.height)
            return false;
        page.rects[index] = PackRect{x, y, size.width, size.height};
        x += size.width + m_padding;
        shelfHeight = std::max(shelfHeight, size.height);
    }
    return true;
}

std::optional<PackedPage> AtlasPacker::pack(const std::vector<PackSize>& sizes) const {
    // Tallest first keeps the shelves tight; ties keep the catalogue order.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&sizes](std::size_t a, std::size_t b) {
        return sizes[a].height != sizes[b].height ? sizes[a].height > sizes[b].height
                                                  : sizes[a].width > sizes[b].width;
    });

    // Candidate pages from the smallest area up: square, then twice as wide.
    std::vector<PackedPage> candidates;
    // A side s gives s by s, then 2s by s, and the next round 2s by 2s, so the area doubles at
    // each step. The wide page is left out where it would exceed m_maxPage.
    for (int side = MIN_PAGE; side <= m_maxPage; side *= 2) {
        candidates.push_back(PackedPage{side, side, {}});
        if (side * 2 <= m_maxPage) candidates.push_back(PackedPage{side * 2, side, {}});
    }
    for (PackedPage& page : candidates) {
        if (packInto(sizes, order, page)) return page;
    }
    return std::nullopt;
}

}  // namespace respack
