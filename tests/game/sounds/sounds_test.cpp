/*
 * Checks the generated sounds by their samples, without playing them. Clips are held to a band of
 * loudness; one-shots must also begin and end at zero, and loops must join end to start without a
 * jump.
 */
#include "content/sounds/ambient_sounds.h"
#include "content/sounds/cutscene_sounds.h"
#include "content/sounds/player_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "content/world/gathering_sounds.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace Tolvan {
namespace {

// A clip that had to be turned down as a whole peaks at 0.9, and is louder than it was meant to be.
void ExpectAudibleAndSoft(const AudioClip& clip) {
    // The upper bound of 0.85 lies below that peak of 0.9, so a clip that was turned down fails.
    // The lower bound catches one that is nearly silent.
    EXPECT_THAT(std::ranges::max(clip->samples) / Waveform::fullScale,
                testing::AllOf(testing::Gt(0.04f), testing::Lt(0.85f)));
}

TEST(SoundsTest, TheOneShotsAreSoftAndStartAndEndInSilence) {
    const PlayerClips all = PlayerSounds();
    const GatheringClips gathering = GatheringSounds();
    for (const AudioClip& clip :
         {all.groundStep1, all.groundStep2, all.waterStep1, all.waterStep2, all.waterSwim1, all.waterSwim2,
          all.fallGround, all.fallWater, all.hit, CutsceneSounds::Thunder(), CutsceneSounds::Crash(), gathering.chop,
          gathering.bambooKnock, gathering.clink, gathering.treeFall, gathering.rockBreak}) {
        ExpectAudibleAndSoft(clip);
        // A clip that starts or stops away from zero jumps from or to silence, which is heard as a
        // click.
        EXPECT_EQ(clip->samples.front(), 0);
        EXPECT_EQ(clip->samples.back(), 0);
    }
}

TEST(SoundsTest, TheSwingsAndTheWeaponsHitsAreSoftShortAndStartAndEndInSilence) {
    using namespace WeaponSounds;
    for (const AudioClip& clip :
         {Whoosh(0), Whoosh(1), AxeHit(), PickaxeHit(), BladeHit(), ClubHit(), SpearHit(), TorchHit()}) {
        ExpectAudibleAndSoft(clip);
        EXPECT_LT(clip->Duration(), 0.6);
        EXPECT_EQ(clip->samples.front(), 0);
        EXPECT_EQ(clip->samples.back(), 0);
    }
    EXPECT_GT(Whoosh(1)->Duration(), Whoosh(0)->Duration()) << "a heavier swing is slower";
}

TEST(SoundsTest, TheLoopsAreSoftAndDoNotClickAtTheSeam) {
    using namespace AmbientSounds;
    for (const AudioClip& clip : {Surf(), Birds(), Insects(), SwampByDay(), SwampByNight(), Wind(), Fire(),
                                  CutsceneSounds::UnderSail(), CutsceneSounds::Storm()}) {
        ExpectAudibleAndSoft(clip);
        const auto& samples = clip->samples;
        int largestStep = 0;
        // Finds the largest step between neighbours near the end of the loop. A clip needs more
        // than 200 samples here: the subtraction is unsigned and would wrap, and the first pass
        // reads one sample further back.
        for (std::size_t i = samples.size() - 200; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        // The seam may jump by half as much again as the largest of those steps: with a step of
        // 40, up to 60.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 3 / 2) << clip->Duration() << " s long";
    }
}

} // namespace
} // namespace Tolvan
