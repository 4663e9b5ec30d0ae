/*
 * Passes the foundation's types to `RegisterTypes`, in groups, after registering those of the SDK.
 * Registration happens only when the function is called, not through static objects here. It keeps
 * no note of having run, so a second call would go through all the lists again.
 */
#include "foundation/FoundationTypes.hpp"

#include "engine/animation/ParticleEmitter.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/events/TovarinEventDispatcher.hpp"
#include "foundation/localization/LocalizeHelper.hpp"
#include "foundation/pools/EffectReturns.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "foundation/pools/ParticlesFXActivater.hpp"
#include "foundation/pools/TextFX.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "foundation/startup/AdjustCamera.hpp"
#include "foundation/startup/BuildConfig.hpp"
#include "foundation/startup/LogViewer.hpp"
#include "foundation/startup/LoggerStatus.hpp"
#include "foundation/timing/TimerBehavior.hpp"
#include "foundation/tweens/EffectTween.hpp"
#include "foundation/utilities/RenameTools.hpp"
#include "foundation/utilities/SliderComponent.hpp"
#include "sdk/SdkTypes.hpp"

void RegisterFoundationTypes() {
    // Included here, so whoever calls this function need not register the SDK's types separately.
    // A new foundation type has to be added to one of the lists below.
    RegisterSdkTypes();
    RegisterTypes<Tovarin::EventDispatcher, TimerBehavior, RenameTools, SliderComponent>();
    RegisterTypes<ObjectPoolManager, GameEffectPool, ReturnToEffectPool, SelfUnPoolFX, ParticlesFXActivater, TextFX>();
    RegisterTypes<Quillon::Localization::LanguageData, Quillon::Localization::LocalizeHelper>();
    RegisterTypes<SoundData, Quillon::Sound::SoundManager, EffectTween>();
    RegisterTypes<AdjustCamera, BuildConfig, LoggerStatus, LogViewer>();
}
