#pragma once

#include <string>

namespace engine {

class EditBox;

// What an edit box tells its delegate, on the main thread, in this order for one edit:
// editBoxEditingDidBegin, then editBoxTextChanged after each change of the text by typing, then,
// on Return, editBoxReturn followed by editBoxEditingDidEnd. Editing that ends another way
// (another box opens, the keyboard is closed, the box leaves the scene) calls only
// editBoxEditingDidEnd. `setText` calls nothing.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    virtual void editBoxReturn(EditBox* box) { (void)box; }
};

}  // namespace engine
