#include "engine/nodes/Node.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {
unsigned long s_globalOrderOfArrival = 1;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

// Children are retained and walked through a retained snapshot, so a callback may change the tree.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}
}  // namespace

Node* Node::create() { return createWithInit<Node>(); }

Node::Node() = default;

Node::~Node() {
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

bool Node::init() { return true; }

// --- tree ------------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : INVALID_TAG); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : INVALID_TAG); }

void Node::addChild(Node* child, int zOrder, int tag) {
    assert(child && "addChild of null");
    assert(!child->m_parent && "the child already has a parent");
    if (!child || child->m_parent) return;
    insertChild(child, zOrder);
    child->m_tag = tag;
    child->m_parent = this;
    child->markTransformDirty();
    if (m_running) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder) {
    m_reorderChildDirty = true;
    child->retain();
    child->m_zOrder = zOrder;
    child->m_orderOfArrival = s_globalOrderOfArrival++;
    m_children.push_back(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    RefPtr<Node> keep(child);
    if (m_running) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have changed the children; find the child again.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_parent = nullptr;
    child->markTransformDirty();
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    const auto children = snapshot(m_children);
    for (const auto& child : children) {
        if (child->m_parent != this) continue;
        if (m_running) child->onExit();
        if (cleanup) child->cleanup();
    }
    std::vector<Node*> removed;
    removed.swap(m_children);
    for (Node* child : removed) {
        child->m_parent = nullptr;
        child->markTransformDirty();
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    m_reorderChildDirty = true;
    child->m_orderOfArrival = s_globalOrderOfArrival++;
    child->m_zOrder = zOrder;
}

void Node::setZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_zOrder = z;
}

void Node::sortAllChildren() {
    if (!m_reorderChildDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_reorderChildDirty = false;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

// --- geometry --------------------------------------------------------------------------------------

void Node::markTransformDirty() {
    m_transformDirty = true;
    onTransformChanged();
}

void Node::setPosition(const Vec2& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    m_scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    m_scaleY = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

// --- transforms ------------------------------------------------------------------------------------

const AffineTransform& Node::nodeToParentTransform() const {
    if (m_transformDirty) {
        const Vec2 anchor = getAnchorPointInPoints();
        Vec2 translation = m_position;
        if (m_ignoreAnchorPointForPosition) translation += anchor;
        m_transform = AffineTransform::translation(translation.x, translation.y)
                          .concat(AffineTransform::rotationClockwise(m_rotation))
                          .concat(AffineTransform::scale(m_scaleX, m_scaleY))
                          .concat(AffineTransform::translation(-anchor.x, -anchor.y));
        m_transformDirty = false;
    }
    return m_transform;
}

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().inverse(); }

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0.f, 0.f, m_contentSize.width, m_contentSize.height));
}

// --- lifecycle -------------------------------------------------------------------------------------

void Node::onEnter() {
    m_running = true;
    resumeSchedulerAndActions();
    for (const auto& child : snapshot(m_children))
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

void Node::onExit() {
    for (const auto& child : snapshot(m_children))
        if (child->m_parent == this && child->m_running) child->onExit();
    pauseSchedulerAndActions();
    m_running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (const auto& child : snapshot(m_children)) child->cleanup();
}

// --- drawing ---------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!m_visible) return;
    const AffineTransform world = parentTransform.concat(nodeToParentTransform());
    sortAllChildren();
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// --- actions ---------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) { return actionManager()->getActionByTag(tag, this); }

unsigned int Node::numberOfRunningActions() const {
    return actionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- scheduling ------------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) { scheduler()->scheduleUpdate(this, priority, !m_running); }

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    scheduler()->schedule(selector, this, interval, repeat, delay, !m_running);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, REPEAT_FOREVER, 0.f);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }

void Node::unschedule(SEL_SCHEDULE selector) { scheduler()->unschedule(selector, this); }

void Node::unscheduleAllSelectors() { scheduler()->unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

std::string Node::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof text, "<Node | tag = %d>", m_tag);
    return text;
}

}  // namespace engine
