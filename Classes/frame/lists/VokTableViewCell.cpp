/*
 * Passes touches on a cell to the button container it currently holds, and reports whether a
 * button there is pressed. The container is looked up on each call, because rows move between
 * cells as the list recycles them. A cell without one ignores touches and counts as not selected.
 */
#include "frame/lists/VokTableViewCell.h"

#include "engine/base/Create.h"

VokTableViewCell* VokTableViewCell::create() {
    return engine::createWithInit<VokTableViewCell>();
}

CellButtonContainer* VokTableViewCell::getButtonsContainer() const {
    return getChildren().empty() ? nullptr : dynamic_cast<CellButtonContainer*>(getChildren().front());
}

void VokTableViewCell::tableCellTouchBegan(engine::Touch* touch) {
    if (CellButtonContainer* container = getButtonsContainer()) container->tableCellTouchBegan(touch);
}

void VokTableViewCell::tableCellTouchEnded(engine::Touch* touch) {
    if (CellButtonContainer* container = getButtonsContainer()) container->tableCellTouchEnded(touch);
}

void VokTableViewCell::tableCellTouchCancelled(engine::Touch* touch) {
    if (CellButtonContainer* container = getButtonsContainer()) container->tableCellTouchCancelled(touch);
}

bool VokTableViewCell::isSelected() const {
    CellButtonContainer* container = getButtonsContainer();
    return container && container->isSelected();
}
