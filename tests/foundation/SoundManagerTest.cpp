/*
 * Plays sounds through SoundManager into a loopback output and measures the resulting mix instead
 * of trusting the manager's own state. Each test clip is a tone of one frequency, so Level can
 * pick a single clip out of the mix and give its volume. The manager gets its sound switch and its
 * table through two callbacks that read fixture fields, which lets a test change either one. The
 * last two tests use the shipped table to check loudness and loops.
 */
#include "engine/audio/SoundClip.hpp"
#include "engine/audio/SoundSource.hpp"
#include "engine/audio/Synthesizer.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Resources.hpp"
#include "foundation/FoundationTypes.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "support/EngineTest.hpp"
#include "support/Hearing.hpp"

namespace {

using Quillon::Sound::Audio;
using Quillon::Sound::SoundManager;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        RegisterFoundationTypes();
        // The output is chosen before Relaunch so that the new engine starts with it, and the
        // content and the connection follow for that engine.
        options.sound = SoundOutput::Loopback;
        Relaunch();
        // Each clip is a steady tone named after its frequency.
        for (const int hertz : {300, 500, 700, 900}) {
            WriteContent(fmt::format("Hum{}.json", hertz), fmt::format(R"({{ "type": "SoundClip", "recipe": {{
                "seconds": 4, "step": 4, "peak": 0.4, "voices": {{ "hum": {{ "tones": [{{ "hertz": {}, "sustain": 1 }}] }} }}
            }} }})",
                                                                       hertz));
        }
        // Rows without an audioType count as music. PistolShoot has two rows with different tones,
        // which makes it audible which one was chosen.
        WriteContent("Table.json", R"({ "type": "SoundData", "soundElements": [
            { "soundName": "MusicBackground", "clip": "Hum300", "loop": true, "persist": true, "fadeOutSeconds": 1 },
            { "soundName": "BossMusic", "clip": "Hum500", "loop": true, "fadeInSeconds": 2 },
            { "soundName": "Click", "audioType": "Sound", "clip": "Hum700", "volume": 0.5 },
            { "soundName": "Win", "audioType": "UISound", "clip": "Hum700" },
            { "soundName": "PistolShoot", "audioType": "Sound", "clip": "Hum700" },
            { "soundName": "PistolShoot", "audioType": "Sound", "clip": "Hum900" }] })");
        SoundManager::Connect([this] { return soundOn; }, [this] { return Resources::Load<SoundData>(table); });
    }

    // Listens for a tenth of a second, after the last change has settled.
    void Listen() {
        Step(3);
        // This result is thrown away: it empties the mix of earlier sound, so that the next take
        // holds just the following six steps.
        Sounds::TakeMix();
        Step(6);
        mix = Sounds::TakeMix();
    }
    // 1 at the clip's full volume.
    float Level(float hertz) const { return AmplitudeAt(hertz, mix).x / 0.4f; }
    static SoundClip* Hum(int hertz) { return Resources::Load<SoundClip>(fmt::format("Hum{}", hertz)); }
    static std::size_t SourceCount() { return SoundManager::Instance().Owner().GetAllInChildren<SoundSource>().size(); }

    std::string table = "Table";
    bool soundOn = true;
    std::vector<float> mix;
};

TEST_F(SoundManagerTest, MusicCrossFadesOnRealTimeAndIsRecycled) {
    SoundManager::PlaySound(SoundName::MusicBackground);
    const Audio* background = SoundManager::GetAudio(Hum(300));
    Listen();
    EXPECT_NEAR(Level(300), 1, 0.03f) << "a fade of no seconds is instant";

    Time::SetScale(0);
    SoundManager::PlaySound(SoundName::BossMusic);
    RunFor(0.4);
    Listen();
    // The listening window is centred 0.1 seconds after its start, so the levels are those at 0.5
    // seconds: half of the 1 second fade out, and a quarter of the 2 second fade in. Game time is
    // stopped, so the fades must run on real time.
    EXPECT_NEAR(Level(300), 0.5f, 0.03f);
    EXPECT_NEAR(Level(500), 0.25f, 0.03f);
    RunFor(2);
    Listen();
    EXPECT_NEAR(Level(300), 0, 0.01f);
    EXPECT_NEAR(Level(500), 1, 0.03f);
    EXPECT_FALSE(background->AudioSource()->IsEnabled());

    // BossMusic has no fade out and MusicBackground no fade in, so the change is immediate. The
    // first Audio object plays again, and the number of sources stays at two.
    SoundManager::PlaySound(SoundName::MusicBackground);
    Listen();
    EXPECT_NEAR(Level(300), 1, 0.03f);
    EXPECT_NEAR(Level(500), 0, 0.01f);
    EXPECT_TRUE(background->IsPlaying());
    EXPECT_EQ(SourceCount(), 2u);
}

TEST_F(SoundManagerTest, PlayingTheCurrentMusicAgainFadesItInAnew) {
    SoundManager::PlaySound(SoundName::BossMusic);
    RunFor(3);
    SoundManager::PlaySound(SoundName::BossMusic);
    RunFor(0.9);
    Listen();
    // The window's centre is 1 second into a fade of 2, hence 0.5; without a restart the level
    // would still be 1.
    EXPECT_NEAR(Level(500), 0.5f, 0.03f);
}

TEST_F(SoundManagerTest, MusicThatHasYetToFadeInIsNotTakenForStopped) {
    SoundManager::PlaySound(SoundName::BossMusic);
    // A step of no length leaves the music at the very start of its fade, where the manager must
    // not mistake it for finished and recycle it.
    engine->Step(0);
    RunFor(2);
    Listen();
    EXPECT_NEAR(Level(500), 1, 0.03f);
}

TEST_F(SoundManagerTest, ARecycledAudioNeverSharesItsSource) {
    SoundManager::PlaySound(Hum(300));
    // The clip lasts 4 seconds, so its source is free by now and may go to the 500 hertz clip.
    // Playing the first clip again must then use another source, or one tone would cut off the
    // other.
    RunFor(4.1);
    SoundManager::PlaySound(Hum(500));
    SoundManager::PlaySound(Hum(300));
    Listen();
    EXPECT_NEAR(Level(300), 1, 0.03f);
    EXPECT_NEAR(Level(500), 1, 0.03f);
}

TEST_F(SoundManagerTest, AnAudioWhoseSourceIsGoneIsRecycled) {
    SceneObject& carrier = SceneObject::Create("Carrier");
    // The sound loops and would not end by itself, so it can stop playing only because its source
    // went away with the carrier.
    const int id = SoundManager::PlaySound(Hum(300), {.loop = true, .sourceTransform = carrier});
    Destroy(carrier);
    Step(2);
    EXPECT_FALSE(SoundManager::GetAudio(id)->IsPlaying());
}

TEST_F(SoundManagerTest, ABasicSoundHeedsItsOwnVolumeAndTheGlobalOnes) {
    SoundManager::SetGlobalVolume(0.8f);
    SoundManager::SetGlobalSoundsVolume(0.5f);
    SoundManager::PlayBasicSound(SoundName::Click);
    Listen();
    // The row's 0.5, the global 0.8 and the sounds' 0.5 multiply to 0.2.
    EXPECT_NEAR(Level(700), 0.2f, 0.02f);
}

TEST_F(SoundManagerTest, EachSwitchSilencesOnlyItsOwnKind) {
    SoundManager::PlaySound(SoundName::Click);
    // The flag behind the callback and the manager's own switch are changed together, here and
    // when sound comes back.
    soundOn = false;
    SoundManager::SetSound(false);
    SoundManager::PlaySound(SoundName::MusicBackground);
    SoundManager::PlayClipOnShot(Hum(900), 1);
    Listen();
    EXPECT_NEAR(Level(300), 1, 0.03f);
    EXPECT_NEAR(Level(700) + Level(900), 0, 0.01f);

    soundOn = true;
    SoundManager::SetSound(true);
    SoundManager::SetGlobalMusicVolume(0);
    Listen();
    EXPECT_NEAR(Level(300) + Level(900), 0, 0.01f);
    // The click was only muted and returns at its row's volume of 0.5. The one-shot started while
    // sound was off is dropped for good, so 900 hertz stays silent.
    EXPECT_NEAR(Level(700), 0.5f, 0.03f);
}

TEST_F(SoundManagerTest, ANameKeepsItsRowAndEffectsReuseIdleSources) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 12; ++i) SoundManager::PlaySound(SoundName::PistolShoot);
        Listen();
        // Comparing the two conditions for inequality demands that exactly one tone is heard: all
        // twelve shots use the same row.
        EXPECT_NE(Level(700) > 0.1f, Level(900) > 0.1f);
        EXPECT_EQ(SourceCount(), 12u);
        // The clips end within these 4 seconds, and the second round must get by with the same
        // twelve sources.
        RunFor(4);
    }
}

TEST_F(SoundManagerTest, NamesThatPlayNothing) {
    // Win has a row, but its UISound type plays nothing through this call. The three names
    // together may log a single missing row.
    for (const SoundName name : {SoundName::MaxValue, SoundName::Win, SoundName::Lose}) SoundManager::PlaySound(name);
    Listen();
    EXPECT_LT(PeakOf(mix), 1e-4f);
    EXPECT_EQ(Logged(LogLevel::Error, "no row for"), 1);
}

TEST_F(SoundManagerTest, OnlyPersistentAudioSurvivesASceneLoadAndPausesByType) {
    WriteContent("Scenes/Next.json", R"({ "objects": [] })");
    SoundManager::PlaySound(SoundName::MusicBackground);
    const int passing = SoundManager::PlaySound(Hum(900), {.loop = true});
    // The clip played directly does not count as music and keeps sounding through this pause.
    SoundManager::PauseAllMusic();
    Listen();
    EXPECT_NEAR(Level(300), 0, 0.01f);
    EXPECT_NEAR(Level(900), 1, 0.03f);

    SoundManager::ResumeAll();
    LoadScene("Next");
    Listen();
    EXPECT_NEAR(Level(300), 1, 0.03f);
    EXPECT_NEAR(Level(900), 0, 0.01f);
    EXPECT_EQ(SoundManager::GetAudio(passing), nullptr);
}

TEST_F(SoundManagerTest, TheShippedMixDoesNotClipWithTwelveTowersFiringInUnison) {
    using enum SoundName;
    // Takes effect because the table callback reads this name when it is called, not when it was
    // connected.
    table = "Configuration/SoundData";
    SoundManager::PlaySound(BossMusic);
    RunFor(2);
    for (const SoundName shot : {PistolShoot, TankShoot, BubbleShoot, FlameShoot, TeslaShoot, LaserShoot}) {
        for (int volley = 0; volley < 12; ++volley) {
            for (int tower = 0; tower < 12; ++tower) SoundManager::PlaySound(shot);
            SoundManager::PlaySound(BombnutShoot);
            SoundManager::PlayClipOnShot(Resources::Load<SoundClip>("Sounds/CreepPop0"), 0.5f);
            if (volley % 6 == 0) SoundManager::PlaySound(MergeSuccess);
            // Twelve volleys of 15 steps make 3 seconds per weapon. TakeMix then returns
            // everything since the last take, so the peak covers the overlapping tails of earlier
            // volleys too. It has to exceed 0.3 to show that sound was really there, and stay
            // below 1.
            Step(15);
        }
        const float peak = PeakOf(Sounds::TakeMix());
        EXPECT_GT(peak, 0.3f) << static_cast<int>(shot);
        EXPECT_LT(peak, 1) << static_cast<int>(shot);
    }
}

TEST_F(SoundManagerTest, TheShippedMusicLoopsWithoutAClick) {
    for (const SoundElement& row : Resources::Load<SoundData>("Configuration/SoundData")->soundElements) {
        if (row.audioType != AudioType::Music) continue;
        const std::vector<float> samples = Synthesize(row.clip->recipe);
        EXPECT_TRUE(row.loop);
        // A loop jumps from its end to its start, and a large step between the two values would be
        // heard as a click.
        EXPECT_NEAR(samples[0], samples[samples.size() - 2], 0.02f) << row.clip->ResourcePath();
        EXPECT_GT(PeakOf(std::span(samples).last(Sounds::SampleRate / 2)), 0.1f) << "a gap before the loop";
    }
}

} // namespace
