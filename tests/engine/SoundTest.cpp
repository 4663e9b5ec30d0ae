/*
 * Plays clips built from recipes through a running engine and measures the resulting mix: its
 * amplitude at a frequency, its peak, or its largest jump between samples. Sixty steps make a
 * second of sound at 44100 samples a second, and the samples are interleaved left and right. Most
 * tests launch the engine with a chosen output, step it, then take the mix gathered since it was
 * last taken, so offsets into a mix follow from the steps made before. Others hand a recipe
 * straight to the synthesizer and examine its samples. Two components answer reports of a pause
 * with a further change, to test how game and sound stay together.
 */
#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/audio/SoundListener.hpp"
#include "engine/audio/SoundSource.hpp"
#include "engine/audio/Synthesizer.hpp"
#include "engine/content/EnumNames.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Resources.hpp"
#include "support/EngineTest.hpp"
#include "support/Hearing.hpp"

namespace {

class SoundTest : public EngineTest {
protected:
    // A source with a second of 440 Hz at half of full scale.
    SoundSource& Launch(SoundOutput output) {
        // The output is an option of the engine's start, so it has to be set before the relaunch,
        // and the object is created after it, in the new engine.
        options.sound = output;
        Relaunch();
        WriteContent("Hum.json", R"({ "type": "SoundClip", "recipe": { "seconds": 1, "step": 1, "peak": 0.5,
            "voices": { "hum": { "tones": [{ "sustain": 1 }] } } } })");
        SoundSource& source = SceneObject::Create("Speaker").Add<SoundSource>();
        source.clip = Resources::Load<SoundClip>("Hum");
        return source;
    }

    // The first three steps are thrown away, so that a fade or a change of settings stays out of
    // the measurement. The six measured last 0.1 s, which holds whole cycles of the tones used: 44
    // at 440 Hz, 88 at 880 Hz.
    Vec2 Heard(float hertz) {
        Step(3);
        Sounds::TakeMix();
        Step(6);
        return AmplitudeAt(hertz, Sounds::TakeMix());
    }
};

TEST_F(SoundTest, ASourceKeepsRealTimeHeardOrNotAndWaitsOutEveryPause) {
    for (const SoundOutput output : {SoundOutput::None, SoundOutput::Loopback}) {
        SoundSource& source = Launch(output);
        // With game time at a standstill, the clip can reach its end only in real time.
        Time::SetScale(0);
        source.settings.pitch = 2;
        source.Play();
        Step(10);
        source.Pause();
        Step(100);
        EXPECT_FALSE(source.IsPlaying());
        source.Resume();
        Application::SetPaused(PauseCause::Overlay, true);
        Step(100);
        Application::SetPaused(PauseCause::Overlay, false);
        // At pitch 2 the one-second clip lasts 30 steps. The 10 before the pause and these 19 make
        // 29, so it still plays, and two more pass its end. Neither wait of 100 steps may count.
        Step(19);
        EXPECT_TRUE(source.IsPlaying());
        Step(2);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(SoundTest, SettingsAreHeardInTheMix) {
    struct Case {
        const char* name;
        SoundSettings settings;
        float hertz;
        Vec2 expected;
    };
    // Panning hard to one side doubles that side: 0.5 of peak times 0.5 of volume is 0.25 in the
    // centre, but 0.5 on the left. The 0.25 expected at four units is likewise twice a quarter of
    // the peak. The linear rolloff ends at 3 units, short of those four.
    const Case cases[]{
        {"plain", {}, 440, {0.5f, 0.5f}},
        {"quiet", {.volume = 0.2f}, 440, {0.1f, 0.1f}},
        {"mute", {.mute = true}, 440, {0, 0}},
        {"an octave up", {.pitch = 2}, 880, {0.5f, 0.5f}},
        {"left", {.volume = 0.5f, .pan = -1}, 440, {0.5f, 0}},
        {"four units to the right", {.spatialBlend = 1}, 440, {0, 0.25f}},
        {"out of earshot", {.spatialBlend = 1, .rolloff = Rolloff::Linear, .maxDistance = 3}, 440, {0, 0}},
    };
    SoundSource& source = Launch(SoundOutput::Loopback);
    // The source stays at the origin, so a listener at -4 has it four units to the right. Cases
    // without a spatial blend are not affected.
    SceneObject::Create("Ears").Add<SoundListener>().Owner().SetPosition({-4, 0, 0});
    for (const Case& c : cases) {
        source.settings = c.settings;
        // A case takes nine steps, 0.15 s, so the one-second clip of the case before has not run
        // out when the next begins.
        source.Play();
        const Vec2 heard = Heard(c.hertz);
        EXPECT_NEAR(heard.x, c.expected.x, 0.02f) << c.name;
        EXPECT_NEAR(heard.y, c.expected.y, 0.02f) << c.name;
    }
}

TEST_F(SoundTest, ALoopOutlastsAFloodOfOneShotsAndEndsWithItsSource) {
    SoundSource& source = Launch(SoundOutput::Loopback);
    source.settings.loop = true;
    source.Play();
    for (int i = 0; i < 2 * Mixer::MaxChannels; ++i) source.PlayOnce(*source.clip);
    // Longer than the one-second one-shots last, so what is heard afterwards can only be the loop,
    // at 0.5 of peak times 0.5 of listener volume.
    RunFor(2.3);
    SoundListener::SetVolume(0.5f);
    EXPECT_NEAR(Heard(440).x, 0.25f, 0.02f);
    Destroy(source.Owner());
    EXPECT_NEAR(Heard(440).x, 0, 1e-3f);
}

// Twelve towers of a kind fire in one step.
TEST_F(SoundTest, TwelveCopiesOfAClipBegunTogetherAreLouderThanOneButNeverTwiceAsLoud) {
    SoundSource& source = Launch(SoundOutput::Loopback);
    for (int i = 0; i < 12; ++i) source.PlayOnce(*source.clip);
    Step();
    // Two copies in phase at full level would reach 1.
    EXPECT_NEAR(PeakOf(Sounds::TakeMix()), 0.75f, 0.01f) << "two begin in the first frame";
    Step(29);
    // The first frame has already been taken, so this is the peak of the 29 after it. One copy
    // alone peaks at 0.5, hence a lower bound just above that and an upper bound of twice that.
    const float peak = PeakOf(Sounds::TakeMix());
    EXPECT_GT(peak, 0.55f);
    EXPECT_LT(peak, 1);
}

TEST_F(SoundTest, AVolleyOfManyClipsIsTemperedButALoopBegunWithItIsNot) {
    SoundSource& source = Launch(SoundOutput::Loopback);
    source.settings.loop = true;
    // These tones, like the loop's 440 Hz, make whole cycles in the 0.1 s measured, so one does
    // not leak into the amplitude of another.
    for (const int hertz : {600, 700, 800, 900}) {
        WriteContent(fmt::format("Beep{}.json", hertz), fmt::format(R"({{ "type": "SoundClip", "recipe": {{
            "seconds": 1, "step": 1, "peak": 0.5, "voices": {{ "beep": {{ "tones": [{{ "hertz": {}, "sustain": 1 }}] }} }}
        }} }})",
                                                                    hertz));
        source.PlayOnce(*Resources::Load<SoundClip>(fmt::format("Beep{}", hertz)));
    }
    source.Play();
    // The steps of Heard, written out because both amplitudes must come from one mix, and taking
    // it leaves nothing for a second measurement.
    Step(3);
    Sounds::TakeMix();
    Step(6);
    const std::vector<float> mix = Sounds::TakeMix();
    EXPECT_NEAR(AmplitudeAt(440, mix).x, 0.5f, 0.02f) << "the loop";
    // The loop counts towards the five although its own level is untouched: 0.5 * sqrt(3 / 5) is
    // about 0.39, where an untempered beep would give 0.5.
    EXPECT_NEAR(AmplitudeAt(700, mix).x, 0.5f * std::sqrt(3.f / 5), 0.02f) << "one of five clips";
}

TEST_F(SoundTest, ARecordingIsLimitedAsTheDeviceIsAndAPauseFadesToSilenceAndBack) {
    // Lengths in floats, two to a sample frame: 735 * 2 = 1470 for a step, 44 * 2 = 88 for a
    // millisecond.
    constexpr std::size_t Frame = Sounds::SampleRate / 60 * 2;
    constexpr std::size_t Millisecond = Sounds::SampleRate / 1000 * 2;
    for (const SoundOutput output : {SoundOutput::Loopback, SoundOutput::Recording}) {
        SoundSource& hum = Launch(output);
        WriteContent("Drone.json", R"({ "type": "SoundClip", "recipe": { "seconds": 2, "step": 2, "peak": 1,
            "voices": { "drone": { "tones": [{ "sustain": 1 }] } } } })");
        SoundSource& drone = SceneObject::Create("Drone").Add<SoundSource>();
        drone.clip = Resources::Load<SoundClip>("Drone");
        hum.Play();
        drone.Play();
        Step(30);
        Application::SetPaused(PauseCause::Overlay, true);
        Step(30);
        Application::SetPaused(PauseCause::Overlay, false);
        Step(30);
        const std::vector<float> mix = Sounds::TakeMix();
        ASSERT_EQ(mix.size(), 90 * Frame);
        const std::span heard(mix);
        // Hum and drone are the same tone begun together, so their peaks add up to 0.5 + 1 = 1.5.
        // Loopback passes that on, while a recording is held to 1.
        const float loudest = output == SoundOutput::Loopback ? 1.5f : 1;
        EXPECT_NEAR(PeakOf(heard.first(30 * Frame)), loudest, 0.02f);
        EXPECT_GT(PeakOf(heard.subspan(30 * Frame + 9 * Millisecond, Millisecond)), loudest / 10) << "fading out";
        // Begins 20 ms after the pause, when the fade must be over, and ends before the resume at
        // frame 60.
        EXPECT_EQ(PeakOf(heard.subspan(30 * Frame + 20 * Millisecond, 28 * Frame)), 0);
        EXPECT_LT(PeakOf(heard.subspan(60 * Frame, Millisecond)), loudest / 10) << "fading in";
        EXPECT_NEAR(PeakOf(heard.last(28 * Frame)), loudest, 0.02f);
        // The steepest slope of the undisturbed tone is the measure for both seams. Sound cut off
        // near a crest would jump by almost the whole amplitude, many times that slope.
        const float playing = LargestStep(heard.first(30 * Frame));
        EXPECT_LT(LargestStep(heard.subspan(29 * Frame, 2 * Frame)), playing * 1.1f) << "no cut at the pause";
        EXPECT_LT(LargestStep(heard.subspan(59 * Frame, 2 * Frame)), playing * 1.1f) << "no cut at the resume";
    }
}

// As an advert shown on the return from the background does, once.
struct TakesTheScreenOnReturn final : Component {
    void OnPauseChanged(bool paused) override {
        // The exchange lets this happen once. Otherwise the end of the overlay's own pause would
        // bring on another, and the game would never resume.
        if (!paused && !std::exchange(taken, true)) Application::SetPaused(PauseCause::Overlay, true);
    }
    bool taken = false;
};

TEST_F(SoundTest, WhatTakesTheScreenOnAReturnFromTheBackgroundFindsTheSoundStillPaused) {
    constexpr std::size_t Frame = Sounds::SampleRate / 60 * 2;
    SoundSource& hum = Launch(SoundOutput::Loopback);
    hum.settings.loop = true;
    hum.Play();
    Step(30);
    Application::SetPaused(PauseCause::Background, true);
    Step(30);
    hum.Owner().Add<TakesTheScreenOnReturn>();
    const std::int64_t frame = Time::Frame();
    Application::SetPaused(PauseCause::Background, false);
    Step(30);
    EXPECT_EQ(Time::Frame(), frame) << "no frame of the game";
    Application::SetPaused(PauseCause::Overlay, false);
    Step(30);

    const std::vector<float> mix = Sounds::TakeMix();
    ASSERT_EQ(mix.size(), 120 * Frame);
    const std::span heard(mix);
    // Spans both pauses and the return between them at frame 60, leaving out one frame for the
    // fade at the start. A resume let through for even a moment would be heard here.
    EXPECT_EQ(PeakOf(heard.subspan(31 * Frame, 59 * Frame)), 0);
    EXPECT_NEAR(PeakOf(heard.last(28 * Frame)), 0.5f, 0.02f);
}

// Answers every change of the pause with another while it is told to, as a fault might. It gives up after a thousand
// in a row, so that reports without end still end.
struct AnswersEveryPause final : Component {
    void OnPauseChanged(bool paused) override {
        // Asking for the opposite of what was just reported makes a further change each time, so
        // the reports alternate between paused and resumed.
        if (answering && ++heard <= 1000) Application::SetPaused(PauseCause::Overlay, !paused);
    }
    bool answering = true;
    int heard = 0;
};

TEST_F(SoundTest, WhatAnswersEveryChangeOfThePauseHearsOfEightAFrameAndTheGameAndItsSoundFollowWhatItHeard) {
    constexpr std::size_t Frame = Sounds::SampleRate / 60 * 2;
    SoundSource& hum = Launch(SoundOutput::Loopback);
    hum.settings.loop = true;
    hum.Play();
    Step(30);
    AnswersEveryPause& answers = hum.Owner().Add<AnswersEveryPause>();
    std::int64_t frame = Time::Frame();
    Application::SetPaused(PauseCause::Overlay, true);
    for (int i = 0; i < 30; ++i) {
        // Counted afresh each frame, which also keeps the count far from the thousand at which the
        // component gives up.
        answers.heard = 0;
        Step();
        ASSERT_EQ(answers.heard, 8) << "frame " << i;
    }
    // Thirty frames reached the limit, yet the error is logged once.
    EXPECT_EQ(Logged(LogLevel::Error, "changed again each time it was reported, 8 times in one frame, by "
                                      "AnswersEveryPause on Speaker"),
              1);
    // The eighth change it heard of was a resume.
    EXPECT_EQ(Time::Frame(), frame + 30);
    // The answer to the eighth report asked for a pause again. That request stands, though it is
    // not reported until the next frame, so the game ran on meanwhile.
    EXPECT_TRUE(Application::IsPaused());

    answers.answering = false;
    frame = Time::Frame();
    Step(30);
    EXPECT_EQ(Time::Frame(), frame) << "paused at the first report it let be";
    Application::SetPaused(PauseCause::Overlay, false);
    Step(30);
    const std::vector<float> mix = Sounds::TakeMix();
    ASSERT_EQ(mix.size(), 120 * Frame);
    const std::span heard(mix);
    EXPECT_NEAR(PeakOf(heard.subspan(30 * Frame, 30 * Frame)), 0.5f, 0.02f);
    EXPECT_LT(LargestStep(heard.first(60 * Frame)), LargestStep(heard.first(30 * Frame)) * 1.1f) << "no cut";
    EXPECT_EQ(PeakOf(heard.subspan(61 * Frame, 29 * Frame)), 0);
    EXPECT_NEAR(PeakOf(heard.last(28 * Frame)), 0.5f, 0.02f);
}

TEST_F(SoundTest, EdgesAndBendsAreRoundedSoThatAHighNoteDoesNotAlias) {
    // The harmonics 13 and 15 of 2637 Hz lie above half the sample rate, and fold back to these. Without rounding,
    // they would be heard at 1 / n of the fundamental from a saw or a square, and 1 / n^2 from a triangle.
    constexpr float Fundamental = 2637;
    // 13 * 2637 = 34281 folds to 9819 Hz, and 15 * 2637 = 39555 to 4545 Hz. Both harmonics are
    // odd, since a square and a triangle have no even ones.
    constexpr std::pair<int, float> Folded[]{{13, 44100 - 13 * Fundamental}, {15, 44100 - 15 * Fundamental}};
    for (const Waveform wave : {Waveform::Saw, Waveform::Square, Waveform::Triangle}) {
        Recipe recipe{.seconds = 1, .step = 1, .peak = 1};
        recipe.voices["tone"] = {.tones{{.wave = wave, .hertz = Fundamental, .sustain = 1}}};
        const std::vector<float> samples = Synthesize(recipe);
        // In interleaved floats this is the quarter second from 0.25 s on, away from the start and
        // end of the tone.
        const std::span held = std::span(samples).subspan(Sounds::SampleRate / 2, Sounds::SampleRate / 2);
        const float fundamental = AmplitudeAt(Fundamental, held).x;
        for (const auto& [harmonic, folded] : Folded) {
            const float unrounded =
                1.f / static_cast<float>(wave == Waveform::Triangle ? harmonic * harmonic : harmonic);
            // Asks for a tenth of the unrounded level: for harmonic 13, 1/130 of the fundamental
            // from a saw or square and 1/1690 from a triangle.
            EXPECT_LT(AmplitudeAt(folded, held).x, fundamental * unrounded / 10)
                << EnumName(wave) << " at " << folded << " Hz";
        }
    }
}

TEST_F(SoundTest, AnEchoComesFromWhereItsVoiceStands) {
    // The energy of the left over that of the right.
    const auto leaning = [](float pan) {
        Recipe recipe{.seconds = 2, .step = 0.25f, .echoFeedback = 0.5f};
        recipe.voices["tap"] = {.tones{{.decay = 0.05f}}, .notes{"A4 . . ."}, .pan = pan, .echo = 1};
        const std::vector<float> samples = Synthesize(recipe);
        Vec2 energy;
        // Even samples are the left channel and odd ones the right, which go to x and y.
        for (std::size_t i = 0; i < samples.size(); ++i) energy[static_cast<int>(i % 2)] += samples[i] * samples[i];
        return energy.x / energy.y;
    };
    EXPECT_NEAR(leaning(0), 1, 0.01f);
    // Echoes that came back from the centre would add equally to both sides and pull this ratio
    // towards 1.
    EXPECT_GT(leaning(-0.5f), 2);
    EXPECT_NEAR(leaning(-0.5f), 1 / leaning(0.5f), 0.01f);
}

TEST_F(SoundTest, NotesSoundInTuneAndInTimeAndAWrongOneFailsTheLoad) {
    Recipe recipe{.seconds = 2, .step = 0.5f, .peak = 1};
    // The bar takes up no step and the second string carries on from the first: C4, a rest, the
    // chord, and the chord held by the dash. That fills the four steps of 0.5 s.
    recipe.voices["tune"] = {.tones{{.sustain = 1}}, .notes{"C4 | .", "Eb5+F#3 -"}};
    const std::vector<float> samples = Synthesize(recipe);
    const auto inStep = [&](std::size_t step) {
        // Half a second of stereo is as many floats as the sample rate, so the rate serves as both
        // offset and length of a step.
        return std::span(samples).subspan(step * Sounds::SampleRate, Sounds::SampleRate);
    };
    // The peak of 1 is reached where the two notes of the chord add up, 0.5 each. One gain for the
    // whole clip leaves the single C4 at 0.5 too.
    EXPECT_NEAR(AmplitudeAt(261.63f, inStep(0)).x, 0.5f, 0.02f);
    EXPECT_LT(AmplitudeAt(261.63f, inStep(1)).x, 0.02f);
    EXPECT_NEAR(AmplitudeAt(622.25f, inStep(3)).x, 0.5f, 0.02f);
    EXPECT_NEAR(AmplitudeAt(185, inStep(3)).x, 0.5f, 0.02f);

    WriteContent("Sour.json", R"({ "type": "SoundClip", "recipe": { "voices": { "tune": { "notes": ["H4"] } } } })");
    EXPECT_THROW(Resources::LoadObject("Sour"), ContentError);
}

} // namespace
