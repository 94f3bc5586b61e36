// The game scene's sounds: every minigame's action sound, and the pause menu's volume and mute,
// applied at once and kept for the next launch.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/game/SoundSettings.h"
#include "src/minigames/ActionSounds.h"
#include "tests/game/GameFixture.h"
#include "tests/support/DiskRecording.h"

namespace {

class PauseMenuSound : public GameFixture {
 protected:
  // Looked up afresh at each call, because Relaunch destroys the world and a reference kept from
  // before it would dangle.
  SoundSettings& Controls() {
    auto* found = world().FindObject("/UI/PausedPanel/Frame/Sound");
    EXPECT_NE(found, nullptr);
    return *found->GetComponent<SoundSettings>();
  }
  engine::Audio& audio() { return world().Service<engine::Audio>(); }
};

TEST_F(PauseMenuSound, VolumeAndMuteApplyAtOnceAndLastIntoTheNextLaunch) {
  EXPECT_FALSE(audio().muted());
  EXPECT_FLOAT_EQ(audio().volume(), 0.8f) << "a first launch plays at the default volume";
  // The first tap goes through the button's own onClick, which also checks its wiring; the second
  // one below is sent by name straight to the handler.
  world().FindObject("/UI/PausedPanel/Frame/Sound/MuteButton")->GetComponent<engine::Button>()->onClick.Invoke();
  Controls().volumeSlider->SetValue(0.3f);
  Frame();
  EXPECT_TRUE(audio().muted());
  EXPECT_FLOAT_EQ(audio().volume(), 0.3f);
  EXPECT_EQ(Controls().muteIcon->sprite, "Images/Icons/Mute");

  // The old world is destroyed here, so whatever the new one shows must come from what was stored.
  // The slider and the icon are checked beside the audio service, since they could come up at
  // their defaults while the sound itself is right.
  Relaunch();
  EXPECT_TRUE(audio().muted());
  EXPECT_FLOAT_EQ(audio().volume(), 0.3f);
  EXPECT_FLOAT_EQ(Controls().volumeSlider->value, 0.3f);
  EXPECT_EQ(Controls().muteIcon->sprite, "Images/Icons/Mute");
  Send("/UI/PausedPanel/Frame/Sound", "MuteButton_OnTap");
  EXPECT_FALSE(audio().muted());
  EXPECT_EQ(Controls().muteIcon->sprite, "Images/Icons/Sound");
}

TEST_F(GameFixture, EveryMinigameOfTheRunHasAnActionSoundThatReads) {
  ASSERT_TRUE(ActionSounds::instance);
  // The names come from the manager's own list, so a minigame added there without a sound fails
  // here by name.
  for (const std::string& name : manager().allMinigameNames) {
    const std::string clip = ActionSounds::instance->ClipFor(name);
    ASSERT_FALSE(clip.empty()) << name;
    const auto file = world().Service<engine::Resources>().Locate(clip, {".wav"});
    ASSERT_FALSE(file.empty()) << name << ": " << clip;
    const auto sound = engine::LoadSoundClip(file, engine::Audio::kRate);
    EXPECT_TRUE(sound && !sound->samples.empty()) << name << ": " << sound.error();
  }
}

// Every shipped sound is a 16-bit mono file at the mixer's rate: it plays the very samples of
// its file's data chunk.
TEST_F(GameFixture, EveryShippedSoundPlaysItsFilesOwnSamples) {
  // The expected samples are cut from the raw bytes by hand, so that the loader is not compared
  // with itself.
  const auto folder = world().Service<engine::Resources>().root / "Sounds";
  std::size_t checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The chunk's name takes four bytes and its length four more, so the samples start 8 bytes on.
    // With the name at byte 36, the length is read at 40 and the samples from 44.
    const std::size_t data = bytes.find("data");
    ASSERT_NE(data, std::string::npos) << entry.path();
    std::uint32_t length = 0;  // little-endian, as this machine is
    std::memcpy(&length, bytes.data() + data + 4, 4);
    // Checked before the copy below, which would otherwise read past the end of a file that was
    // cut short.
    ASSERT_LE(data + 8 + length, bytes.size()) << entry.path();
    std::vector<std::int16_t> file(length / 2);
    std::memcpy(file.data(), bytes.data() + data + 8, file.size() * 2);
    const auto clip = engine::LoadSoundClip(entry.path(), engine::Audio::kRate);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ(clip->samples, file) << entry.path();
    ++checked;
  }
  // An empty or wrong folder would pass the loop without a single check; this asks for at least 31
  // sounds.
  EXPECT_GT(checked, 30u);
}

class RecordedGame : public GameFixture {
 protected:
  // The services belong to the base class, so their folder exists before this member is made and
  // they are destroyed after it.
  bt::testing::DiskRecording recording{services.folder() / "recording.f32"};
};

TEST_F(RecordedGame, TheCountdownTicksItsLastSecondsThenATimeoutBuzzesAndStrikes) {
  manager().allMinigameNames = {"SurveyStakes"};  // it makes no sound of its own until tapped
  recording.Start(world());
  StartRun();
  // The recording already runs while the minigame comes in, so its length at this moment is kept
  // to turn positions in the file into time since the minigame took input.
  const std::size_t started = recording.Recorded();
  const double limit = manager().currentGameTimeLimit();
  // The first tick is due at the limit less three seconds; a longer limit than 3.5 leaves at least
  // half a second of play before it.
  ASSERT_GT(limit, 3.5);
  MiniGameBase* timedOut = minigame();
  ASSERT_TRUE(RunUntil([&] { return timedOut->resultReported(); }));
  Run(3);  // the result, then the score panel with its strike

  using Recording = bt::testing::DiskRecording;
  const std::vector<float> samples = recording.Finish();
  // The onset is the zero point of every window below. It equals the sample count when nothing was
  // heard, hence the check that follows.
  const std::size_t first = Recording::Onset(samples);
  ASSERT_LT(first, samples.size()) << "no sound at all";
  // The countdown started a frame or so before the minigame took input.
  const double firstTick = static_cast<double>(first) / Recording::kRate - static_cast<double>(started) / Recording::kRate;
  // With a limit of 5 seconds, for example, the first tick is due 2 seconds after the minigame
  // took input, give or take a tenth.
  EXPECT_NEAR(firstTick, limit - 3, 0.1) << "the first tick, three seconds before the end";
  for (int tick = 0; tick < 3; ++tick) {
    // Each tick must sound within its first 50 ms and then leave exact silence: tick 1 is heard
    // from 1.00 to 1.05 s, and nothing from 1.1 to 1.9 s. This holds only because the chosen
    // minigame adds no sound of its own.
    EXPECT_GT(Recording::Loudness(samples, first, tick, tick + 0.05), 0.05) << "tick " << tick;
    EXPECT_EQ(Recording::Loudness(samples, first, tick + 0.1, tick + 0.9), 0) << "after tick " << tick;
  }
  // Three ticks a second apart put the timeout 3 seconds after the onset, so the buzz is sought
  // just past that.
  EXPECT_GT(Recording::Loudness(samples, first, 3.05, 3.3), 0.05) << "the fail buzz";
  // This window runs from 4.85 to 5.5 s. The three seconds run after the result reach to about 6
  // s, so the recording covers it.
  EXPECT_GT(Recording::Loudness(samples, first, 3.05 + 1.8, 5.5), 0.02) << "the strike";
}

TEST_F(RecordedGame, AResultSoundsItsStingThenTheScoreBoardItsOwnSteps) {
  struct Case {
    bool win;
    std::vector<const char*> heard;  // in this order, each alone at its start
  };
  for (const Case& c : {Case{true, {"Sounds/Win", "Sounds/JobFill", "Sounds/Star"}},
                        Case{false, {"Sounds/Fail", "Sounds/Strike"}}}) {  // an empty bar has nothing to lose
    SCOPED_TRACE(c.win ? "win" : "fail");
    // Each case gets a new world, so the score and bar filled by the win are not there when the
    // fail is played.
    Launch();
    manager().allMinigameNames = {"SurveyStakes"};
    bt::testing::DiskRecording take{services.folder() / "result.f32"};
    take.Start(world());
    StartRun();
    MiniGameBase* played = minigame();
    if (c.win) Win();
    else Fail();
    ASSERT_TRUE(WaitForNextMinigame(played));
    const std::vector<float> samples = take.Finish();
    // The clips are sought in the mixed output, so the search needs the volume they were played
    // at.
    const float volume = world().Service<engine::Audio>().volume();
    std::size_t from = 0;
    for (const char* clip : c.heard) {
      const auto sound = engine::LoadSoundClip(world().Service<engine::Resources>().Locate(clip, {".wav"}),
                                               engine::Audio::kRate);
      ASSERT_TRUE(sound) << sound.error();
      const auto at = bt::testing::DiskRecording::Find(samples, bt::testing::DiskRecording::SamplesOf(*sound), volume, from);
      ASSERT_TRUE(at) << clip << " is not heard after sample " << from;
      // The next search starts one sample past this clip's start, not past its end: the order is
      // enforced, yet a clip may begin while the one before it still rings. Found at sample 48000,
      // the next is sought from 48001.
      from = *at + 1;
    }
  }
}

TEST_F(RecordedGame, EveryThirdResultSoundsTheSpeedUp) {
  manager().allMinigameNames = {"SurveyStakes"};
  bt::testing::DiskRecording take{services.folder() / "speed-up.f32"};
  take.Start(world());
  StartRun();
  // The number of games is read from the manager, so the test follows the setting. The wait after
  // the last win spans the whole speed-up, which comes before the next minigame takes input.
  for (int game = 0; game < manager().gamesPerSpeedUp; ++game) {
    MiniGameBase* played = minigame();
    Win();
    ASSERT_TRUE(WaitForNextMinigame(played));
  }
  const std::vector<float> samples = take.Finish();
  const auto speedUp = engine::LoadSoundClip(world().Service<engine::Resources>().Locate("Sounds/SpeedUp", {".wav"}),
                                             engine::Audio::kRate);
  ASSERT_TRUE(speedUp) << speedUp.error();
  EXPECT_TRUE(bt::testing::DiskRecording::Find(samples, bt::testing::DiskRecording::SamplesOf(*speedUp), world().Service<engine::Audio>().volume()));
}

}  // namespace
