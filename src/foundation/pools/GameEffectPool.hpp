#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/pools/IdleQueue.hpp"
#include "foundation/pools/ObjectTable.hpp"
#include "foundation/singletons/SingletonMono.hpp"

class Camera;
class TextFX;

enum class GameEffectType { MergeAble, MergeSuccess, Destroyed, TextFX };
ENUM_NAMES(GameEffectType, MergeAble, MergeSuccess, Destroyed, TextFX)

struct FX {
    GameEffectType type = GameEffectType::MergeAble;
    Ref<SceneObject> effect;

    RECORD_FIELDS(FX, type, effect)
};

// The board's effects and floating texts, reused oldest first.
class GameEffectPool : public SingletonMono<GameEffectPool> {
public:
    // An active effect for the caller to place. Null for `TextFX`, and for a type that `fxList` lacks.
    SceneObject* GetEffectByType(GameEffectType type);
    // Returning an effect that is already back changes nothing.
    void ReturnToEffectPool(GameEffectType type, SceneObject& effect);
    // Dropped while `maxNumOfFX` texts are showing.
    void SetTextFX(Vec3 worldPosition, const std::string& text);

    void OnCreated() override;

    std::vector<FX> fxList;
    int maxNumOfFX = 0;
    Ref<SceneObject> uiFXHolder;
    Ref<TextFX> textTemplate;

private:
    TextFX* AvailableText();

    std::map<GameEffectType, IdleQueue> poolEff;
    ObjectTable<bool> isIdle;
    std::vector<Ref<TextFX>> textList;
    Ref<Camera> mainCam;

    FIELDS(GameEffectPool, Component, fxList, maxNumOfFX, uiFXHolder, textTemplate)
};
