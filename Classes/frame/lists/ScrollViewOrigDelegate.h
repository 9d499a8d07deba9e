#pragma once

class ScrollViewOrig;

// Told when a scroll view's content moves or zooms.
class ScrollViewOrigDelegate {
public:
    virtual ~ScrollViewOrigDelegate() = default;
    virtual void scrollViewDidScroll(ScrollViewOrig* view) = 0;
    virtual void scrollViewDidZoom(ScrollViewOrig* view) = 0;
};
