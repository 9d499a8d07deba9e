#pragma once

namespace engine {
class Node;
}

// Places a node by matching anchor fractions: the node's point at (ax, ay) of its bounding box
// goes onto the target's point at (tx, ty), plus an offset. The target is the node's parent (its
// unscaled content size, in its own space) or a sibling (its bounding box, in the common parent's
// space). Bounding boxes include scale and rotation, so scaled nodes are placed by their visible
// size.
class LayoutUtil {
public:
    static void layout(engine::Node* node, float ax, float ay, engine::Node* target, float tx, float ty,
                       bool targetIsParent, float dx = 0.f, float dy = 0.f);

    static void layoutParentLeftBottom(engine::Node* node, float dx = 0.f, float dy = 0.f);
    static void layoutParentRightBottom(engine::Node* node, float dx = 0.f, float dy = 0.f);
    static void layoutParentLeftTop(engine::Node* node, float dx = 0.f, float dy = 0.f);
    static void layoutParentRightTop(engine::Node* node, float dx = 0.f, float dy = 0.f);
    static void layoutParentCenter(engine::Node* node, float dx = 0.f, float dy = 0.f);
    static void layoutParentBottom(engine::Node* node, float dx = 0.f, float dy = 0.f);
    static void layoutParentTop(engine::Node* node, float dx = 0.f, float dy = 0.f);
    static void layoutParentLeft(engine::Node* node, float dx = 0.f, float dy = 0.f);
    static void layoutParentRight(engine::Node* node, float dx = 0.f, float dy = 0.f);

    // To the sibling's right with bottoms aligned, and so on.
    static void layoutRightBottom(engine::Node* node, engine::Node* sibling, float dx = 0.f, float dy = 0.f);
    static void layoutLeftBottom(engine::Node* node, engine::Node* sibling, float dx = 0.f, float dy = 0.f);
    static void layoutRightTop(engine::Node* node, engine::Node* sibling, float dx = 0.f, float dy = 0.f);
    static void layoutLeftTop(engine::Node* node, engine::Node* sibling, float dx = 0.f, float dy = 0.f);
    static void layoutCenter(engine::Node* node, engine::Node* sibling, float dx = 0.f, float dy = 0.f);
    static void layoutBottom(engine::Node* node, engine::Node* sibling, float dx = 0.f, float dy = 0.f);
    static void layoutTop(engine::Node* node, engine::Node* sibling, float dx = 0.f, float dy = 0.f);
    static void layoutRight(engine::Node* node, engine::Node* sibling, float dx = 0.f, float dy = 0.f);
    static void layoutLeft(engine::Node* node, engine::Node* sibling, float dx = 0.f, float dy = 0.f);

    // On frames at least 3:2 wide, sets the node's scales to the screen's fit scales.
    static void fitScreen(engine::Node* node);
    // On such frames and only when `multiply` is set, multiplies the node's scales by them.
    static void fitScreen(engine::Node* node, bool multiply);
};
