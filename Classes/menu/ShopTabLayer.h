#pragma once

#include "engine/base/Types.h"
#include "engine/ui/TableView.h"
#include "frame/EmptyLayer.h"

namespace engine {
class LabelBMFont;
class LayerColor;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class BackgroundLayer;

// The frame every tab of the store page shares: a background picture with the title bar, the
// content panel and, on the tabs that sell from a list (Item, Extra, Bank), a vertical list of
// eight rows filled from the bottom up (row 0 lowest, the list opening at its top) with a scroll
// bar beside it. The tab is the list's data source and delegate: a tap anywhere on a row starts
// that row's purchase.
//
// The list sees touches before the layer routers do, so it is turned off while a dialog or an
// offer is over it, and on again once that is gone.
class ShopTabLayer : public EmptyLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int ROW_COUNT = 8;
    static constexpr float WIDTH = 800.f;
    static constexpr float LINE_WIDTH = 595.f;
    static constexpr float LINE_HEIGHT = 9.f;
    static constexpr float THUMB_TOP = 270.f;
    static constexpr float THUMB_BOTTOM = 10.f;
    static constexpr float LIST_ON_DELAY = 0.1f;
    static constexpr int OFFER_Z = 100;
    static constexpr uint8_t OFFER_COVER_OPACITY = 75;
    static constexpr int LINE_TAG = 1;
    static constexpr int PRICE_BOX_TAG = 2;
    static const engine::Color3B VALUE_COLOUR;

    enum class Shape { FOUR_THREE, SIXTEEN_NINE, OTHER };
    // 4:3 and 16:9 are ratios within 0.1 of those.
    static Shape screenShape();
    // The page's height below the top bar: the scaled design height on screens that scale their
    // height, else 614, less 88.
    static float pageHeight();
    // The thumb's y for a list of view height v and content height c scrolled to offset y: 270 at
    // the top, 10 at the bottom.
    static float thumbY(float viewHeight, float contentHeight, float offsetY);

    // The list's touch, off and on at once; on again after 0.1 s.
    void disableListTouch();
    void enableListTouchNow();
    void enableListTouchLater();
    bool isListTouchEnabled() const;

    engine::Sprite* getTabBackground() const { return m_background; }
    engine::Scale9Sprite* getTitleBar() const { return m_titleBar; }
    engine::LabelBMFont* getTitleLabel() const { return m_title; }
    engine::Scale9Sprite* getContentPanel() const { return m_contentPanel; }
    engine::TableView* getList() const { return m_list; }
    engine::Scale9Sprite* getScrollTrack() const { return m_track; }
    engine::Scale9Sprite* getThumb() const { return m_thumb; }
    // The separator line of row r while it is shown (everything else of the row hangs under it).
    engine::Node* getRowLine(int row) const;
    // The buy button of row r's price box while the row is shown and has one.
    engine::MenuItem* getRowBuyButton(int row) const;
    // The buy button of the row under that separator line, or null.
    static engine::MenuItem* buyButtonOf(engine::Node* line);
    // Whether an offer or a not-enough-money box of this tab is on its way in.
    bool isOfferOpening() const { return m_offerOpening; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

protected:
    // The frame with the title's key; rowHeight 0 makes a tab without a list. The content panel's
    // width is the list tabs' unless `panelWidth` says otherwise.
    bool initTab(const char* titleKey, float rowHeight, float panelWidth = 0.f);
    // The row's content, under its separator line.
    virtual void fillRow(engine::Node* line, int row) = 0;
    virtual void rowTouched(int row) = 0;

    // A price box of that width: the diamond icon, the price label placed left (labelX, 0) and
    // the buy button (only the press shows; the row's tap buys) with that tag.
    engine::Node* priceBox(float width, engine::LabelBMFont* price, float labelX, int tag);
    // A buy button of "btn_samll_bg_green.png" carrying "text_buy".
    engine::MenuItem* buyButton(engine::Ref* target, engine::SEL_MenuHandler handler);
    // Rebuilds the rows, keeping the scroll offset.
    void reloadRows();

    // Opens the popup over the hub (z 100, centred (0, dy)) with a transparent cover and pops it
    // in; when it is in, its cover darkens and the offer-opening flag clears.
    void popInOverHub(engine::LayerColor* popup, float dy);
    void setOfferOpening(bool opening) { m_offerOpening = opening; }
    BackgroundLayer* hub() const;

private:
    void moveThumb();
    void listOnLater(float);

    engine::Sprite* m_background = nullptr;
    engine::Scale9Sprite* m_titleBar = nullptr;
    engine::LabelBMFont* m_title = nullptr;
    engine::Scale9Sprite* m_contentPanel = nullptr;
    engine::TableView* m_list = nullptr;
    engine::Scale9Sprite* m_track = nullptr;
    engine::Scale9Sprite* m_thumb = nullptr;
    float m_rowHeight = 0.f;
    bool m_offerOpening = false;
};
