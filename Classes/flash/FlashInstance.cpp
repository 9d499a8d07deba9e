/*
 * Drives the main sequence and refreshes its nodes after each move: the update methods first
 * change the position in the sequence, then apply walks the tree with a fresh alpha of 1.
 */
#include "flash/FlashInstance.h"

#include "flash/Flash.h"

FlashInstance::FlashInstance(Flash* flash, std::unique_ptr<Sequence> main)
    : m_frameRate(static_cast<float>(flash->getFramerate())),
      m_main(std::move(main)),
      m_root(engine::Node::create()),
      m_context(std::make_unique<FlashContext>()),
      m_flash(flash) {
    m_flash->referInstance();
    m_root->setContentSize(engine::Size(flash->getWidth(), flash->getHeight()));
    m_main->getNode()->setPosition(0.f, flash->getHeight());
    m_root->addChild(m_main->getNode());
}

FlashInstance::~FlashInstance() {
    // The tree goes before the count drops, so the document counts this instance until its
    // sequence is gone.
    m_main.reset();
    m_context.reset();
    m_root.reset();
    m_flash->releaseInstance();
}

void FlashInstance::update(float seconds) {
    m_main->update(seconds * m_frameRate);
    apply();
}

void FlashInstance::updateToFrame(float frame) {
    m_main->updateTo(frame);
    apply();
}

void FlashInstance::updateToPercent(float percent) {
    m_main->updateTo(static_cast<float>(m_main->getFrameCount()) * percent);
    apply();
}

void FlashInstance::updateTo(float seconds) {
    // The time becomes a share of the loop, then a frame: 48 frames at 24 per second last 2 s, so
    // 0.5 s gives frame 12.
    m_main->updateTo(seconds / getDuration() * static_cast<float>(m_main->getFrameCount()));
    apply();
}

void FlashInstance::apply() {
    m_context->reset();
    m_main->apply(m_context.get());
}

float FlashInstance::getDuration() const {
    return static_cast<float>(m_main->getFrameCount()) / m_frameRate;
}
