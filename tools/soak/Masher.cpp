/*
 * Turns the round's dice into one random action for each call of Act. Targets are looked up afresh
 * for every action, and where there is no board or no control to aim at, the choice falls back to
 * AnyPoint. All choices draw from the same dice, so adding, dropping or reordering a draw changes
 * everything that follows for a given seed. Faults carry over from one action to the next until
 * Relent clears them.
 */
#include "soak/Masher.hpp"

#include "engine/content/EnumNames.hpp"
#include "engine/core/Application.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Input.hpp"
#include "engine/device/Screen.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/UiRect.hpp"
#include "foundation/GameUtils.hpp"
#include "playtest/Observe.hpp"
#include "playtest/Targets.hpp"
#include "sdk/local/LocalServices.hpp"
#include "sdk/local/ServiceFault.hpp"

namespace {

// Faults are drawn and looped over as 0 to FaultCount - 1, so ServiceFault must number its
// enumerators from 0 without gaps.
constexpr int FaultCount = boost::mp11::mp_size<boost::describe::describe_enumerators<ServiceFault>>::value;
// Past the 10 s after which a return brings the app-open advert, by a frame at least.
constexpr float LongStay[] = {10.1f, 120.f};

bool SeesBoard() {
    return Observe::ScreenState().has_value();
}

} // namespace

// The limits are cumulative: a roll of 45 to 69 drags, which is 25 in 100, and 87 to 99 only
// waits.
void Masher::Act() {
    const int roll = round.dice.Range(0, 100);
    if (roll < 35) return game.Tap(AnyControl());
    if (roll < 45) return game.Tap(round.Chance(0.5f) ? AnyPoint() : AnySlot());
    if (roll < 70) return Drag();
    if (roll < 80) return Drum();
    if (roll < 83) return Minimise();
    if (roll < 87) return BreakSomething();
    game.Wait(round.dice.Range(0.f, 4.f));
}

void Masher::Relent() {
    game.Release();
    Device::OverrideReachability(true);
    // Covers all faults, not just those in broken, which keeps its entries for Broken().
    for (int fault = 0; fault < FaultCount; ++fault) LocalServices::SetFailing(ServiceFault{fault}, false);
}

Vec2 Masher::AnyPoint() {
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // so with both draws in one call the seed would not settle which is x.
    const float x = round.dice.Range(-0.05f, 1.05f);
    return Screen::Size() * Vec2(x, round.dice.Range(-0.05f, 1.05f));
}

Vec2 Masher::AnySlot() {
    if (!SeesBoard()) return AnyPoint();
    return Targets::SlotPoint(round.dice.Range(0, GameUtils::BOARD_SLOT_COUNT));
}

// With a board, about 80 drops in 100 go to a slot, 8 to the trash and 12 anywhere.
Vec2 Masher::AnyDrop() {
    if (!SeesBoard() || round.Chance(0.8f)) return AnySlot();
    return round.Chance(0.4f) ? Targets::Locate("trash") : AnyPoint();
}

// Mostly one that a press would reach.
Vec2 Masher::AnyControl() {
    const bool mustReach = round.Chance(0.9f);
    std::vector<Vec2> points;
    for (const Control* control : Scenes::FindAll<Control>()) {
        const Vec2 centre = UiRect::Of(control->Owner()).WorldCentre();
        if (!mustReach || UiPointer::PressTarget(centre) == &control->Owner()) points.push_back(centre);
    }
    // Pick must not get an empty list, as it would dereference the end.
    return points.empty() ? AnyPoint() : round.Pick(points);
}

// Anything may happen with the unit in hand.
void Masher::Drag() {
    game.Press(AnySlot());
    game.MoveTo(AnyPoint());
    game.Step(round.dice.Range(0, 40));
    if (round.Chance(0.05f)) Minimise();
    if (round.Chance(0.05f)) BreakSomething();
    game.MoveTo(AnyDrop());
    game.Release();
}

// Two fingers, faster than the frames come.
void Masher::Drum() {
    const Vec2 points[] = {AnyControl(), round.Chance(0.5f) ? AnyControl() : AnySlot()};
    for (int beats = round.dice.Range(2, 12); beats > 0; --beats) {
        const int finger = round.dice.Range(0, 2);
        InputFeed::MoveFinger(finger, points[finger]);
        // Zero frames put several touches into the same frame.
        game.Step(round.dice.Range(0, 3));
        if (round.Chance(0.8f)) InputFeed::LiftFinger(finger);
    }
    InputFeed::LiftFinger(0);
    InputFeed::LiftFinger(1);
    game.Step(round.dice.Range(1, 25));
}

void Masher::Minimise() {
    Application::SetPaused(PauseCause::Background, true);
    // Without staysAway the odds are not drawn at all, so the flag also shifts the later draws of
    // a seed.
    const bool stayLong = staysAway && round.Chance(0.5f);
    game.Wait(stayLong ? round.dice.Range(LongStay[0], LongStay[1]) : round.dice.Range(0.f, 2.f));
    Application::SetPaused(PauseCause::Background, false);
    if (!stayLong) return;
    round.NoteOnce("rounds that stayed away over 10 s");
    // The game hears of the return in the next frame.
    game.Step();
    if (LocalServices::Overlay() == "appOpen") round.NoteOnce("rounds that came back to the app-open advert");
}

void Masher::BreakSomething() {
    Device::OverrideReachability(round.Chance(0.75f));
    const ServiceFault fault{round.dice.Range(0, FaultCount)};
    // Flips the fault, so drawing it a second time mends it; broken still remembers it.
    LocalServices::SetFailing(fault, !LocalServices::IsFailing(fault));
    if (LocalServices::IsFailing(fault)) broken.insert(fault);
}
