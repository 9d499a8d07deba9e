// The hit, head-shot and fatal effects of a zombie view.
#include <cstdio>
#include <vector>

#include "battle/view/ZombieView.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/ResourceManager.h"
#include "frame/widgets/AlphaNode.h"
#include "frame/widgets/OnetimeAnimatedSprite.h"

namespace {

constexpr int BLOOD_FRAMES = 7;
constexpr float BLOOD_INTERVAL = 0.06f;
constexpr uint8_t BANNER_OPACITY = 70;

// The end of an effect: it leaves its view. It refers to nothing but the node it runs on, so it
// is safe whatever became of the view meanwhile.
engine::CallFuncN* leaveParent() {
    return engine::CallFuncN::create([](engine::Node* node) {
        if (node) node->removeFromParentAndCleanup(true);
    });
}

}  // namespace

void ZombieView::detachChild(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// Tries blood_8_0001.png to blood_8_0007.png and skips frames that cannot be made, so a partial
// set still plays and an empty one shows nothing.
void ZombieView::playHitBlood(const engine::Vec2& screenPoint) {
    std::vector<engine::SpriteFrame*> frames;
    char name[32];
    for (int i = 1; i <= BLOOD_FRAMES; ++i) {
        std::snprintf(name, sizeof name, "blood_8_%04d.png", i);
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(name))
            frames.push_back(frame);
    }
    if (frames.empty()) return;
    OnetimeAnimatedSprite* blood = OnetimeAnimatedSprite::createFromFrames(frames);
    if (!blood) return;
    blood->setPosition(convertToNodeSpace(screenPoint));
    blood->setScale(2.f);
    // Order 4 puts the blood above the sparks and banners, which use 3. As a child of the view it
    // moves and scales with the zombie.
    addChild(blood, 4);
    // Seven frames at 0.06 s last about 0.42 s.
    blood->animate(BLOOD_INTERVAL, 1, nullptr, false);
}

void ZombieView::playHeadShot(const engine::Vec2& screenPoint) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* headshot = resources->createSprite("game_headshot.png");
    engine::Sprite* cash = resources->createSprite("cash_01.png");
    engine::LabelBMFont* label = engine::LabelBMFont::create("+20", FontConstant::BMFONT_VURUVA_2014);
    // Nothing has been added to the view yet, so a missing part drops the whole banner.
    if (!headshot || !cash || !label) return;
    AlphaNode* group = AlphaNode::create();
    if (!group) return;
    headshot->setScale(1.6f);
    // With a headshot 100 wide, a label of 30 and a cash picture of 50, this is 100 + 30 + 30 + 5
    // = 165: the cash then covers 103 to 133 and the right-aligned label 135 to 165.
    const float width = headshot->getContentSize().width + label->getContentSize().width +
                        cash->getContentSize().width * 0.6f + 5.f;
    const float height = headshot->getContentSize().height * headshot->getScaleY();
    group->setContentSize(engine::Size(width, height));
    headshot->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    headshot->setPosition(-30.f, height / 2.f + 3.f);
    label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    label->setPosition(width, height / 2.f + 3.f);
    cash->setScale(0.6f);
    cash->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    cash->setPosition(headshot->getContentSize().width + 3.f, height / 2.f + 3.f);
    group->addChild(headshot);
    group->addChild(label);
    group->addChild(cash);
    // The group's position must mean its anchor, here its middle, for the banner to centre on the
    // hit point.
    group->ignoreAnchorPointForPosition(false);
    group->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    group->setPosition(convertToNodeSpace(screenPoint));
    group->setScale(0.1f);
    group->setOpacity(BANNER_OPACITY);
    addChild(group, 3);
    // Undoes the view's own scale so that the banner grows to the same screen size at any depth:
    // at depth 60 the view's scale is about 0.257 and the banner's becomes about 3.89. The check
    // avoids dividing by 0.
    const float grown = getScaleX() > 0.f ? 1.f / getScaleX() : 1.f;
    // The spawn ends with its longest part, the fades of 0.1 + 0.2 + 0.2 = 0.5 s, and only then
    // does the banner leave the view. The rise of 50 is in the view's units, so it looks shorter
    // on a distant zombie.
    group->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::MoveBy::create(0.2f, engine::Vec2(0.f, 50.f)), engine::ScaleTo::create(0.15f, grown),
              engine::Sequence::create({engine::FadeIn::create(0.1f), engine::DelayTime::create(0.2f),
                                        engine::FadeOut::create(0.2f)})}),
         leaveParent()}));
}

// A fatal head shot plays this and the head-shot banner from the same point; this one rises 90
// instead of 50, which draws them apart.
void ZombieView::playFatal(const engine::Vec2& screenPoint) {
    engine::Sprite* fatal = ResourceManager::getInstance()->createSprite("game_fatal.png");
    if (!fatal) return;
    fatal->setPosition(convertToNodeSpace(screenPoint));
    fatal->setScale(0.1f);
    fatal->setOpacity(BANNER_OPACITY);
    addChild(fatal, 3);
    // As for the head shot, but it ends at 1.2 times the picture's size.
    const float grown = getScaleX() > 0.f ? 1.2f / getScaleX() : 1.2f;
    // The fades take 0.1 + 0.3 + 0.2 = 0.6 s, which sets the banner's life.
    fatal->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::MoveBy::create(0.3f, engine::Vec2(0.f, 90.f)), engine::ScaleTo::create(0.15f, grown),
              engine::Sequence::create({engine::FadeIn::create(0.1f), engine::DelayTime::create(0.3f),
                                        engine::FadeOut::create(0.2f)})}),
         leaveParent()}));
}
