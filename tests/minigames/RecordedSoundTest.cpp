// Sound through SDL's disk driver, with time stepped by hand: a recording holds one frame's worth
// of samples per frame, so the file shows sound where the game made one and silence elsewhere.
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "src/minigames/ActionSounds.h"
#include "src/minigames/WeldingGame.h"
#include "tests/minigames/MinigameFixture.h"
#include "tests/support/DiskRecording.h"

namespace {

using Recording = bt::testing::DiskRecording;

class RecordedSound : public MinigameFixture {
 protected:
  Recording recording{services.folder() / "recording.f32"};
};

TEST_F(RecordedSound, AWeldSoundsAsItsButtonIsTappedAndAReadyTickWhenItsStageEnds) {
  // As the game scene sets it up.
  world.CreateObject("Sounds").AddComponent<ActionSounds>().sounds = {{"WeldingGame", "Sounds/Weld"}};
  recording.Start(world);
  auto& m = Load<WeldingGame>("WeldingGame");
  Begin(m);
  Step(3 * kFrame);
  OrderedButtonBase* first = nullptr;
  for (auto& b : m.buttons)
    if (!first && b->gameObject().ActiveInHierarchy()) first = b.Get();
  ASSERT_NE(first, nullptr);
  Press(first->gameObject().Path());
  const std::size_t tap = recording.Recorded();  // the button clicks as the finger lifts, in the next frame
  Release(first->gameObject().Path());
  const double stage = std::ceil(m.StageSeconds(first->buttonNumber) / kFrame) * kFrame;
  Step(static_cast<float>(stage) + 0.2f);

  const std::vector<float> samples = recording.Finish();
  const std::size_t weld = Recording::Onset(samples);
  EXPECT_GE(weld, tap) << "nothing sounds before the tap";
  EXPECT_LT(weld, tap + Recording::kEarlySilence) << "the weld sounds as the button is tapped";
  EXPECT_GT(Recording::Loudness(samples, weld, 0, 0.3), 0.05) << "the weld";
  EXPECT_EQ(Recording::Loudness(samples, weld, 0.36, stage - 0.01), 0) << "nothing between the weld and the stage's end";
  EXPECT_GT(Recording::Loudness(samples, weld, stage + 0.005, stage + 0.045), 0.05) << "the buttons unlock with a tick";
  EXPECT_EQ(Recording::Loudness(samples, weld, stage + 0.1, stage + 0.2), 0);
}

TEST_F(RecordedSound, RubbingScrubsWhileTheFingerWorksAndNotBefore) {
  for (const char* name : {"GirderRust", "PlanWipe"}) {
    SCOPED_TRACE(name);
    Recording take{services.folder() / (std::string(name) + ".f32")};
    world.CreateObject("Sounds").AddComponent<ActionSounds>().sounds = {{name, "Sounds/Scrub"}};
    take.Start(world);
    auto& m = Load(name);
    Begin(m);
    // A finger on the middle of the work (the rust under it goes at once; the sponge waits for a
    // move), then rubbed across it.
    const std::size_t touched = take.Recorded();
    input().InjectTouch(0, engine::TouchPhase::Began, {600, 340});
    Step(0.3f);
    const std::size_t rubbed = take.Recorded();
    for (int i = 1; i <= 30; ++i) {
      input().InjectTouch(0, engine::TouchPhase::Moved, {600.0f + 6.0f * static_cast<float>(i), 340.0f + (i % 2 ? 8.0f : -8.0f)});
      world.Step(kFrame);
    }
    input().InjectTouch(0, engine::TouchPhase::Ended, {780, 340});
    Step(0.2f);
    const std::vector<float> samples = take.Finish();
    const std::size_t scrub = Recording::Onset(samples);
    EXPECT_GE(scrub, touched) << "nothing before the finger";
    EXPECT_LT(scrub, rubbed + static_cast<std::size_t>(0.1 * Recording::kRate) + Recording::kEarlySilence);
    EXPECT_GT(Recording::Loudness(samples, rubbed, 0.1, 0.45), 0.02) << "it keeps scrubbing while the finger rubs";
    engine::Destroy(*world.FindObject("/Sounds"));
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

TEST_F(RecordedSound, TheMusicHoldsItsPlaceWhileTheGameIsPaused) {
  recording.Start(world);
  world.Service<engine::Audio>().PlayMusic("Sounds/Music");
  Step(0.25f);
  const std::size_t paused = recording.Recorded();
  world.clock.timeScale = 0;
  Step(0.25f);
  const std::size_t resumed = recording.Recorded();
  world.clock.timeScale = 1;
  Step(0.25f);

  const std::vector<float> samples = recording.Finish();
  const auto music = engine::LoadSoundClip(engine::Resources::DefaultRoot() / "Sounds/Music.wav", engine::Audio::kRate);
  ASSERT_TRUE(music) << music.error();
  const std::vector<float> loop = Recording::SamplesOf(*music);
  ASSERT_LT(Recording::Onset(samples), Recording::Onset(loop) + Recording::kEarlySilence) << "the music plays from the first frame";
  const std::size_t origin = Recording::Onset(samples) - Recording::Onset(loop);
  EXPECT_GT(Recording::Loudness(samples, origin, 0, 0.2), 0.01);
  EXPECT_EQ(Recording::Loudness(samples, origin + paused, 0.001, static_cast<double>(resumed - paused) / Recording::kRate - 0.001), 0);
  // Resumed where it held: the loop goes on from the sample it had reached (give or take one, as
  // frames do not end on whole samples).
  auto matchesFrom = [&](std::size_t at) {
    for (std::size_t k = 0; k < 2000; ++k)
      if (std::abs(samples.at(origin + resumed + 2 + k) - loop.at(at + 2 + k)) > 1e-4f) return false;
    return true;
  };
  EXPECT_TRUE(matchesFrom(paused) || matchesFrom(paused - 1) || matchesFrom(paused + 1));
}

}  // namespace
