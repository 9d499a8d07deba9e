#include "menu/GiftSuperLayer.h"

#include "battle/GameBuyLayer.h"
#include "battle/GameTrialLayer.h"
#include "engine/base/Create.h"
#include "data/IAPData.h"
#include "engine/base/Log.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/MenuText.h"
#include "net/IAPManager.h"

GiftSuperLayer* GiftSuperLayer::create() {
    return engine::createWithInit<GiftSuperLayer>();
}

GiftSuperLayer::~GiftSuperLayer() {
    if (IAPManager::m_pSender == this) IAPManager::m_pSender = nullptr;
}

int GiftSuperLayer::productRow(int type) {
    return type % 2 == 0 ? (4 - type) / 2 : (13 - type) / 2;
}

void GiftSuperLayer::setCurType(int type, engine::Ref* requester, int kind, engine::Ref* argument) {
    m_type = type >= 0 && type < TYPE_COUNT ? type : TYPE_DEFAULT;
    m_requester = requester;
    m_kind = kind;
    m_argument = argument;
    build();
}

void GiftSuperLayer::build() {
    if (m_buyButton) return;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "attribute_bg.png");
    engine::LabelBMFont* title = engine::LabelBMFont::create(
        MenuText::get(m_type % 2 == 0 ? "text_super_cash" : "text_super_gold"), FontConstant::BMFONT_VURUVA_2014);
    engine::LabelBMFont* product =
        engine::LabelBMFont::create(IAPData::ITEM_IDS[productRow(m_type)], FontConstant::BMFONT_VURUVA_2014);
    engine::Sprite* buyImage = resources->createSprite(this, "btn_accept_bg.png");
    engine::LabelBMFont* buyLabel =
        engine::LabelBMFont::create(MenuText::get("text_buy"), FontConstant::BMFONT_VURUVA_2014);
    engine::Sprite* closeImage = resources->createSprite(this, "icon_close.png");
    if (!background || !title || !product || !buyImage || !buyLabel || !closeImage) return;
    m_buyButton =
        ScaleMenuItemSprite::create(buyImage, buyImage, this, menu_selector(GiftSuperLayer::buyCallback));
    m_closeButton =
        ScaleMenuItemSprite::create(closeImage, closeImage, this, menu_selector(GiftSuperLayer::closeCallback));
    if (!m_buyButton || !m_closeButton) return;
    addChild(background);
    LayoutUtil::layoutParentCenter(background);
    background->addChild(title);
    LayoutUtil::layoutParentTop(title, 0.f, -30.f);
    background->addChild(product);
    LayoutUtil::layoutParentCenter(product, 0.f, 10.f);
    background->addChild(m_buyButton);
    LayoutUtil::layoutParentBottom(m_buyButton, 0.f, 15.f);
    buyLabel->setScale(0.8f);
    m_buyButton->addChild(buyLabel);
    LayoutUtil::layoutParentCenter(buyLabel);
    background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 10.f, 10.f);
    registerMenuItem(m_closeButton);
    registerMenuItem(m_buyButton);
}

void GiftSuperLayer::buyCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    IAPManager::m_pSender = this;
    IAPManager::getInstance()->purchaseItem(IAPData::ITEM_IDS[productRow(m_type)]);
}

void GiftSuperLayer::closeCallback(engine::Ref* sender) {
    if (sender) SoundPlayer::play(SND_CLICK, 1, 0);
    if (IAPManager::m_pSender == this) IAPManager::m_pSender = nullptr;
    removeFromParent();
}

bool GiftSuperLayer::onKeyBackClicked() {
    closeCallback(nullptr);
    return true;
}

void GiftSuperLayer::buyFromParentDirectory() {
    if (m_kind == GIFT_REQ_GAME_BUY) {
        auto* buy = dynamic_cast<GameBuyLayer*>(m_requester);
        if (buy && m_argument) buy->onBuy(m_argument.get());
    } else if (m_kind == GIFT_REQ_GAME_TRIAL) {
        if (auto* trial = dynamic_cast<GameTrialLayer*>(m_requester)) trial->checkCallback(m_argument.get());
    } else {
        engine::log("GiftSuperLayer", "requester kind %d is not resumed here", m_kind);
    }
    removeFromParent();
}
