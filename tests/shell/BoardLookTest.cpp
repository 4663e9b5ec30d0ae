/*
 * Builds units of each level in front of five-star units and checks, on several screen shapes and
 * in two segments, that none of them covers the stars of the slot behind. Everything is compared
 * in screen pixels as the main camera sees it: the star row becomes a rectangle, and each triangle
 * of the unit's baked meshes is tested against it. The screen size and slot count are set before
 * the battle is entered, and the board is emptied after each round.
 */
#include "board/TowerManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/model/Model.hpp"
#include "foundation/GameUtils.hpp"
#include "level_flow/BattlePrices.hpp"
#include "shell/ShellTest.hpp"
#include "support/Overlap.hpp"
#include "units/UnitTower.hpp"

namespace {

using namespace PlayerDataPrefabs;

// The widest row, which the others fit inside.
constexpr int FiveStars = 4;
// Of the looks' outlines, in world units.
constexpr float OutlineWidth = 0.013f;

struct Display {
    int width;
    int height;
    int segment;
};

// GoogleTest finds this by its name and uses it to describe a failing case, as in 540x960-1330.
void PrintTo(const Display& display, std::ostream* out) {
    *out << display.width << 'x' << display.height << '-' << display.segment;
}

using Triangle = std::array<Vec2, 3>;

// Where the unit's star row is on the screen, widened by the outlines drawn round the looks.
Rect StarRowOf(const UnitTower& unit, const Camera& camera) {
    const auto corners = GameUtils::GetChildByName(unit.Owner(), "StarGroup")->Get<UiRect>()->WorldCorners();
    // Starts inside out, so that the first corner sets both ends.
    Rect row{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec3& corner : corners) {
        row.min = glm::min(row.min, Vec2(camera.WorldToScreen(corner)));
        row.max = glm::max(row.max, Vec2(camera.WorldToScreen(corner)));
    }
    // An orthographic size is half the view's height in world units, so this turns world units
    // into pixels. With a height of 960 and a size of 6, for example, the outline is 0.013 * 960 /
    // 12 = 1.04 pixels. Widening the row once replaces widening each triangle of the unit.
    const float outline = OutlineWidth * static_cast<float>(Screen::Height()) / (2 * camera.orthographicSize);
    return {row.min - outline, row.max + outline};
}

bool Reaches(const UnitTower& unit, const Rect& area, const Camera& camera) {
    for (const MeshRenderer* renderer : unit.Owner().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->model) continue;
        const Mesh& mesh = renderer->model->Baked();
        const Mat4 world = renderer->Owner().WorldMatrix();
        const auto onScreen = [&](std::uint32_t index) {
            // The 1 as fourth component makes the matrix apply the object's position as well as
            // its rotation and scale.
            return Vec2(camera.WorldToScreen(Vec3(world * Vec4(mesh.vertices[index].position, 1))));
        };
        for (const auto* indices : {&mesh.opaque, &mesh.translucent}) {
            // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round for
            // an empty list.
            for (std::size_t i = 0; i + 2 < indices->size(); i += 3) {
                const Triangle triangle{onScreen((*indices)[i]), onScreen((*indices)[i + 1]),
                                        onScreen((*indices)[i + 2])};
                if (Overlap(triangle, area)) return true;
            }
        }
    }
    return false;
}

class BoardLookTest : public ShellTest, public testing::WithParamInterface<Display> {};

// Seen from behind and above, a unit rises into the slot behind it, where that slot's stars are.
TEST_P(BoardLookTest, NoUnitReachesTheStarsOfTheSlotBehind) {
    const Display display = GetParam();
    Screen::SetSize(display.width, display.height);
    SET_SLOT_COUNT(GameUtils::BOARD_SLOT_COUNT);
    EnterBattle(display.segment);
    const Camera& camera = *Camera::Main();
    const auto& slots = TowerManager::SelectInfos();
    // Slot c * 3 + 0 is at the back of column c.
    for (int level = 0; level <= GameUtils::UNIT_MAX_LEVEL(); ++level) {
        // Row 0 is left out, as it has no slot behind it.
        for (const int row : {1, 2}) {
            for (int column = 0; column < GameUtils::BOARD_SLOT_COL; ++column) {
                // For column 2 and row 1 the five-star unit goes into slot 6 and the unit under
                // test into slot 7, in front of it.
                TowerManager::NewBuildTower(column * 3 + row - 1, FiveStars);
                TowerManager::NewBuildTower(column * 3 + row, level);
            }
            Step(2);
            for (int column = 0; column < GameUtils::BOARD_SLOT_COL; ++column) {
                const UnitTower& behind = *slots[column * 3 + row - 1].GetTower();
                const UnitTower& unit = *slots[column * 3 + row].GetTower();
                EXPECT_FALSE(Reaches(unit, StarRowOf(behind, camera), camera))
                    << "level " << level << " in slot " << column * 3 + row;
            }
            // Loops over a copy, so that destroying a unit may change the active list without
            // upsetting the loop.
            for (const Ref<UnitTower>& unit : std::vector(TowerManager::GetActiveTowerList())) {
                unit->Destroyed(false, false);
            }
            // Lets the removal take effect before the next round builds on the same slots.
            Step(2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, BoardLookTest,
                         testing::Values(Display{540, 960, 1330}, Display{540, 960, 1331}, Display{1080, 2340, 1330},
                                         Display{1080, 2340, 1331}, Display{1080, 2400, 1330},
                                         Display{1080, 2400, 1331}, Display{1536, 2048, 1330},
                                         Display{1536, 2048, 1331}));

} // namespace
