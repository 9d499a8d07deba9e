// The hub's world map: the tiled picture with its markers, emitters, clouds, black clouds and
// lockers, and the drag and glide.
#include <algorithm>
#include <cmath>

#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "flash/CreateAdapter.h"
#include "flash/Flash.h"
#include "flash/FlashInstance.h"
#include "flash/FlashLoader.h"
#include "frame/FontConstant.h"
#include "frame/GameConstants.h"
#include "frame/LayoutUtil.h"
#include "frame/Preferences.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "menu/UIBackground.h"
#include "net/platform/JniUtils.h"

using engine::Vec2;

// Points are in the picture's own unscaled coordinates, one per area. They serve both as the spot
// the view moves to and as the place of an area's locker.
const Vec2 BackgroundLayer::GAME_MISSION_AREA_CENTER[AREA_COUNT] = {
    {555, 523}, {1241, 259}, {1465, 687}, {2555, 523}};
const Vec2 BackgroundLayer::MULTIPLAYER_POSITION[AREA_COUNT] = {
    {550, 494}, {1651, 235}, {1770, 736}, {2970, 380}};
const Vec2 BackgroundLayer::SPECIAL_MISSION_POSITION{2359, 553};
// A flat table with one row of seven per area, read as m_area * POSITIONS_PER_AREA + position.
// Area 2, position 1 is entry 15, {1199, 612}.
const Vec2 BackgroundLayer::MISSION_POSITION[AREA_COUNT * POSITIONS_PER_AREA] = {
    {490, 804},  {340, 664},  {271, 449},  {200, 244},  {600, 679},  {835, 764},  {685, 249},
    {934, 390},  {867, 183},  {1073, 285}, {1180, 184}, {1313, 441}, {1443, 324}, {1403, 181},
    {1207, 769}, {1199, 612}, {1359, 775}, {1406, 592}, {1560, 694}, {1508, 483}, {1670, 549},
    {2205, 726}, {2186, 517}, {2338, 306}, {2405, 755}, {2607, 434}, {2789, 255}, {2900, 641}};
// Five slots per area. The {0, 0} entries are padding, and FIRE_COUNT_IN_EACH_AREA keeps the loop
// in showParticle from reaching them, so a count and its row must change together.
const Vec2 BackgroundLayer::FIRE_POSITION[AREA_COUNT * FIRE_SLOTS] = {
    {379, 803},  {787, 475},  {235, 559},  {333, 325},  {619, 765},  {1219, 431}, {1047, 159},
    {1307, 247}, {0, 0},      {0, 0},      {1489, 803}, {1703, 801}, {0, 0},      {0, 0},
    {0, 0},      {2264, 805}, {2865, 475}, {2631, 597}, {2860, 701}, {0, 0}};
// Runs parallel to FIRE_POSITION, slot for slot.
const float BackgroundLayer::FIRE_SCALE[AREA_COUNT * FIRE_SLOTS] = {0.5f, 0.8f, 0.4f, 0.7f, 1.0f, 0.6f, 0.4f,
                                                                    0.9f, 0.f,  0.f,  1.0f, 0.6f, 0.f,  0.f,
                                                                    0.f,  1.0f, 0.5f, 0.7f, 1.0f, 0.f};
const int BackgroundLayer::FIRE_COUNT_IN_EACH_AREA[AREA_COUNT] = {5, 3, 2, 4};
const Vec2 BackgroundLayer::SMOG_POSITION[AREA_COUNT * SMOG_SLOTS] = {
    {215, 715},  {0, 0},      {0, 0},      {0, 0}, {889, 241},  {1743, 185}, {0, 0},      {0, 0},
    {1179, 817}, {1091, 543}, {1785, 615}, {0, 0}, {2523, 617}, {2057, 675}, {2947, 193}, {2571, 429}};
const float BackgroundLayer::SMOG_SCALE[AREA_COUNT * SMOG_SLOTS] = {
    1.0f, 0.f, 0.f, 0.f, 1.0f, 0.5f, 0.f, 0.f, 1.0f, 0.7f, 0.4f, 0.f, 1.0f, 0.4f, 0.6f, 0.8f};
const int BackgroundLayer::SMOG_COUNT_IN_EACH_AREA[AREA_COUNT] = {1, 2, 3, 4};
// Running sums of these give the thresholds in AREA_OPEN_MISSIONS: 25, 25 + 40 = 65, 65 + 60 =
// 125. Change one table and the other has to follow.
const int BackgroundLayer::MISSION_COUNT_IN_EACH_AREA[AREA_COUNT] = {25, 40, 60, 110};
// Row r belongs to area r + 1, because area 0 is never covered. Rows differ in length, so loops
// must take their bound from BLACK_CLOUD_AMOUNT and not from the column count.
const BackgroundLayer::BlackCloudInfo
    BackgroundLayer::BLACK_CLOUD_INFOS[BLACK_CLOUD_ROWS][BLACK_CLOUD_COLUMNS] = {
        {{1279, 10, 1, 1.0f}, {1259, 303, 2, 0.8f}, {1224, 483, 2, 0.8f}},
        {{1461, 863, 1, 1.0f}, {1624, 642, 2, 0.8f}, {1670, 806, 3, 1.0f}, {1820, 520, 2, 0.8f}},
        {{2000, 888, 1, 1.0f},
         {2320, 908, 1, 1.0f},
         {2708, 902, 1, 1.0f},
         {3061, 900, 1, 1.0f},
         {2035, 480, 2, 0.8f},
         {2417, 619, 3, 1.0f},
         {2810, 558, 1, 1.0f},
         {1904, 90, 2, 0.8f},
         {2325, 348, 1, 1.0f},
         {2459, 146, 1, 1.0f},
         {2951, 274, 1, 1.0f},
         {3058, 119, 1, 1.0f}}};
const int BackgroundLayer::BLACK_CLOUD_AMOUNT[BLACK_CLOUD_ROWS] = {3, 4, 12};

namespace {
constexpr float MARKER_WIDTH = 120.f;
constexpr float MARKER_HEIGHT = 80.f;
constexpr float MARKER_SCALE = 1.2f;
constexpr float LABEL_RISE = 55.f;
constexpr float LABEL_BOB = 4.f;
constexpr float LABEL_BOB_TIME = 0.32f;
constexpr float CLOUD_SPACING = 120.f;
// How far past the map's edge a cloud travels before it comes back in on the opposite side.
constexpr float CLOUD_WRAP_X = 200.f;
constexpr float CLOUD_WRAP_Y = 150.f;
constexpr float BLACK_CLOUD_SCALE = 2.5f;
constexpr float LOCKER_SCALE_X = 8.f / 7.f;
constexpr float LOCKER_SCALE_Y = 4.f / 3.f;
constexpr int Z_MARKER = 1;
constexpr int Z_EMITTER = 0;
// Must stay above the black clouds, which are added at info.z + 1 and so reach 4 at most.
// Otherwise a cloud would be drawn over the locker.
constexpr int Z_LOCKER = 5;
constexpr int Z_BUBBLE = 220;
constexpr float BUBBLE_MARGIN = 20.f;
constexpr float BUBBLE_OFFSET = 60.f;
const engine::Color3B BUBBLE_TEXT_COLOUR(0, 255, 255);
const engine::Rect BUBBLE_CAPS(13.f, 10.f, 4.f, 22.f);
const engine::Rect BAND_SOURCE(0.f, 0.f, 10.f, 150.f);
const engine::Rect BAND_CAPS(3.f, 10.f, 4.f, 40.f);
const engine::Size BAND_SIZE(2048.f, 150.f);
constexpr const char* BAND_PICTURE = "Images/ui/gradual_change_cover.png";
// Missions needed to open areas 1, 2 and 3.
constexpr int AREA_OPEN_MISSIONS[BackgroundLayer::AREA_COUNT] = {0, 25, 65, 125};
// A boss marker hides while the map has other missions to learn on first.
constexpr int BOSS_MIN_MISSIONS_PLAYED = 3;
constexpr int LAST_AREA = 3;
constexpr int LATE_BOSS_LEVEL = 235;
constexpr int LATE_BOSS_MISSIONS_PLAYED = 231;

// One draw of the process-wide stream, in [0, 1).
float randomDraw() {
    return static_cast<float>(Utils::randomFraction());
}

// Difficulty 1 or less gives no colour, 2 and 3 give yellow, 4 and up red.
COLOR_TYPE colourOf(int difficulty) {
    if (difficulty <= 1) return COLOR_NONE;
    if (difficulty <= 3) return COLOR_YELLOW;
    return COLOR_RED;
}

// The easy captions go with COLOR_NONE, so caption and marker colour both follow from the one
// difficulty. A boss has the same caption at any difficulty, and a type not named here gets the
// rescue caption.
const char* labelOf(const BaseMission* mission, COLOR_TYPE colour) {
    switch (mission->getMissionType()) {
        case MT_SURVIVE:
            return colour == COLOR_NONE ? "mission_survive_easy.png" : "mission_survive_normal.png";
        case MT_BOSS:
            return "mission_boss.png";
        default:
            return colour == COLOR_NONE ? "mission_rescue_easy.png" : "mission_rescue_normal.png";
    }
}
}  // namespace

// The height factor goes into both axes, which keeps the ratio of MAP_SCALE_X to MAP_SCALE_Y the
// same on every screen. With no current screen it counts as 1.
float BackgroundLayer::mapScaleX() const {
    const Screen* screen = Screen::getCurrentScreen();
    return MAP_SCALE_X * (screen && screen->isNeedScaleHeight() ? screen->getHeightScale() : 1.f);
}

float BackgroundLayer::mapScaleY() const {
    const Screen* screen = Screen::getCurrentScreen();
    return MAP_SCALE_Y * (screen && screen->isNeedScaleHeight() ? screen->getHeightScale() : 1.f);
}

// Builds a tappable marker around an empty node of fixed size, so the tap area does not depend on
// the animation or the caption. The caller adds the result to the picture and positions it; null
// means no button could be made. A missing caption or animation still yields a marker.
engine::MenuItem* BackgroundLayer::createMarker(int colour, const char* label,
                                                engine::SEL_MenuHandler handler, int tag) {
    engine::Node* image = engine::Node::create();
    image->setContentSize(engine::Size(MARKER_WIDTH, MARKER_HEIGHT));
    ScaleMenuItemSprite* button = ScaleMenuItemSprite::create(image, image, this, handler);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setScale(MARKER_SCALE);
    // Without the document the marker is still there to tap.
    if (m_flash) {
        CreateAdapter adapter(static_cast<COLOR_TYPE>(colour));
        std::unique_ptr<FlashInstance> instance = m_flash->createInstance(&adapter);
        if (instance) {
            button->addChild(instance->getNode());
            LayoutUtil::layoutParentCenter(instance->getNode());
            // The handler tells which kind of marker this is and so which member takes ownership.
            // The instance has to be stored, since it would otherwise be destroyed at the end of
            // this block, and updateMission advances just the stored ones.
            if (handler == menu_selector(BackgroundLayer::multiplayerCallback))
                m_battleInstance = std::move(instance);
            else if (handler == menu_selector(BackgroundLayer::specialMissionCallback))
                m_specialInstance = std::move(instance);
            else
                m_missionInstances.push_back(std::move(instance));
        }
    }
    engine::Sprite* caption = ResourceManager::getInstance()->createSprite(this, label);
    if (caption) {
        button->addChild(caption, 1);
        LayoutUtil::layoutParentCenter(caption, 0.f, LABEL_RISE);
        // The two moves cancel out, 4 up and 4 down over 0.64 seconds, so the caption does not
        // creep away however long it runs.
        caption->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveBy::create(LABEL_BOB_TIME, Vec2(0.f, LABEL_BOB)),
                                      engine::MoveBy::create(LABEL_BOB_TIME, Vec2(0.f, -LABEL_BOB))})));
    }
    registerMenuItem(button);
    return button;
}

// Builds the whole map afresh: markers, emitters, bands, clouds and, once the equipment guide is
// done, black clouds and lockers. A map that is already up is torn down first, so calling it again
// acts as a refresh. If the picture can't be created, nothing is built and m_mapBuilt stays false.
void BackgroundLayer::createBackground() {
    if (m_mapBuilt) hideBackground();
    MissionManager& missions = MissionManager::getInstance();
    m_mapNode = engine::Node::create();
    m_picture = UIBackground::create();
    if (!m_picture) {
        m_mapNode = nullptr;
        return;
    }
    // m_area indexes the position tables, so it is held in range here: a reported area of 7
    // becomes 3, and -1 becomes 0.
    m_area = std::max(0, std::min(missions.getGameMissionArea(), AREA_COUNT - 1));
    // The map node takes on the picture's size because centring, clamping and cloud placement all
    // measure the node.
    m_mapNode->setContentSize(m_picture->getContentSize());

    {
        // Loading comes before the first createMarker call, as markers made while m_flash is empty
        // get no animation.
        FlashLoader loader;
        m_flash = loader.load(MARKER_DOCUMENT);
    }

    m_battleMarker =
        createMarker(COLOR_BLUE, "text_multiplayer.png", menu_selector(BackgroundLayer::multiplayerCallback),
                     engine::Node::INVALID_TAG);
    if (m_battleMarker) {
        m_picture->addChild(m_battleMarker, Z_MARKER);
        m_battleMarker->setPosition(MULTIPLAYER_POSITION[m_area]);
    }
    if (Player::getMissionCount() >= SPECIAL_MISSION_COUNT) {
        m_specialMarker =
            createMarker(COLOR_BLUE, "text_wait_for_update.png",
                         menu_selector(BackgroundLayer::specialMissionCallback), engine::Node::INVALID_TAG);
        if (m_specialMarker) {
            m_picture->addChild(m_specialMarker, Z_MARKER);
            m_specialMarker->setPosition(SPECIAL_MISSION_POSITION);
        }
    }
    // The battle marker is created in any case and merely hidden until the mission guide is
    // finished.
    if (m_battleMarker && !Player::isGuideMissionFinished()) m_battleMarker->setVisible(false);

    const int offered = missions.getCurrentMissionCount();
    // The tag is the mission's index in MissionManager, not its place in m_missionMarkers. When a
    // mission or marker is skipped, the tags keep a gap while the vector closes up, so the two
    // numbers can differ.
    for (int i = 0; i < offered; ++i) {
        BaseMission* mission = missions.getMissionByIndex(i);
        if (!mission) continue;
        const COLOR_TYPE colour = colourOf(mission->getMissionDifficulty());
        engine::MenuItem* marker = createMarker(colour, labelOf(mission, colour),
                                                menu_selector(BackgroundLayer::missionCallback), i);
        if (!marker) continue;
        // A position outside the row would land on another area's spots, hence the clamp.
        const int position = std::max(0, std::min(mission->getPositionIndex(), POSITIONS_PER_AREA - 1));
        m_picture->addChild(marker, Z_MARKER);
        marker->setPosition(MISSION_POSITION[m_area * POSITIONS_PER_AREA + position]);
        // With a single mission on offer the boss stays visible, so the player has something to
        // tap. Otherwise it hides below 3 missions played. In the last area at level 236 or more
        // it also hides until 231 are played: 230 hides it, 231 shows it.
        if (mission->getMissionType() == MT_BOSS && offered > 1) {
            const int played = Player::getMissionCount();
            if (played < BOSS_MIN_MISSIONS_PLAYED ||
                (BaseMission::getCurrentMissionLevel() > LATE_BOSS_LEVEL && m_area == LAST_AREA &&
                 played < LATE_BOSS_MISSIONS_PLAYED))
                marker->setVisible(false);
        }
        m_missionMarkers.push_back(marker);
    }

    // Needs m_area and m_picture set. It also writes to the preferences, so each build can advance
    // the saved fire or smoke count.
    showParticle();

    addChild(m_mapNode, -1);
    m_picture->setAnchorPoint(Vec2(0.f, 0.f));
    m_picture->setPosition(Vec2(0.f, 0.f));
    m_mapNode->addChild(m_picture);

    removeGradientBands();
    for (int i = 0; i < 2; ++i) {
        engine::Scale9Sprite* band =
            Utils::createScale9Sprite(BAND_PICTURE, BAND_SOURCE, BAND_CAPS, BAND_SIZE);
        if (!band) continue;
        // The bands are children of the layer, not of the map node, so they stay at the screen
        // edges while the map is dragged. That is also why hideBackground has to remove them
        // separately.
        addChild(band, -1);
        if (i == 0) {
            LayoutUtil::layoutParentTop(band);
        } else {
            // The same picture turned half round, so the bottom band fades in the opposite
            // direction to the top one.
            band->setRotation(180.f);
            LayoutUtil::layoutParentBottom(band);
        }
        m_bands.push_back(band);
    }

    // Scale and anchor are set before the position, because the centring below uses the scaled
    // bounding box and treats the position as the map's lower left corner.
    m_mapNode->setScaleX(mapScaleX());
    m_mapNode->setScaleY(mapScaleY());
    m_mapNode->setAnchorPoint(Vec2(0.f, 0.f));
    m_mapNode->ignoreAnchorPointForPosition(false);
    const Screen* screen = Screen::getCurrentScreen();
    const float width = screen ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
    const float height = screen ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
    const engine::Size mapSize = m_mapNode->boundingBox().size;
    m_mapNode->setPosition((width - mapSize.width) / 2.f, (height - mapSize.height) / 2.f);
    // A recorded position replaces the centred one. NO_MAP_POSITION on both axes marks that none
    // was recorded.
    if (m_recordedMapPosition != Vec2(NO_MAP_POSITION, NO_MAP_POSITION))
        m_mapNode->setPosition(m_recordedMapPosition);

    m_mapBuilt = true;
    schedule(schedule_selector(BackgroundLayer::updateMission));
    // Clears what an earlier drag left behind, so a new map doesn't start out gliding.
    m_velocityX = m_velocityY = m_decelerationX = m_decelerationY = 0.f;
    m_touching = false;
    schedule(schedule_selector(BackgroundLayer::updateBackground));
    createCloud();

    m_nameButton->setVisible(Player::isBattleModeUnlocked() && Player::isBattleGuideFinished());
    if (Player::isGuideEquipFinished()) {
        createBlackClouds();
        createLockerButton();
    }
}

// Called from hideBackground after the markers' nodes have been removed from the map.
void BackgroundLayer::releaseMapAnimations() {
    // The instances share the document, so they go first.
    m_battleInstance.reset();
    m_specialInstance.reset();
    m_missionInstances.clear();
    m_flash.reset();
}

void BackgroundLayer::removeGradientBands() {
    for (engine::Node* band : m_bands)
        band->removeFromParent();
    m_bands.clear();
}

// Takes down what createBackground put up and does nothing if no map is built. The updates are
// unscheduled first, since they work on nodes and instances that are released further down.
void BackgroundLayer::hideBackground() {
    if (!m_mapBuilt) return;
    unschedule(schedule_selector(BackgroundLayer::updateMission));
    unschedule(schedule_selector(BackgroundLayer::updateBackground));
    unschedule(schedule_selector(BackgroundLayer::updateCloud));
    m_mapNode->removeAllChildren();
    m_mapNode->removeFromParent();
    m_mapNode = nullptr;
    m_picture = nullptr;
    // A rebuild makes its own pair, so the bands never pile up.
    removeGradientBands();
    releaseMapAnimations();
    // These are plain pointers to nodes that went with the map. They are cleared so that nothing
    // reaches a removed node before the next build fills them again.
    m_battleMarker = nullptr;
    m_specialMarker = nullptr;
    m_missionMarkers.clear();
    m_fires.clear();
    m_smogs.clear();
    m_cloudGroups.clear();
    for (auto& row : m_blackClouds)
        for (engine::Sprite*& cloud : row)
            cloud = nullptr;
    for (int i = 0; i < AREA_COUNT; ++i) {
        m_lockers[i] = nullptr;
        m_lockerBubbles[i] = nullptr;
    }
    m_nameButton->setVisible(false);
    m_mapBuilt = false;
    setBanner(false);
}

// Counts the marker animations currently held, not the markers: a marker made without the document
// adds nothing.
std::size_t BackgroundLayer::getMarkerInstanceCount() const {
    return m_missionInstances.size() + (m_battleInstance ? 1 : 0) + (m_specialInstance ? 1 : 0);
}

// Puts out emitters in step with progress through the area and creates those still burning.
// Example: area 1, level 47, 5 missions offered, 3 fires and 2 smokes. The local level is 47 - 25
// = 22, and (22 - 5 + 1) / 40 * 5 = 2.25, so 2 should be out. With 1 fire saved as out, the count
// becomes 2 and one fire is created, along with both smokes.
void BackgroundLayer::showParticle() {
    Preferences* preferences = Preferences::getInstance();
    int smog = preferences->getIntForKey(PREFS_KEY_REMOVE_SMOG_COUNT, 0);
    int fire = preferences->getIntForKey(PREFS_KEY_REMOVE_FIRE_COUNT, 0);
    const int level = preferences->getIntForKey(PREFS_KEY_MISSION_TOTAL_LEVEL, 1);
    const int fireCount = FIRE_COUNT_IN_EACH_AREA[m_area];
    const int smogCount = SMOG_COUNT_IN_EACH_AREA[m_area];
    const int firesLeft = fireCount - fire;

    // Turns the overall level into one counted from this area's start: level 70 in area 2 gives 70
    // - 25 - 40 = 5.
    int localLevel = level;
    for (int area = 0; area < m_area; ++area)
        localLevel -= MISSION_COUNT_IN_EACH_AREA[area];
    const int offered = MissionManager::getInstance().getCurrentMissionCount();
    // The numerator is converted before the division. As integers, 18 / 40 would be 0 and nothing
    // would go out until the area was nearly done.
    const double due = static_cast<double>(localLevel - offered + 1) / MISSION_COUNT_IN_EACH_AREA[m_area] *
                       static_cast<double>(fireCount + smogCount);
    // One emitter at most goes out per build: a fire while fires burn, then the smoke.
    if (static_cast<int>(due) > smog + fire) {
        if (firesLeft > 0) {
            fire = std::min(fire + 1, fireCount);
            preferences->setIntForKey(PREFS_KEY_REMOVE_FIRE_COUNT, fire);
        } else {
            smog = std::min(smog + 1, smogCount);
            preferences->setIntForKey(PREFS_KEY_REMOVE_SMOG_COUNT, smog);
        }
    }

    // Slots go out from the front of the row, so the saved count is also the first slot still
    // burning. The lower bound of 0 keeps a negative saved value from reading ahead of the row.
    for (int f = std::max(fire, 0); f < fireCount; ++f) {
        engine::ParticleSystemQuad* emitter = engine::ParticleSystemQuad::create(FIRE_PARTICLE);
        if (!emitter) continue;
        const int slot = m_area * FIRE_SLOTS + f;
        // A scale of 0 in the table means the emitter keeps the scale it was created with.
        if (FIRE_SCALE[slot] != 0.f) emitter->setScale(FIRE_SCALE[slot]);
        m_picture->addChild(emitter, Z_EMITTER);
        emitter->setPosition(FIRE_POSITION[slot]);
        m_fires.push_back(emitter);
    }
    for (int s = std::max(smog, 0); s < smogCount; ++s) {
        engine::ParticleSystemQuad* emitter = engine::ParticleSystemQuad::create(SMOG_PARTICLE);
        if (!emitter) continue;
        const int slot = m_area * SMOG_SLOTS + s;
        if (SMOG_SCALE[slot] != 0.f) emitter->setScale(SMOG_SCALE[slot]);
        m_picture->addChild(emitter, Z_EMITTER);
        emitter->setPosition(SMOG_POSITION[slot]);
        m_smogs.push_back(emitter);
    }
}

// Scatters 4 to 8 groups of 1 to 3 clouds. They belong to the map node, so they move with a drag,
// and their positions are in its unscaled size. Every cloud draws its own speed, so a group
// spreads out over time.
void BackgroundLayer::createCloud() {
    m_cloudGroups.clear();
    const engine::Size& size = m_mapNode->getContentSize();
    const int groups = static_cast<int>(std::roundf(randomDraw() * 4.f)) + 4;
    for (int i = 0; i < groups; ++i) {
        const int count = static_cast<int>(std::roundf(randomDraw() * 2.f)) + 1;
        const float x = randomDraw() * size.width;
        // Gives each group its own horizontal strip so they don't bunch up. With a height of 900
        // and 6 groups, group 2 lands between 300 and 450.
        const float y = (randomDraw() + static_cast<float>(i)) * size.height / static_cast<float>(groups);
        std::vector<Cloud> group;
        for (int j = 0; j < count; ++j) {
            const float speedX = randomDraw() * CLOUD_MAX_SPEED;
            const float speedY = randomDraw() * CLOUD_MAX_SPEED;
            engine::Sprite* sprite =
                ResourceManager::getInstance()->createSprite(this, j == 1 ? "cloud_02.png" : "cloud_01.png");
            if (!sprite) continue;
            m_mapNode->addChild(sprite);
            sprite->setPosition(x + CLOUD_SPACING * static_cast<float>(j), y);
            group.push_back(Cloud{sprite, speedX, speedY});
        }
        m_cloudGroups.push_back(std::move(group));
    }
    schedule(schedule_selector(BackgroundLayer::updateCloud));
}

void BackgroundLayer::updateCloud(float dt) {
    if (!m_mapNode) return;
    const engine::Size& size = m_mapNode->getContentSize();
    // Speeds are per frame at the nominal rate; scaling by the elapsed time keeps the drift
    // equally fast when frames are dropped.
    const float step = dt * GameConstants::FPS_COUNT;
    for (const std::vector<Cloud>& group : m_cloudGroups) {
        for (const Cloud& cloud : group) {
            Vec2 position = cloud.sprite->getPosition() + Vec2(cloud.speedX * step, cloud.speedY * step);
            // On a map 3000 wide, a cloud that passes 3200 continues from -200. Both ends lie
            // outside the map, so the jump doesn't happen over the picture.
            if (position.x < -CLOUD_WRAP_X)
                position.x = size.width + CLOUD_WRAP_X;
            else if (position.x > size.width + CLOUD_WRAP_X)
                position.x = -CLOUD_WRAP_X;
            if (position.y < -CLOUD_WRAP_Y)
                position.y = size.height + CLOUD_WRAP_Y;
            else if (position.y > size.height + CLOUD_WRAP_Y)
                position.y = -CLOUD_WRAP_Y;
            cloud.sprite->setPosition(position);
        }
    }
}

// Covers the areas after the current one. In area 1 that is rows 1 and 2 of the table, 4 + 12 = 16
// clouds; in the last area the loop doesn't run. m_blackClouds is indexed by area, the info tables
// by area - 1.
void BackgroundLayer::createBlackClouds() {
    if (!m_picture) return;
    for (auto& row : m_blackClouds)
        for (engine::Sprite*& cloud : row)
            cloud = nullptr;
    const Screen* screen = Screen::getCurrentScreen();
    const float scale =
        BLACK_CLOUD_SCALE * (screen && screen->isNeedScaleHeight() ? screen->getHeightScale() : 1.f);
    for (int area = m_area + 1; area < AREA_COUNT; ++area) {
        for (int j = 0; j < BLACK_CLOUD_AMOUNT[area - 1]; ++j) {
            const BlackCloudInfo& info = BLACK_CLOUD_INFOS[area - 1][j];
            engine::Sprite* cloud = ResourceManager::getInstance()->createSprite(this, "balck_cloud.png");
            if (!cloud) continue;
            cloud->setPosition(static_cast<float>(info.x), static_cast<float>(info.y));
            cloud->setOpacity(static_cast<uint8_t>(info.opacity * 255.f));
            m_picture->addChild(cloud, info.z + 1);
            cloud->setScale(scale);
            m_blackClouds[area][j] = cloud;
        }
    }
}

// Places a locker on each area after the current one. Its tag carries the area number, which
// missionLockedCallback reads to pick the text and the bubble.
void BackgroundLayer::createLockerButton() {
    if (!m_picture) return;
    const Screen* screen = Screen::getCurrentScreen();
    const float heightScale = screen && screen->isNeedScaleHeight() ? screen->getHeightScale() : 1.f;
    ResourceManager* resources = ResourceManager::getInstance();
    for (int area = m_area + 1; area < AREA_COUNT; ++area) {
        engine::Sprite* background = resources->createSprite(this, "map_locker_bg.png");
        engine::Sprite* lock = resources->createSprite(this, "map_locker.png");
        if (!background || !lock) continue;
        ScaleMenuItemSprite* locker = ScaleMenuItemSprite::create(
            background, background, this, menu_selector(BackgroundLayer::missionLockedCallback));
        if (!locker) continue;
        locker->setTag(area);
        registerMenuItem(locker);
        locker->addChild(lock);
        LayoutUtil::layoutParentCenter(lock);
        locker->setScaleX(LOCKER_SCALE_X * heightScale);
        locker->setScaleY(LOCKER_SCALE_Y * heightScale);
        m_picture->addChild(locker, Z_LOCKER);
        locker->setPosition(GAME_MISSION_AREA_CENTER[area]);
        m_lockers[area] = locker;
        m_lockerBubbles[area] = nullptr;
    }
}

// Shows how many missions open the tapped area. The bubble is built on the first tap, kept in
// m_lockerBubbles and replayed on later taps.
void BackgroundLayer::missionLockedCallback(engine::Ref* sender) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    auto* locker = dynamic_cast<engine::Node*>(sender);
    if (!locker) return;
    const int area = locker->getTag();
    // Area 0 has no locker, so valid tags run from 1 to AREA_COUNT - 1. The check also protects
    // the array accesses below.
    if (area <= 0 || area >= AREA_COUNT) return;
    // A reference to the array slot, so the assignment at the end of the block is what remembers
    // the bubble. If label or plate fails, the slot stays null and the next tap tries again.
    engine::Node*& bubble = m_lockerBubbles[area];
    if (!bubble) {
        engine::LabelBMFont* label = engine::LabelBMFont::create(
            MenuText::format("area_lock", AREA_OPEN_MISSIONS[area]), FontConstant::BMFONT_VURUVA_2014);
        engine::Scale9Sprite* plate = Utils::createScale9("level_bg.png", BUBBLE_CAPS);
        if (!label || !plate) return;
        label->setColor(BUBBLE_TEXT_COLOUR);
        const engine::Size text = label->boundingBox().size;
        // The margin counts on both sides: text of 100 by 30 gets a plate of 140 by 70.
        plate->setContentSize(
            engine::Size(text.width + 2.f * BUBBLE_MARGIN, text.height + 2.f * BUBBLE_MARGIN));
        locker->addChild(plate, Z_BUBBLE);
        plate->addChild(label, Z_BUBBLE);
        LayoutUtil::layoutParentCenter(label);
        if (area == 1)
            LayoutUtil::layoutParentTop(plate, 0.f, BUBBLE_OFFSET);
        else
            LayoutUtil::layoutParentBottom(plate, 0.f, -BUBBLE_OFFSET);
        // Starts at the tiny scale the animation also ends on, so the first showing looks like
        // every replay.
        plate->setScale(0.01f);
        bubble = plate;
    }
    // A tap during the 1.7 second show restarts it. Without the stop, two sequences would set the
    // scale at once.
    bubble->stopAllActions();
    bubble->runAction(engine::Sequence::create(
        {engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.1f), 2.f),
         engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f), engine::DelayTime::create(1.f),
         engine::EaseOut::create(engine::ScaleTo::create(0.1f, 1.1f), 1.5f),
         engine::EaseIn::create(engine::ScaleTo::create(0.2f, 0.01f), 2.5f)}));
}

void BackgroundLayer::specialMissionCallback(engine::Ref*) {
    // The string is held in a local so the pointer from c_str stays valid throughout the call.
    const std::string text = MenuText::get("wait_for_update");
    showMultiLockedLayer(text.c_str());
}

// Advances the marker animations frame by frame. The vector needs no null check because
// createMarker stores an instance there after testing it.
void BackgroundLayer::updateMission(float dt) {
    if (m_battleInstance) m_battleInstance->update(dt);
    for (const std::unique_ptr<FlashInstance>& instance : m_missionInstances)
        instance->update(dt);
    if (m_specialInstance) m_specialInstance->update(dt);
}

// ---- Drag and glide ------------------------------------------------------------------------------

Vec2 BackgroundLayer::clampMapPosition(float x, float y) const {
    const Screen* screen = Screen::getCurrentScreen();
    const float width = screen ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
    const float height = screen ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
    const engine::Size size = m_mapNode->boundingBox().size;
    if (x <= width - size.width)
        x = width - size.width;
    else if (x >= 0.f)
        x = 0.f;
    if (y <= height - size.height)
        y = height - size.height;
    else if (y >= 0.f)
        y = 0.f;
    return Vec2(x, y);
}

void BackgroundLayer::moveBackground(float dx, float dy) {
    if (!m_mapBuilt || !m_mapNode) return;
    const Vec2& position = m_mapNode->getPosition();
    m_mapNode->setPosition(clampMapPosition(position.x + dx, position.y + dy));
}

// Gives the map position that brings a picture point to the middle of the screen, starting from a
// centred map. Screen 1000, map 3000, scaled point at 1200: the map stands at -1000, moves by 1500
// - 1200 = 300 to -700, and the point shows at 500. Near the edges the clamp wins and the point
// ends up off centre.
Vec2 BackgroundLayer::convertBackgroundPoint(const Vec2& point) const {
    if (!m_mapNode) return Vec2();
    const float a = point.x * mapScaleX();
    const float b = point.y * mapScaleY();
    const engine::Size size = m_mapNode->boundingBox().size;
    const Vec2& position = m_mapNode->getPosition();
    return clampMapPosition(position.x + std::trunc(size.width / 2.f - a),
                            position.y + std::trunc(size.height / 2.f - b));
}

void BackgroundLayer::moveToMissionAreaCenter() {
    if (!m_mapNode) return;
    m_mapNode->setPosition(convertBackgroundPoint(GAME_MISSION_AREA_CENTER[m_area]));
}

// Carries the map on after the finger lifts, slowing it every frame. It rests while a touch is
// down, when onTouchMoved moves the map itself.
void BackgroundLayer::updateBackground(float dt) {
    if (m_velocityX == 0.f || m_velocityY == 0.f || m_touching) return;
    const float step = dt * GameConstants::FPS_COUNT;
    moveBackground(m_velocityX * step, m_velocityY * step);
    const float nextX = m_velocityX - step * m_decelerationX;
    // The deceleration has the sign of the velocity, so a step too far flips the sign. The product
    // then turns negative and the speed becomes exactly 0 instead of creeping backwards.
    m_velocityX = m_velocityX * nextX <= 0.f ? 0.f : nextX;
    const float nextY = m_velocityY - step * m_decelerationY;
    m_velocityY = m_velocityY * nextY <= 0.f ? 0.f : nextY;
}

// A new touch stops a running glide at once. The start point is kept so onTouchMoved can tell a
// tap from a drag.
bool BackgroundLayer::onTouchBegan(engine::Touch* touch) {
    BlockLayer::onTouchBegan(touch);
    m_velocityX = m_velocityY = m_decelerationX = m_decelerationY = 0.f;
    m_touching = true;
    m_touchStart = touch->getLocation();
    return true;
}

void BackgroundLayer::onTouchMoved(engine::Touch* touch) {
    // A drag that began on a button is a drag: the button is let go and stays unpressed.
    if (touch->getLocation().distance(m_touchStart) > TAP_SLOP)
        getMenuDispatcher().onTouchCancelled(touch);
    else
        BlockLayer::onTouchMoved(touch);
    // Comes after the button handling, so buttons still follow the touch while the guide or a
    // blocked back key holds the map still.
    if (!Player::isGuideMissionFinished() || m_backKeyBlocked) return;
    const Vec2 delta = touch->getDelta();
    moveBackground(delta.x, delta.y);
    // Overwritten on each move, so the last one decides the glide. A final delta of 10 gives a
    // speed of 5 and a deceleration of 0.1, which comes to rest after about 50 nominal frames.
    m_velocityX = delta.x * 0.5f;
    m_velocityY = delta.y * 0.5f;
    m_decelerationX = m_velocityX / 50.f;
    m_decelerationY = m_velocityY / 50.f;
    m_touching = true;
}

void BackgroundLayer::onTouchEnded(engine::Touch* touch) {
    // Releases the glide: the next updateBackground picks up the speed left by the last move.
    m_touching = false;
    BlockLayer::onTouchEnded(touch);
}

void BackgroundLayer::onTouchCancelled(engine::Touch* touch) {
    m_touching = false;
    BlockLayer::onTouchCancelled(touch);
}
