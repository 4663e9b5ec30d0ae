/*
 * Sets up the shipped board for tests and lets them write and read it as short strings. The
 * fixture registers the types, attaches a spy in place of the real screens and loads the scene;
 * tests then place units, drag them with the pointer and compare Board, read from the live slots,
 * with Saved, read from the store. What the board asks of the screens ends up in the spy's fields.
 */
#pragma once

#include <gmock/gmock.h>

#include "board/TowerManager.hpp"
#include "engine/render/Camera.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/BattleTypes.hpp"
#include "level_flow/GameControl.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "support/EngineTest.hpp"
#include "support/UiQueries.hpp"
#include "units/UnitTower.hpp"

// Notes what the board asks of the screens.
struct ScreensSpy : BattleScreens, Object {
    // IsOverTrash compares for equality, so a test has to move the pointer to exactly this point
    // to be over the trash.
    static constexpr Vec2 Trash{270, 20};

    GameState CurrentState() const override { return state; }
    // The request is noted but the state stays as it is; a test that needs another state sets it
    // directly.
    void ChangeStage(GameState requested) override { requests.push_back(requested); }
    void ShowMessage(std::string_view text, bool) override { message = text; }
    void HideMessage() override { message.clear(); }
    void UpdateNewCost(std::int64_t newCost) override { cost = newCost; }
    void MakeRoomForTrash(bool shown) override { trashShown = shown; }
    bool IsOverTrash(Vec2 point) const override { return point == Trash; }
    void SetUnlockedUnit(UnitTower& unit) override { unlockedLevel = unit.prefabID; }
    void SetSlotToUnlock(int slot) override { slotToUnlock = slot; }

    GameState state = GameState::Play;
    std::vector<GameState> requests;
    std::string message;
    std::int64_t cost = 0;
    bool trashShown = false;
    int unlockedLevel = -1;
    int slotToUnlock = -1;
};

// The shipped board, for a player who has passed the first tutorial. A board is written as its levels by slot, with
// a dot for an empty slot and none after the last unit: "0.2".
class BoardTest : public EngineTest {
protected:
    BoardTest() {
        RegisterBattleTypes();
        // The spy is passed twice because it is both the interface and the Object behind it.
        BattleScreens::Attach(screens, screens);
        GameControl::buyUnitLevelGap = 5;
        Record().isPassTutorial = true;
        LoadScene("Board");
    }

    static DataCreatePlayer& Record() { return GameManager::Instance()->dataCreatePlayer; }
    static UnitTower& UnitOn(int slot) { return *Ref(TowerManager::SelectInfos().at(slot).GetTower()); }
    static Vec2 Slot(int slot) { return Camera::Main()->WorldToScreen(TowerManager::SelectInfos().at(slot).GetPos()); }

    // The position in the text is the slot and the character the level, so "0.2" builds level 0 in
    // slot 0 and level 2 in slot 2.
    void Place(std::string_view board) {
        for (int slot = 0; slot < std::ssize(board); ++slot) {
            if (board[slot] != '.') TowerManager::NewBuildTower(slot, static_cast<int>(Digits.find(board[slot])));
        }
        Step(3);
    }

    // Also checks the board against itself: a unit must stand exactly on its slot, and the
    // occupied slots must be as many as the active towers.
    static std::string Board() {
        std::vector<SlotTDInfo> entries;
        for (int slot = 0; const SelectInfo& info : TowerManager::SelectInfos()) {
            if (const UnitTower* unit = info.GetTower()) {
                entries.push_back({unit->prefabID, slot});
                EXPECT_EQ(unit->Owner().Position(), info.GetPos()) << "slot " << slot;
            }
            ++slot;
        }
        EXPECT_EQ(entries.size(), TowerManager::GetActiveTowerList().size());
        return Written(entries);
    }

    // What the store holds, which is what a relaunch would find.
    static std::string Saved() { return Written(UtilityGame::LoadDataCreatePlayer().slots); }

    void Drag(int from, Vec2 to) {
        Press(Slot(from));
        MoveTo(to);
        Release();
    }

    ScreensSpy screens;

private:
    // 't' is the highest level.
    static constexpr std::string_view Digits = "0123456789abcdefghijklmnopqrst";

    // Level 4 in slot 1 and level 3 in slot 2 give ".43". An empty list gives an empty text: the
    // search returns npos, and adding 1 wraps it to 0. A slot beyond the twelfth makes at() throw.
    static std::string Written(const std::vector<SlotTDInfo>& entries) {
        std::string board(12, '.');
        for (const SlotTDInfo& entry : entries) {
            EXPECT_EQ(board.at(entry.slotIndex), '.') << "slot " << entry.slotIndex << " is listed twice";
            board.at(entry.slotIndex) = Digits.at(entry.towerLevel);
        }
        return board.substr(0, board.find_last_not_of('.') + 1);
    }
};
