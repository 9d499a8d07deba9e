/*
 * Builds the accept step, then fits the layer to the screen again once its children exist.
 */
#include "menu/guide/Guide11Accept.h"

#include "frame/LayoutUtil.h"
#include "menu/BackgroundLayer.h"

void Guide11Accept::initGuide() {
    buildStep(GT_ACCEPT);
    LayoutUtil::fitScreen(this);
}
