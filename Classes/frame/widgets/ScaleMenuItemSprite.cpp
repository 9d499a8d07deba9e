#include "frame/widgets/ScaleMenuItemSprite.h"

#include "engine/base/Create.h"

ScaleMenuItemSprite* ScaleMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                                 engine::Ref* target, engine::SEL_MenuHandler handler) {
    return engine::createWith<ScaleMenuItemSprite>([&](ScaleMenuItemSprite& item) {
        return item.initWithImages(normal, selected, nullptr, target, handler);
    });
}
