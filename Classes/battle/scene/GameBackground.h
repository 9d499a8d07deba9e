#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/SceneTables.h"
#include "battle/ShotBullet.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

namespace engine {
class Sprite;
}
class AreaInfo;
class AreaMap;
class BorderMap;
class ColorAreaMap;
class ZombieView;

// The painted scene of a battle: the picture, 3 x 3 tiles of a 3072 x 1280 picture (row 2, column 3
// is covered by tile 1, 3), with its three maps: the hit material a missed shot struck, the walk
// border that keeps every zombie's feet on the road, and the scenery outlines that give a point
// on a wall or an object the depth of the ground below it. It places new zombies on their path,
// nudges walking ones back inside the border, turns a missed shot into a fading mark, and works
// out the depth of a picture point so that marks shrink with distance.
//
// Points are in the background's own space: picture pixels, y up from the picture's bottom.
class GameBackground : public engine::Node {
public:
    static constexpr float TILE_WIDTH = 1024.f;
    static constexpr float TILE_HEIGHT = 512.f;
    static constexpr float PICTURE_HEIGHT = 1280.f;
    // How far a zombie's body may hang over its border on either side when it is put.
    static constexpr float OVERHANG = 5.f;
    // The most a walking zombie is pulled back per step.
    static constexpr float MAX_FIX = 2.f;
    // The step of fixPath towards the zombie's share of the path.
    static constexpr float PATH_STEP = 0.1f;

    // A MultiPathBackground for the scene with two roads, else a GameBackground; auto-released,
    // null when the scene is out of range.
    static GameBackground* createGameBackground(SceneType scene);
    // The scale of the world node that holds the background on a window of that size: the picture
    // covers the window at the design size's proportions.
    static float worldScaleFor(const engine::Size& window);

    // Builds the picture and loads the maps; the camera rectangle follows the window size of the
    // director and the world node's scale.
    virtual bool init(SceneType scene);
    virtual bool isInBorder(const engine::Vec2& point) const;
    // The walk range of the foot row y; an empty row has max below min.
    virtual int getBorderMin(int y) const;
    virtual int getBorderMax(int y) const;
    // Places a new zombie at the spawn point's height within the walk range of its foot row: at
    // random when xFraction < 0, else at that share of the range (the body may overhang the
    // border by 5 either way). The share is kept in the view. pathFraction chooses the road of a
    // scene that has two.
    virtual void put(ZombieView* view, float xFraction, float pathFraction);
    // Pulls a walking zombie back towards the inside of its border, at most 2 a call; true when
    // the zombie was moved.
    virtual bool fix(ZombieView* view);
    // Moves a zombie by at most 0.1 towards its kept share of the path width at its foot row.
    virtual void fixPath(ZombieView* view);

    void onExit() override;

    SceneType getSceneType() const { return m_sceneType; }
    // The material of a missed shot becomes its hit area; a mark and an impact are left where a
    // material was struck, sized by the depth there.
    void onBullet(ShotBullet* shot);
    // The depth 0-100 of a point of the picture: 0 on the sides of the camera rectangle, 100 at
    // the spawn point; with useSpecial a point on the scenery takes the depth of the ground below
    // it, and one on the far background 100.
    float calcDist(const engine::Vec2& point, bool useSpecial) const;
    // Adds the node at draw order 0, scaled as a view at that depth times `scale`.
    void attach(engine::Node* node, float depth, float scale);

    // The range of the screen centre over the picture: top y, right x, bottom y, left x.
    float getCameraTop() const { return m_cameraTop; }
    float getCameraRight() const { return m_cameraRight; }
    float getCameraBottom() const { return m_cameraBottom; }
    float getCameraLeft() const { return m_cameraLeft; }
    engine::Vec2 getSpawnPoint() const;
    const ColorAreaMap* getMaterialMap() const { return m_materialMap.get(); }

    GameBackground();

protected:
    ~GameBackground() override;

    // The foot row of a view: the bottom of its content, as a whole number.
    static int footRow(const ZombieView* view);
    // Widths of the view's body left and right of its anchor, as drawn.
    static double widthLeftOfAnchor(const ZombieView* view);
    static double widthRightOfAnchor(const ZombieView* view);
    // "Images/scene/<name>/<name><suffix>".
    static std::string scenePath(const char* name, const char* suffix);
    // Moves the view to the spawn point and to x in the border's range at its foot row.
    void putInRange(ZombieView* view, const BorderMap* border, float xFraction);
    void fixPathIn(ZombieView* view, const BorderMap* border, bool strict);
    // x += v, with v cut to +-MAX_FIX; true when x changed.
    static bool nudge(ZombieView* view, double v);
    const BorderMap* getWalkBorder() const { return m_walkBorder.get(); }

private:
    void buildPicture(const char* name);
    void buildCamera();

    std::array<engine::Sprite*, 9> m_tiles{};  // children
    std::unique_ptr<ColorAreaMap> m_materialMap;
    std::array<std::unique_ptr<AreaInfo>, 4> m_depthTriangles;
    std::unique_ptr<AreaMap> m_specialAreas;
    std::unique_ptr<BorderMap> m_walkBorder;
    SceneType m_sceneType = ST_COUNTRY_NIGHT;
    float m_cameraTop = 0.f;
    float m_cameraRight = 0.f;
    float m_cameraBottom = 0.f;
    float m_cameraLeft = 0.f;
};
