// The overlay's buttons and its ads play the game's UI tap, wired in the scene set-up.
#include "engine/audio/SoundClip.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "tests/overlay/OverlayFixture.h"
#include "tests/support/DiskRecording.h"

namespace bt::testing {
namespace {

TEST_F(OverlayTest, AnOverlayButtonOrAnAdTapsAsTheGamesButtonsDo) {
  // The last path lies outside the overlay, so the tap is checked on the game's own panel too.
  for (const char* path : {"/VenmarkOverlay/MainButton", "/VenmarkOverlay/SignInPanel/ForgotPasswordButton",
                           "/UI/StartPanel/SiteSafetySign"}) {
    SCOPED_TRACE(path);
    Launch();
    DiskRecording take{services.folder() / "tap.f32"};
    take.Start(world());
    Run(1);
    engine::GameObject* button = world().FindObject(path);
    ASSERT_NE(button, nullptr);
    // Goes through onClick because the tap sound is wired there; calling a handler directly would
    // stay silent.
    button->GetComponent<engine::Button>()->onClick.Invoke();
    Run(0.3f);
    const std::vector<float> samples = take.Finish();
    const auto tap = engine::LoadSoundClip(world().Service<engine::Resources>().Locate("Sounds/Tap", {".wav"}),
                                           engine::Audio::kRate);
    ASSERT_TRUE(tap) << tap.error();
    // The tap may lie anywhere in the recording, so other sounds around it do no harm, but it has
    // to be there at the game's volume.
    EXPECT_TRUE(DiskRecording::Find(samples, DiskRecording::SamplesOf(*tap), world().Service<engine::Audio>().volume()))
        << "no tap was heard";
  }
}

}  // namespace
}  // namespace bt::testing
