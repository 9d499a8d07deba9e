#pragma once

#include <string_view>

// An element handler of the animation loader. The loader keeps a stack of them, one entry per open
// element; every document class is one. A handler owns the children it makes; the stack owns
// nothing.
class XMLInteract {
public:
    virtual ~XMLInteract() = default;

    // Once per attribute of the element that made this handler, in document order.
    virtual void initAttr(std::string_view name, std::string_view value) = 0;
    // A child element starts: its handler, or null when this handler does not take it (the child
    // and everything inside it are then skipped).
    virtual XMLInteract* startParse(std::string_view element) = 0;
    // An element ends while this handler is on top: its own end, or that of a child it handles
    // itself.
    virtual void endParse(std::string_view element) = 0;
};
