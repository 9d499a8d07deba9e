#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One attribute of an element: name and value, both valid only during the callback.
using SAXAttribute = std::pair<std::string_view, std::string_view>;

// Receives the events of a SAXParser walk, in document order.
class SAXDelegator {
public:
    virtual ~SAXDelegator() = default;

    // The attributes in the order the document gives them.
    virtual void startElement(std::string_view name, const std::vector<SAXAttribute>& attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    // Character data inside an element (entities resolved, CDATA included).
    virtual void textHandler(std::string_view text) = 0;
};

}  // namespace engine
