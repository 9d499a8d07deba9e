#pragma once

#include <optional>
#include <vector>

namespace respack {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PackedPage {
    int width = 0;
    int height = 0;
    std::vector<PackRect> rects;  // in the order of the sizes given
};

// Shelf packer: places rectangles on one power-of-two page, the smallest that holds them, with
// `padding` pixels between rectangles and along the page's edges.
class AtlasPacker {
public:
    static constexpr int PADDING = 2;
    static constexpr int MIN_PAGE = 16;
    static constexpr int MAX_PAGE = 2048;

    explicit AtlasPacker(int padding = PADDING, int maxPage = MAX_PAGE);

    // Nothing when the rectangles do not fit on a page of maxPage x maxPage.
    std::optional<PackedPage> pack(const std::vector<PackSize>& sizes) const;

private:
    bool packInto(const std::vector<PackSize>& sizes, const std::vector<std::size_t>& order,
                  PackedPage& page) const;

    int m_padding;
    int m_maxPage;
};

}  // namespace respack
