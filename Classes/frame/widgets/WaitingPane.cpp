/*
 * Builds the waiting screen as a tree: back frame, panel on it, then the ring and the text on the
 * panel. Missing art only cuts the tree short, since init still succeeds. Entering and leaving the
 * scene registers the pane with NetworkUpdater and removes it again.
 */
#include "frame/widgets/WaitingPane.h"

#include "data/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Utils.h"
#include "net/NetworkUpdater.h"

namespace {
const engine::Rect PANEL_CAPS(13.f, 0.f, 23.f, 175.f);
const engine::Size PANEL_SIZE(425.f, 170.f);
const char* const TEXT_KEY = "connecting_server";
}  // namespace

WaitingPane* WaitingPane::create() {
    return engine::createWithInit<WaitingPane>();
}

bool WaitingPane::init() {
    if (!Layer::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    m_backFrame = resources->getNewBackFrame(this, true, true, true, true);
    if (!m_backFrame) return true;  // the pane still covers the screen without its art
    m_backFrame->setScale(BACK_FRAME_SCALE);
    addChild(m_backFrame);
    LayoutUtil::layoutParentCenter(m_backFrame);

    engine::Scale9Sprite* panel = Utils::createScale9("center_bg.png", PANEL_CAPS);
    // The ring and the text hang on the panel, so without it their getters, like getPanel, return
    // null.
    if (!panel) return true;
    m_panel = panel;
    panel->setContentSize(PANEL_SIZE);
    m_backFrame->addChild(panel);
    LayoutUtil::layoutParentCenter(panel, 5.f, 0.f);

    // The spinner and the hub are children of the ring: they share its scale and are left out if
    // it is missing. The text does not depend on it.
    if (engine::Sprite* ring = resources->createSprite(this, "Images/ui/ui_loading_out.png")) {
        ring->setScale(RING_SCALE);
        panel->addChild(ring);
        LayoutUtil::layoutParentTop(ring, 0.f, -20.f);
        m_spinner = resources->createSprite(this, "Images/ui/ui_loading.png");
        if (m_spinner) {
            ring->addChild(m_spinner);
            LayoutUtil::layoutParentCenter(m_spinner, 2.f, 1.f);
            // Each step turns -90 degrees in 0.5 s, so a full turn takes 2 s.
            m_spinner->runAction(engine::RepeatForever::create(
                engine::RotateBy::create(SPIN_STEP_SECONDS, SPIN_STEP_DEGREES)));
        }
        if (engine::Sprite* hub = resources->createSprite(this, "Images/ui/ui_loading_center.png")) {
            // Attached to the ring, not to the spinner, so the hub does not turn.
            ring->addChild(hub);
            LayoutUtil::layoutParentCenter(hub, 2.f, 1.f);
        }
    }

    m_textLabel = engine::LabelBMFont::create(LocalizedText::get(TEXT_KEY), FontConstant::BMFONT_VURUVA_2014);
    if (m_textLabel) {
        m_textLabel->setScale(TEXT_SCALE);
        panel->addChild(m_textLabel);
        LayoutUtil::layoutParentBottom(m_textLabel, 0.f, 20.f);
    }
    return true;
}

void WaitingPane::onEnter() {
    Layer::onEnter();
    NetworkUpdater::getInstance()->setWaitingPane(this);
}

void WaitingPane::onExit() {
    Layer::onExit();
    NetworkUpdater* network = NetworkUpdater::getInstance();
    // Another pane may have registered itself before this one leaves; clearing only its own entry
    // keeps that newer registration.
    if (network->getWaitingPane() == this) network->setWaitingPane(nullptr);
}
