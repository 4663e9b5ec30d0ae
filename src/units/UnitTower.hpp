#pragma once

#include <vector>

#include "units/Unit.hpp"
#include "units/towers/Construction.hpp"

class BuildPlatform;

// For menus only: what a tower does follows from its flags.
enum class TowerType { Turret, AOE, Support, Resource, Mine, Block };
ENUM_NAMES(TowerType, Turret, AOE, Support, Resource, Mine, Block)

// The unit that stands on a board slot. Its `prefabID` is its level on the merge board.
class UnitTower : public Unit {
public:
    enum class UpgradeType { None = -1, LevelUp, Replace };

    UnitTower* GetTower() override { return this; }
    bool IsTurret() const override { return isTurret; }
    bool IsAOE() const override { return isAOE; }
    bool IsSupport() const override { return isSupport; }
    bool IsResource() const override { return isResource; }
    bool IsMine() const override { return isMine; }
    bool IsBlock() const { return !(isTurret || isAOE || isSupport || isResource || isMine); }
    bool IsPreview() const override { return isPreview; }
    bool InConstruction() const override { return construction.IsUnderWay(); }
    TargetGroup GetTargetGroup() const override { return targetGroup; }

    // Runs by itself, one frame after the tower's first.
    void Init();
    void Build(bool isUpgrade = false);
    // A level-up in place while `statsList` has one; after that the tower is replaced by one of `upgradeTowerList`.
    void Upgrade(int upgradeIdx = 0);
    void Sell();
    void Destroyed(bool spawnEffDestroyed = true, bool destroyedByAttack = true) override;

    UpgradeType GetUpgradeType() const;
    int GetUpgradeOptionCount() const;
    UnitTower* GetUpgradeTower(int idx) const;
    bool ReadyForUpgrade(int idx) const;
    // A negative level means the current one.
    std::vector<float> GetCost(int lvl = -1) const;
    std::vector<float> GetUpgradeCost(int idx = 0) const;
    std::vector<float> GetSellValue() const;
    float GetBuildDuration(int lvl) const { return ResolveWithPerks(StatId::BuildDur, lvl); }
    float GetSellDuration(int lvl) const { return ResolveWithPerks(StatId::SellDur, lvl); }
    int GetDisplayLevel() const { return level + (construction.IsUpgrading() ? 2 : 1); }
    ConstructState GetConstructState() const { return construction.State(); }
    float GetConstructionStatus() const { return construction.Status(); }

    // The id that a tower keeps through its upgrades.
    int GetTypeID() const { return typeID < 0 ? prefabID : typeID; }
    void SetTypeID(int id) { typeID = id; }
    void SetBuildPoint(BuildPlatform* platform, int id);

    // The board calls these as it registers and unregisters a tower; they keep the support buffs in step.
    static void NewTower(UnitTower& tower);
    static void RemoveTower(UnitTower& tower);
    void SupportBuffTower(UnitTower& tower);
    void SupportUnbuffTower(UnitTower& tower);

    // One to five stars under the descendant "StarGroup", with a new sprite for every five levels.
    void SetStarByPrefabId();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnDisabled() override;
    void Validate() const override;

    TowerType towerType = TowerType::Turret;
    bool isTurret = true;
    bool isAOE = false;
    bool isSupport = false;
    bool isResource = false;
    bool isMine = false;
    TargetGroup targetGroup = TargetGroup::All;
    // Being dragged: it neither fights nor counts as built.
    bool isPreview = false;
    bool hideInInspector = false;
    bool disableSelling = false;
    bool destroyOnTrigger = true;
    int lifeCostOnDestroyed = 0;
    int limitInScene = 0;
    float radius = 0.5f;

    Ref<BuildPlatform> buildPlatform;
    int nodeID = 0;
    bool unlockUpgradeViaPerk = false;
    std::vector<Ref<UnitTower>> upgradeTowerList;

    VisualObject effectBuilding;
    VisualObject effectBuilt;
    VisualObject effectSold;
    VisualObject effectDestroyed;
    VisualObject shootEffObj_AOE;
    VisualObject shootEffObj_Resource;
    VisualObject shootEffObj_Mine;
    Ref<SceneObject> auraFrenzyEff;
    std::vector<Ref<Sprite>> starSprites;
    Ref<Animator> additionalAnimator;
    Ref<KeyframeClip> additionalClipIdle;
    Ref<KeyframeClip> additionalClipAttack;

private:
    friend class RotateUnitToTargetJob;

    void InitAnimation() override { animation.Bind(); }
    float AnimPlayAttack() override;
    void AnimPlayIdle() override;

    Routine InitNextFrame();
    Routine JoinAimBatch();
    bool HasNextLevel() const { return level + 1 < std::ssize(statsList); }
    float ResolveWithPerks(StatId id, int lvl) const;
    void CompleteConstruction();
    void LeaveBoard(bool updatePath);

    void RunFunctions();
    void GainResources();
    void PulseArea();
    void TriggerMine();
    Routine FireMiscEffect(VisualObject visual);

    Construction construction;
    int typeID = -1;
    LiveLink aimLink;

    FIELDS(UnitTower, Unit, towerType, isTurret, isAOE, isSupport, isResource, isMine, targetGroup, isPreview,
           hideInInspector, disableSelling, destroyOnTrigger, lifeCostOnDestroyed, limitInScene, radius,
           unlockUpgradeViaPerk, upgradeTowerList, effectBuilding, effectBuilt, effectSold, effectDestroyed,
           shootEffObj_AOE, shootEffObj_Resource, shootEffObj_Mine, auraFrenzyEff, starSprites, additionalAnimator,
           additionalClipIdle, additionalClipAttack)
};
