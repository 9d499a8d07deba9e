/*
 * Shows a loading screen with a zombie or a gun on it while the battle's resources are loaded one
 * per frame. The init method picks the subject first, because that choice decides the background
 * and fills the labels, and only then adds and places the nodes. After startLoading fills the
 * list, update walks it with m_cursor, loading each distinct name once and widening the bar. When
 * the list is used up, the layer hides itself, has the parent scene load the game and sends the
 * start signal. On exit the loose images in the list leave the texture cache.
 */
#include "battle/scene/GameLoadingLayer.h"

#include <algorithm>
#include <cstdio>

#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "battle/scene/GameScene.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/LocalizationManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/Utils.h"
#include "frame/widgets/AnimatedSprite.h"
#include "gun/UIGun.h"

namespace {
const char* TAG = "GameLoadingLayer";

const engine::Color3B CAPTION_COLOUR(0, 255, 225);
const engine::Color3B NAME_COLOUR(219, 0, 0);
const engine::Color3B DESCRIPTION_COLOUR(220, 218, 218);

// A key without a translation becomes an empty string, so the result can go straight into a label.
std::string text(const std::string& key) {
    const char* found = LocalizationManager::getInstance()->getLocalizedString(key);
    return found ? found : "";
}

// Fills the number into a key pattern: "gun_name_%02d" with 7 gives "gun_name_07". A longer result
// would be cut to the 47 characters the buffer holds.
std::string numbered(const char* pattern, int n) {
    char key[48];
    std::snprintf(key, sizeof key, pattern, n);
    return key;
}

// The ability texts of abilities 1-4.
std::string abilityText(const BaseZombie* zombie) {
    switch (zombie->getAbility()) {
        case ZA_GREEN:
            return text("loading_desc_green");
        case ZA_RED:
            return text("loading_desc_red");
        case ZA_YELLOW:
            return text("loading_desc_yellow");
        case ZA_PURPLE:
            return text("loading_desc_purple");
        default:
            return "";
    }
}

std::string movementText(const BaseZombie* zombie) {
    switch (zombie->getType()) {
        case ZT_ZIGZAG:
            return text("loading_desc_z");
        case ZT_JUMP:
            return text("loading_desc_jump");
        default:
            return "";
    }
}

// Finds ".plist" anywhere in the name; _loadResource cuts the name at that same place.
bool isPlist(const std::string& name) {
    return name.find(".plist") != std::string::npos;
}
}  // namespace

GameLoadingLayer* GameLoadingLayer::create() {
    return engine::createWithInit<GameLoadingLayer>();
}

GameLoadingLayer::~GameLoadingLayer() = default;

bool GameLoadingLayer::init() {
    if (!Layer::init()) return false;
    m_resources.clear();
    m_loadedCount = 0;
    m_preview = nullptr;
    m_gunShowcase = nullptr;
    m_nameLabel = engine::LabelBMFont::create("", FontConstant::BMFONT_VURUVA_2014);
    m_descriptionLabel = engine::LabelBMFont::create("", FontConstant::BMFONT_VURUVA_2014);
    if (!m_nameLabel || !m_descriptionLabel) return false;
    // Needs both labels to exist, since it writes their text, and must come before addChildItems,
    // which uses the background name chosen here.
    createLoadingDesc();

    m_caption = engine::LabelBMFont::create(text("loading"), FontConstant::BMFONT_VURUVA_2014);
    m_progressBackground = Utils::createScale9("cover_loading_bg.png", engine::Rect(15.f, 10.f, 45.f, 10.f));
    m_progressBar = Utils::createScale9("cover_loading.png", engine::Rect(7.f, 8.f, 5.f, 6.f));
    if (!m_caption || !m_progressBackground || !m_progressBar) return false;
    m_caption->setColor(CAPTION_COLOUR);
    m_progressBackground->setContentSize(engine::Size(BAR_BACKGROUND_WIDTH, BAR_BACKGROUND_HEIGHT));
    m_progressBar->setContentSize(engine::Size(BAR_START_WIDTH, BAR_HEIGHT));
    addChildItems();
    layout();
    return true;
}

// Chooses the subject by priority: the mission's current zombie if it has one, else a gun about
// half the time, else a random zombie from the mission's prototypes. With none of these the labels
// stay empty.
void GameLoadingLayer::createLoadingDesc() {
    const BaseMission* mission = GameData::getCurrentMission();
    engine::RefPtr<BaseZombie> shown;
    std::string description;
    if (mission && mission->getCurrentMissionZombie()) {
        shown.reset(mission->getCurrentMissionZombie()->copy());
        // Tested in this order so that createGunDesc, which writes the labels, runs only when the
        // draw favours a gun. When it returns false it has changed nothing, and the zombie branch
        // can still follow.
        description = getDesc(shown.get(), mission->getZombieNewType());
    } else if (Utils::randomHit(0.5f) && createGunDesc()) {
        m_backgroundName = GUN_BACKGROUND;
    } else if (mission && !mission->getZombiePrototypes().empty()) {
        const auto& prototypes = mission->getZombiePrototypes();
        const int pick = Utils::random(0, static_cast<int>(prototypes.size()) - 1);
        shown.reset(prototypes[static_cast<std::size_t>(pick)]->copy());
        // Half the draws show a general tip. Otherwise an ability outranks a way of moving, and
        // the race text comes last: a red zigzag zombie gets the red text.
        if (Utils::randomFraction() <= 0.5)
            description = getRandomTip();
        else if (shown->getAbility() >= ZA_GREEN && shown->getAbility() <= ZA_PURPLE)
            description = abilityText(shown.get());
        else if (shown->getType() == ZT_ZIGZAG || shown->getType() == ZT_JUMP)
            description = movementText(shown.get());
        else
            description = text(numbered("loading_zombie_%d", shown->getRace()));
    }
    if (shown) {
        m_backgroundName = ZOMBIE_BACKGROUND;
        createPreview(shown.get());
        // The zombie screen shows no name; only the description is filled.
        m_nameLabel->setString("");
        m_nameLabel->setScale(1.5f);
        m_nameLabel->setColor(NAME_COLOUR);
        m_descriptionLabel->setLineWidth(840.f);
        m_descriptionLabel->setAlignment(engine::TextHAlignment::CENTER);
        m_descriptionLabel->setString(description);
        m_descriptionLabel->setColor(DESCRIPTION_COLOUR);
    }
    // Reached with an empty name when neither a gun nor a zombie was found, so that addChildItems
    // still has a picture to ask for.
    if (m_backgroundName.empty()) m_backgroundName = ZOMBIE_BACKGROUND;
}

void GameLoadingLayer::createPreview(BaseZombie* zombie) {
    const int race = zombie->getRace();
    // The preview's own sheets now, so that it shows from the first frame.
    std::vector<std::string> sheets;
    ZombieView::preloadResource(race, sheets);
    for (const std::string& sheet : sheets)
        _loadResource(sheet);
    // Recorded as well, so that loose images among these sheets are dropped in onExit with the
    // rest.
    m_resources.insert(m_resources.end(), sheets.begin(), sheets.end());

    ZombieView* view = ZombieView::createZombieView(zombie, true, true);
    if (!view) return;
    m_preview = view;
    addChild(view);
    view->changeState(ZBS_STAND);
    if (AnimatedSprite* sprite = view->getCurrentSprite()) sprite->stopAnimate(0);
    // The depth sets how large the preview is drawn, nearer being larger: a crow at 10 is shown
    // closer than the usual 26, and the hammer man at 32 further away.
    float depth = 26.f;
    if (race == ZR_HAMMER_MAN || race == ZR_MALE_GUN)
        depth = 32.f;
    else if (race == ZR_BIG_CROW)
        depth = 20.f;
    else if (race == ZR_CROW)
        depth = 10.f;
    view->setZDistance(depth);
    view->updateZDistance();
    // Between the background at 0 and the texts at 2.
    reorderChild(view, 1);
    view->setAnchorPoint(engine::Vec2(0.5f, 0.3f));
    if (AnimatedSprite* sprite = view->getCurrentSprite()) {
        if (race == ZR_BIG_CROW) sprite->setPositionY(-180.f);
        if (race == ZR_CROW) sprite->setPositionY(30.f);
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    view->setPosition(window.width * 0.5f - (race == ZR_HAMMER_MAN ? 40.f : 0.f),
                      window.height * 0.5f + 30.f);
}

// Advertises a gun with a higher id than the best one owned. It returns false, before touching any
// label, when gun 15 is already owned.
bool GameLoadingLayer::createGunDesc() {
    int best = 0;
    // Scans downwards, so the first hit is the highest owned id. Owning none leaves best at 0, and
    // the choice below starts at 1.
    for (int id = 15; id >= GUN_FIRST; --id) {
        if (GunData::hasGunBuyed(static_cast<GUN_ID>(id))) {
            best = id;
            break;
        }
    }
    if (best == 15) return false;
    const int start = best + 1;
    const int fallback = Utils::random(start, 15);
    int chosen = 0;
    // Favours the guns just above the best one: each id in turn has a 0.35 chance and the first
    // hit wins. With best at 12, gun 13 is hit 35% of the time, gun 14 about 23% and gun 15 about
    // 15%; the remaining 27% or so take the even draw made above.
    for (int id = start; id <= 15 && chosen == 0; ++id)
        if (Utils::randomHit(0.35f)) chosen = id;
    if (chosen == 0) chosen = fallback;

    m_nameLabel->setString(text(numbered("gun_name_%02d", chosen)));
    m_nameLabel->setScale(1.3f);
    m_descriptionLabel->setLineWidth(900.f);
    m_descriptionLabel->setAlignment(engine::TextHAlignment::CENTER);
    m_descriptionLabel->setString(text(numbered("gun_description_%02d", chosen)));
    // The showcase's own atlas, for this screen.
    char atlas[40];
    std::snprintf(atlas, sizeof atlas, "Images/ui_gun/gun_%02d", chosen);
    // Loaded before the showcase is created, so that its frames are there to draw from.
    ResourceManager::getInstance()->loadPlist(this, std::string(atlas) + ".plist", std::string(atlas) + ".png",
                                              false);
    UIGun* showcase = UIGun::createUIGun(chosen);
    if (showcase) {
        if (GunData* record = showcase->getGunData()) record->setLevel(3, false);
        showcase->reinitGun();
        showcase->showMaxLevel();
        showcase->setScale(0.6f);
        m_gunShowcase = showcase;
    }
    // True even without a showcase: the labels are already filled, so the screen still describes
    // the gun.
    return true;
}

// Picks the text by what is new about the zombie: 0 for its race, 1 for its ability, 2 for its
// movement. Any other value, or no zombie, gives an empty text.
std::string GameLoadingLayer::getDesc(const BaseZombie* zombie, int newType) {
    if (!zombie) return "";
    switch (newType) {
        case 0:
            return text(numbered("loading_zombie_%d", zombie->getRace()));
        case 1:
            return abilityText(zombie);
        case 2:
            return movementText(zombie);
        default:
            return "";
    }
}

std::string GameLoadingLayer::getRandomTip() {
    return text(numbered("loading_tips_%d", Utils::random(1, TIP_COUNT)));
}

void GameLoadingLayer::addChildItems() {
    m_background = ResourceManager::getInstance()->createSprite(this, m_backgroundName);
    if (m_background) addChild(m_background, 0);
    addChild(m_caption, 2);
    addChild(m_progressBackground, 2);
    addChild(m_nameLabel, 2);
    addChild(m_descriptionLabel, 2);
    // The bar is a child of its frame, so it moves with the frame and is placed relative to the
    // frame's left edge.
    m_progressBackground->addChild(m_progressBar);
    if (m_gunShowcase) addChild(m_gunShowcase, 1);
}

// Runs after addChildItems because most of these placements are relative to a parent.
void GameLoadingLayer::layout() {
    if (m_background) {
        LayoutUtil::layoutParentCenter(m_background);
        LayoutUtil::fitScreen(m_background);
    }
    LayoutUtil::layoutParentBottom(m_caption, 0.f, 150.f);
    LayoutUtil::layoutParentTop(m_nameLabel, 0.f, -130.f);
    LayoutUtil::layoutParentBottom(m_progressBackground, 0.f, 110.f);
    LayoutUtil::layoutParentLeft(m_progressBar, 1.f, 0.f);
    if (m_gunShowcase) LayoutUtil::layoutParentCenter(m_gunShowcase, 0.f, 30.f);
    // Placed last, as it hangs below the progress frame and needs that frame's final position.
    LayoutUtil::layoutBottom(m_descriptionLabel, m_progressBackground, 0.f, -15.f);
}

void GameLoadingLayer::startLoading() {
    ZombieView::preloadResourceList(m_resources);
    GameScene::preloadResourceList(m_resources);
    m_cursor = 0;
    m_loadedCount = 0;
    scheduleUpdate();
}

// Loads at most one entry per frame, so the bar can be redrawn between entries. The frame after
// the last entry finishes the screen.
void GameLoadingLayer::update(float) {
    if (m_done) return;
    if (m_cursor >= m_resources.size()) {
        engine::log(TAG, "*** loading done");
        // Set and unscheduled before the scene is called, so the finish runs only once.
        m_done = true;
        unscheduleUpdate();
        setVisible(false);
        setContentSize(engine::Size(0.f, 0.f));
        // Loading the game or the signal's receivers may remove this layer; the reference keeps it
        // alive for the showcase clean-up below.
        engine::RefPtr<GameLoadingLayer> keep(this);
        // The game is loaded before the start signal goes out. Under a parent that is not a
        // GameScene only the signal is sent.
        if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->loadGame();
        SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_NOTIFY_GAME_START);
        if (m_gunShowcase) {
            m_gunShowcase->removeFromParentAndCleanup(true);
            m_gunShowcase = nullptr;
        }
        return;
    }
    const std::string& name = m_resources[m_cursor];
    // The insert succeeds only for a name not seen before. A duplicate is not loaded again but
    // still advances the cursor and the count, so the bar reaches its end.
    if (m_loadedNames.insert(name).second) _loadResource(name);
    ++m_cursor;
    ++m_loadedCount;
    updateProgress();
}

void GameLoadingLayer::updateProgress() {
    const float full = m_progressBackground->getContentSize().width;
    const float size = static_cast<float>(m_resources.size());
    // Grows from BAR_MIN_WIDTH to the frame's width, cut to whole pixels. If the minimum were 20
    // and the frame 520 wide, 10 of 40 entries would give 145. The list cannot be empty here,
    // because update calls this only after handling an entry.
    float width = static_cast<float>(
        static_cast<int>((full - BAR_MIN_WIDTH) * static_cast<float>(m_loadedCount) / size + BAR_MIN_WIDTH));
    width = std::min(width, full);
    m_progressBar->setContentSize(engine::Size(width, BAR_HEIGHT));
    // Placed again after each change of width, to hold its left edge at the same spot.
    LayoutUtil::layoutParentLeft(m_progressBar, 1.f, 0.f);
}

void GameLoadingLayer::_loadResource(const std::string& name) {
    if (isPlist(name)) {
        // A sheet's texture is expected beside it under the same name: "a.plist" goes with
        // "a.png".
        const std::string base = name.substr(0, name.find(".plist"));
        ResourceManager::getInstance()->loadPlist(this, name, base + ".png", false);
    } else {
        engine::TextureCache::getInstance()->addImage(name);
    }
}

void GameLoadingLayer::onExit() {
    Layer::onExit();
    // Loose images were put straight into the texture cache and so are removed by name here;
    // sheets were loaded through the resource manager and are passed over.
    for (const std::string& name : m_resources)
        if (!isPlist(name)) engine::TextureCache::getInstance()->removeTextureForKey(name);
    m_resources.clear();
}
