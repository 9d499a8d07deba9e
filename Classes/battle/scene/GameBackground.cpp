/*
 * Builds the battle's background picture and answers the position questions that zombies and
 * missed shots ask of it. The init method fixes the scene, lays the tiles, derives the camera
 * rectangle and its four depth triangles from the resulting size, then loads the outline and
 * border maps. New views are put on the spawn row within the walk border and keep their share of
 * its width; later calls use that share, or the border itself, to correct x. A shot goes from its
 * point to a material, then to a mark and an impact scaled by the depth that calcDist finds. Rows,
 * points and borders are all in picture pixels.
 */
#include "battle/scene/GameBackground.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/AreaInfo.h"
#include "battle/AreaMap.h"
#include "battle/AreaMapCache.h"
#include "battle/BorderMap.h"
#include "battle/BulletMark.h"
#include "battle/ColorAreaMap.h"
#include "battle/HitEffect.h"
#include "battle/scene/MultiPathBackground.h"
#include "battle/view/View3D.h"
#include "battle/view/ZombieView.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/Utils.h"
#include "frame/widgets/OnetimeAnimatedSprite.h"

namespace {
const char* TAG = "GameBackground";

const char* areaName(HIT_AREA area) {
    switch (area) {
        case HA_WOOD:
            return "HA_WOOD";
        case HA_METAL:
            return "HA_METAL";
        case HA_GROUND:
            return "HA_GROUND";
        default:
            return "HA_NULL";
    }
}
}  // namespace

GameBackground::GameBackground() = default;
// The special members are defined here because the header only forward-declares the types held by
// its unique_ptr members, and destroying those needs the complete types.
GameBackground::~GameBackground() = default;

// Rejects an out-of-range scene before it can index the scene tables. The init call is virtual, so
// the chosen class sets itself up, and a failed init gives back the reference from new before null
// is returned.
GameBackground* GameBackground::createGameBackground(SceneType scene) {
    if (scene < 0 || scene >= SCENE_COUNT) return nullptr;
    GameBackground* background = scene == ST_COUNTRY ? new MultiPathBackground() : new GameBackground();
    if (!background->init(scene)) {
        background->release();
        return nullptr;
    }
    background->autorelease();
    return background;
}

std::string GameBackground::scenePath(const char* name, const char* suffix) {
    return std::string("Images/scene/") + name + "/" + name + suffix;
}

// Takes the larger of the two ratios, so that the picture covers the window in both directions. A
// window 1.5 times the design width and 1.2 times its height gives 1.5, and the surplus height is
// cut off rather than leaving a gap at the sides.
float GameBackground::worldScaleFor(const engine::Size& window) {
    return std::max(window.width / Screen::DESIGN_WIDTH, window.height / Screen::DESIGN_HEIGHT);
}

bool GameBackground::init(SceneType scene) {
    if (!Node::init()) return false;
    // Set before the build steps: buildCamera calls getSpawnPoint, which indexes the spawn tables
    // by this member.
    m_sceneType = scene;
    const char* name = SCENE_NAMES[scene];
    // The picture comes before the camera because buildCamera reads the content size that
    // buildPicture sets.
    buildPicture(name);
    m_materialMap = std::make_unique<ColorAreaMap>(scenePath(name, ".map"));
    buildCamera();

    // The scenery outlines "<name>_0", "<name>_1", ... as long as they go on, then the sky.
    const std::string special = scenePath(name, "_special.map");
    // The file must be in the cache before the loop looks its outlines up by name.
    AreaMapCache::loadFile(special);
    m_specialAreas = std::make_unique<AreaMap>();
    // The first missing number ends the loop, so the outlines must be numbered without gaps: with
    // _0, _1 and _3 in the file, only the first two are added.
    for (int i = 0;; ++i) {
        const std::string outline = std::string(name) + "_" + std::to_string(i);
        if (!AreaMapCache::getByName(outline)) break;
        m_specialAreas->addAreaInfo(outline);
    }
    m_specialAreas->addAreaInfo(std::string(name) + "_far");

    m_walkBorder = BorderMap::create(scenePath(name, "_border.map"));
    return true;
}

void GameBackground::buildPicture(const char* name) {
    ResourceManager* resources = ResourceManager::getInstance();
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (r == 2 && c == 3) continue;  // tile 1, 3 reaches down over it
            char file[96];
            std::snprintf(file, sizeof file, "Images/scene/%s/%d%d.jpg", name, r, c);
            engine::Sprite* tile = resources->createSprite(this, file);
            // A tile that cannot be made leaves a hole and a null slot; the rest of the picture is
            // still built.
            if (!tile) continue;
            // Anchored at the top left, so a tile is placed by its upper edge: row 1 hangs from
            // 1280, row 2 from 768 and row 3 from 256.
            tile->setAnchorPoint(engine::Vec2(0.f, 1.f));
            tile->setPosition((c - 1) * TILE_WIDTH, PICTURE_HEIGHT - TILE_HEIGHT * (r - 1));
            addChild(tile);
            // Row by row from 0: tile 3, 3 lands in slot 8, which is read below, and slot 5 stays
            // null for the skipped tile.
            m_tiles[static_cast<std::size_t>((r - 1) * 3 + c - 1)] = tile;
        }
    }
    // The right edge of tile 3, 3 and the top of tile 1, 1.
    const float width = 3 * TILE_WIDTH;
    setContentSize(engine::Size(width, PICTURE_HEIGHT));
    // The corner tile's real width decides the right edge, so a narrower last column narrows the
    // picture. The nominal width stands only when that tile is missing.
    if (engine::Sprite* corner = m_tiles[8])
        setContentSize(engine::Size(corner->getPositionX() + corner->getContentSize().width, PICTURE_HEIGHT));
}

void GameBackground::buildCamera() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The window as the picture sees it inside the scaled world node.
    const float scale = worldScaleFor(window);
    const float w = window.width / scale;
    const float h = window.height / scale;
    const engine::Size& size = getContentSize();
    // The centre must stay half a view away from each edge. A view of 1136 x 640 on a 3072 x 1280
    // picture gives x from 568 to 2504 and y from 320 to 960.
    m_cameraTop = size.height - h / 2.f;
    m_cameraRight = size.width - w / 2.f;
    m_cameraBottom = h / 2.f;
    m_cameraLeft = w / 2.f;

    const engine::Vec2 corners[4] = {{m_cameraLeft, m_cameraTop},
                                     {m_cameraRight, m_cameraTop},
                                     {m_cameraRight, m_cameraBottom},
                                     {m_cameraLeft, m_cameraBottom}};
    const engine::Vec2 spawn = getSpawnPoint();
    static const char* const SIDES[4] = {"top", "right", "bottom", "left"};
    // Each triangle joins one side of the camera rectangle to the spawn point. The order top,
    // right, bottom, left must match the cases in calcDist, which picks its axis by this index.
    for (int i = 0; i < 4; ++i) {
        auto triangle = std::make_unique<AreaInfo>(SIDES[i], static_cast<uint8_t>(i));
        triangle->addVertex(corners[i]);
        triangle->addVertex(corners[(i + 1) % 4]);
        triangle->addVertex(spawn);
        m_depthTriangles[static_cast<std::size_t>(i)] = std::move(triangle);
    }
}

engine::Vec2 GameBackground::getSpawnPoint() const {
    return engine::Vec2(static_cast<float>(SCENE_SPAWN_X[m_sceneType]),
                        static_cast<float>(SCENE_SPAWN_Y[m_sceneType]));
}

void GameBackground::onExit() {
    Node::onExit();
    // The tiles were created with this node as their owner in the resource manager, so the same
    // key gives them back.
    ResourceManager::getInstance()->releaseResources(this);
}

// ---- walk borders ----

bool GameBackground::isInBorder(const engine::Vec2& point) const {
    return m_walkBorder && m_walkBorder->contains(point);
}

int GameBackground::getBorderMin(int y) const {
    return m_walkBorder ? m_walkBorder->getMinX(y) : 0;
}

// Without a border the pair is 0 and -1, an empty range, which fix takes as nothing to correct.
int GameBackground::getBorderMax(int y) const {
    return m_walkBorder ? m_walkBorder->getMaxX(y) : -1;
}

// Goes from the anchor down to the bottom edge: y 400, height 200, anchor 0.5 and scale 0.5 give
// row 350. The cast cuts towards zero.
int GameBackground::footRow(const ZombieView* view) {
    return static_cast<int>(view->getPositionY() -
                            view->getContentSize().height * view->getAnchorPoint().y * view->getScaleY());
}

double GameBackground::widthLeftOfAnchor(const ZombieView* view) {
    return static_cast<double>(view->getContentSize().width) * view->getAnchorPoint().x * view->getScaleX();
}

double GameBackground::widthRightOfAnchor(const ZombieView* view) {
    return static_cast<double>(view->getContentSize().width) * (1.0 - view->getAnchorPoint().x) *
           view->getScaleX();
}

// The unnamed last argument, the choice of road, has no effect here because this class has a
// single border.
void GameBackground::put(ZombieView* view, float xFraction, float) {
    if (view) putInRange(view, m_walkBorder.get(), xFraction);
}

void GameBackground::putInRange(ZombieView* view, const BorderMap* border, float xFraction) {
    // The view must be moved first, since the foot row that selects the border range depends on
    // its y.
    view->setPosition(getSpawnPoint());
    const int y = footRow(view);
    const int min = border ? border->getMinX(y) : 0;
    const int max = border ? border->getMaxX(y) : -1;
    // The range is for the anchor, not the body's edges. With a border of 1000 to 1400 and a body
    // 100 wide anchored at its middle, x may run from 1045 to 1355, and a fraction of 0.25 gives
    // 1122.5.
    const int left = static_cast<int>(min + widthLeftOfAnchor(view) - OVERHANG);
    const int right = static_cast<int>(max - widthRightOfAnchor(view) + OVERHANG);
    float x = 0.f;
    float fraction = 0.5f;
    if (right <= left) {
        // A range too narrow for the body: the middle, never a draw over an empty range.
        x = static_cast<float>(left + right) / 2.f;
    } else {
        x = xFraction < 0.f ? static_cast<float>(Utils::random(left, right))
                            : static_cast<float>(left) + static_cast<float>(right - left) * xFraction;
        // Worked back from x so that a random draw also yields a share; fixPathIn uses it to find
        // the same relative place on other rows.
        fraction = (x - static_cast<float>(left)) / static_cast<float>(right - left);
    }
    view->setPositionX(x);
    view->setPlacementFraction(fraction);
    engine::log(TAG, "Zombie Position:x:%f\t+y:%f", static_cast<double>(x),
                static_cast<double>(view->getPositionY()));
}

bool GameBackground::nudge(ZombieView* view, double v) {
    v = std::clamp(v, -static_cast<double>(MAX_FIX), static_cast<double>(MAX_FIX));
    if (v == 0.0) return false;
    view->setPositionX(static_cast<float>(view->getPositionX() + v));
    return true;
}

// Compares the body's drawn edges with the border itself, without the overhang that put allows, so
// a zombie put at the very edge is drawn in over later calls. The left side is tested first. An
// edge at 995 against a minimum of 1000 asks for 5, and nudge grants 2.
bool GameBackground::fix(ZombieView* view) {
    if (!view) return false;
    const int y = footRow(view);
    // A foot row at or below the picture's bottom, or one with an empty range, leaves the view
    // alone.
    if (y <= 0) return false;
    const int min = getBorderMin(y);
    const int max = getBorderMax(y);
    if (max < min) return false;
    const double left = view->getPositionX() - widthLeftOfAnchor(view);
    const double right = view->getPositionX() + widthRightOfAnchor(view);
    double v = 0.0;
    if (left < min)
        v = min - left;
    else if (right > max)
        v = max - right;
    return nudge(view, v);
}

void GameBackground::fixPath(ZombieView* view) {
    if (view) fixPathIn(view, m_walkBorder.get(), false);
}

void GameBackground::fixPathIn(ZombieView* view, const BorderMap* border, bool strict) {
    if (!border) return;
    const int y = footRow(view);
    const double left = border->getMinX(y) + widthLeftOfAnchor(view) - OVERHANG;
    const double right = border->getMaxX(y) - widthRightOfAnchor(view) + OVERHANG;
    // The target is recomputed for the current foot row, so a zombie keeps its relative place as
    // the road widens or narrows: a share of 0.25 stays a quarter of the way across.
    const double target = left + (right - left) * view->getPlacementFraction();
    const double x = view->getPositionX();
    const double gap = target - x;
    const bool far = strict ? std::abs(gap) > PATH_STEP : std::abs(gap) >= PATH_STEP;
    // Moves one step while the target is further off, then lands exactly on it, so x does not
    // swing around the target.
    view->setPositionX(static_cast<float>(far ? x + (gap > 0 ? PATH_STEP : -PATH_STEP) : target));
}

// ---- shots and depth ----

void GameBackground::onBullet(ShotBullet* shot) {
    if (!shot) return;
    const engine::Vec2 point = convertToNodeSpace(shot->getPoint());
    HIT_AREA area = HA_NULL;
    // Without a material map the value is 0, and a value that matches none of the materials leaves
    // the area at HA_NULL.
    switch (m_materialMap ? m_materialMap->getPointData(getContentSize(), point) : 0) {
        case ColorAreaMap::MATERIAL_WOOD:
            area = HA_WOOD;
            break;
        case ColorAreaMap::MATERIAL_METAL:
            area = HA_METAL;
            break;
        case ColorAreaMap::MATERIAL_GROUND:
            area = HA_GROUND;
            break;
        default:
            break;
    }
    shot->setHitArea(area);
    engine::log(TAG, "%s", areaName(area));

    BulletMark* mark = BulletMark::createBulletMark(shot);
    // The impact is created only after this check, so a shot that gets no mark leaves no effect
    // either.
    if (!mark) return;
    OnetimeAnimatedSprite* impact = HitEffect::createHitEffect(point, area);
    mark->setPosition(point);
    const float depth = calcDist(point, true);
    engine::log(TAG, "dist:\t%f", static_cast<double>(depth));
    attach(mark, depth, 1.f);
    if (impact) attach(impact, depth, mark->getPicture()->getScale());
    // Must follow attach, which sets the scale read here. A mark scaled to 0.4 starts at opacity
    // 102, and scales of 1 or more are held at 255, which keeps the value within a byte.
    mark->setStartOpacity(static_cast<uint8_t>(std::min(mark->getScale() * 255.f, 255.f)));
    mark->startAction();
}

// Replaces a point on the scenery by its ground vertex, finds the triangle that holds the result,
// and measures how far it lies from that triangle's side towards the spawn point. A point outside
// all four triangles gets 0.
float GameBackground::calcDist(const engine::Vec2& point, bool useSpecial) const {
    engine::Vec2 p = point;
    const engine::Size& size = getContentSize();
    if (useSpecial && m_specialAreas && m_specialAreas->contains(size, p)) {
        int index = 0;
        const uint8_t d = m_specialAreas->getPointData(size, p, &index);
        if (d == 255) return View3D::MAX_Z_DISTANCE;
        // The ground below the wall or object: its vertex d, in the picture's pixels.
        engine::Vec2 vertex;
        if (m_specialAreas->getVertex(index, d, vertex)) {
            // Outline vertices are in the map's reference size, so they are scaled to the picture
            // before use; an axis with no reference size is taken unscaled.
            const engine::Size ref = m_specialAreas->getReferenceSize();
            p = engine::Vec2(ref.width > 0.f ? vertex.x * size.width / ref.width : vertex.x,
                             ref.height > 0.f ? vertex.y * size.height / ref.height : vertex.y);
        }
    }
    const engine::Vec2 spawn = getSpawnPoint();
    for (std::size_t i = 0; i < m_depthTriangles.size(); ++i) {
        if (!m_depthTriangles[i]->contains(p)) continue;
        float e = 0.f, c = 0.f, s = 0.f;
        switch (i) {
            case 0:
                e = m_cameraTop, c = p.y, s = spawn.y;
                break;
            case 1:
                e = m_cameraRight, c = p.x, s = spawn.x;
                break;
            case 2:
                e = m_cameraBottom, c = p.y, s = spawn.y;
                break;
            default:
                e = m_cameraLeft, c = p.x, s = spawn.x;
                break;
        }
        // A spawn point level with this side would make the division below divide by zero.
        if (s == e) return 0.f;
        // Here t is the percentage of the way from the side to the spawn point, and squaring it
        // makes depth grow slowly at first. With the bottom side at 320 and the spawn at 620, a
        // point at 470 has t = 50 and depth 25. On an edge shared by two triangles both give the
        // same t, so the first match is enough.
        const float t = (c - e) * 100.f / (s - e);
        return t * t / 100.f;
    }
    return 0.f;
}

void GameBackground::attach(engine::Node* node, float depth, float scale) {
    if (!node) return;
    node->setScale(View3D::calcScaleRate(depth) * scale);
    addChild(node, 0);
}
