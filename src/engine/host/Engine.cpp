#include "engine/host/Engine.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/AnimationTypes.hpp"
#include "engine/animation/ParticleEmitter.hpp"
#include "engine/animation/ScopedPoses.hpp"
#include "engine/animation/Tweens.hpp"
#include "engine/audio/AudioTypes.hpp"
#include "engine/content/TypeInfo.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Worker.hpp"
#include "engine/device/Input.hpp"
#include "engine/device/Screen.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Picking.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/ResourceStore.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/RoutineTask.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/storage/PreferenceStore.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/UiTypes.hpp"

namespace {

// Whoever hears of a change of the pause may change it again, as an advert shown on the return from the background
// does, so one frame may report several. Such a chain is two or three long; one that answers every change with
// another would keep the reports going for ever, so a frame makes at most this many, and the rest wait for the next.
constexpr int MostPauseReports = 8;

void RegisterEngineTypes() {
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
}

} // namespace

Engine::Engine(const EngineOptions& options) {
    MainThread::Adopt();
    RegisterEngineTypes();
    Resources::SetFolders(options.contentFolders);
    Application::SetDataFolder(options.dataFolder);
    Screen::SetSize(options.width, options.height);
    Random::Seed(options.seed);
    Time::StartCalendar(options.unixSeconds);
    Worker::SetLockstep(options.repeatable);
    Sounds::Open(options.sound);
    if (options.dataFolder.empty()) return;
    try {
        store = std::make_unique<PreferenceStore>(options.dataFolder);
    } catch (...) {
        ProcessState::Reset();
        throw;
    }
}

Engine::~Engine() {
    Lifecycle::ReportQuit();
    store.reset();
    SceneLoader::Instance().Abandon();
    RoutineTask::DiscardAll();
    Lifecycle::Shutdown();
    ResourceStore::Instance().Clear();
    ProcessState::Reset();
}

void Engine::Step(double realSeconds, const std::function<void()>& draw) {
    PauseReports reports{.left = MostPauseReports};
    ReportPause(reports);
    if (!paused) {
        GameFrame(realSeconds, draw);
    } else {
        Time::PassRealTime(realSeconds);
        Sounds::Rest();
        if (!Application::IsPausedBy(PauseCause::Background)) OverlayFrame(draw);
    }
    // At once, so that the press it cancels is the old one and not the first one meant for what comes next.
    ReportPause(reports);
    if (store) store->EndFrame();
}

void Engine::Draw(const std::function<void()>& draw) {
    Layout::ApplyAll();
    if (!draw) return;
    const ScopedPoses poses;
    draw();
}

void Engine::WaitForSaves() {
    if (!store) return;
    store->EndFrame();
    store->WaitUntilIdle();
}

void Engine::GameFrame(double realSeconds, const std::function<void()>& draw) {
    Time::BeginFrame(realSeconds);
    MainThread::RunPosted();
    SceneLoader::Instance().Step();
    InputFeed::BeginFrame();
    Lifecycle::RunFirstFrames();
    while (Time::BeginFixedStep()) {
        Lifecycle::RunFixedStep();
        Time::EndFixedStep();
    }
    UiPointer::Dispatch();
    Picking::Dispatch(UiPointer::IsOverUi());
    Lifecycle::RunFrame();
    RoutineTask::ResumeDue();
    Tweens::Step();
    ParticleEmitter::StepAll();
    Sounds::Step();
    Guarded([] { Application::OnOverlayFrame()(Time::RealDelta()); });
    Draw(draw);
    RoutineTask::ResumeAtEndOfFrame();
    Lifecycle::DisposeDoomed();
}

void Engine::OverlayFrame(const std::function<void()>& draw) {
    InputFeed::BeginFrame();
    UiPointer::Dispatch();
    Guarded([] { Application::OnOverlayFrame()(Time::RealDelta()); });
    Draw(draw);
}

void Engine::ReportPause(PauseReports& reports) {
    const bool wasPaused = paused;
    // Whoever hears of a resume may pause again at once, as an advert on the return from the background does. The game
    // and its sound then stand still throughout.
    while (paused != Application::IsPaused()) {
        if (reports.left == 0) {
            TellOfPauseLoop(reports);
            break;
        }
        --reports.left;
        paused = !paused;
        // Once for the overlay, which must not inherit the press, and once for the game when it runs again.
        InputFeed::CancelPress();
        if (const Ref<Component> changer = Lifecycle::ReportPause(paused)) {
            std::string name =
                fmt::format("{} on {}", ShortTypeName(changer->Type().type), changer->Owner().PathName());
            if (std::ranges::find(reports.changers, name) == reports.changers.end()) {
                reports.changers.push_back(std::move(name));
            }
        }
        if (paused && store) store->SaveNow();
    }
    if (paused != wasPaused) Sounds::SetPaused(paused);
}

// Once: a loop such as this is in the code, and meets every frame the same way.
void Engine::TellOfPauseLoop(const PauseReports& reports) {
    if (std::exchange(isPauseLoopTold, true)) return;
    LogError("The pause changed again each time it was reported, {} times in one frame, by {}: what hears of a change "
             "must not answer every one with another",
             MostPauseReports, fmt::join(reports.changers, ", "));
}
