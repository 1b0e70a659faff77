// The replay driver's reseeding: its seed sequence gives exactly std::seed_seq's numbers, so every recorded
// replay and every test that reseeds draws what it always drew.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "frontends/replay/headless_platform.h"

namespace mirandel {
namespace {

TEST(SeedSequence, GivesStdSeedSeqsNumbersForEveryLength) {
    std::mt19937 gen(31);
    auto word = [&] { return static_cast<std::uint32_t>(gen()); };
    // Every branch of the mixing length, around each of its limits, and the generators' 624 words.
    for (std::size_t n : {1u, 2u, 3u, 6u, 7u, 38u, 39u, 67u, 68u, 622u, 623u, 624u, 1000u})
        for (int round = 0; round < 20; ++round) {
            const std::array<std::uint32_t, 4> words = {word(), word(), round == 0 ? 0u : word(), word()};
            std::seed_seq reference(words.begin(), words.end());
            std::vector<std::uint32_t> expected(n), got(n);
            reference.generate(expected.begin(), expected.end());
            FourWordSeedSequence(words).generate(got.begin(), got.end());
            ASSERT_EQ(got, expected) << "length " << n << ", round " << round;
        }
}

TEST(SeedSequence, ReseedingDrawsAsTheStandardSeedingDoes) {
    for (std::uint64_t seed : {0ull, 1ull, 0x123456789ABCDEFull, ~0ull}) {
        DeterministicClock clock;
        clock.advance(0x1'0000'0005ull);  // both halves of the reading matter
        ScriptedRandom random(clock);
        random.seed(seed);
        random.reseedFromClock();
        const std::uint64_t t = 0x1'0000'0005ull;
        std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                          static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32)};
        std::mt19937_64 reference(seq);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(random.next(), static_cast<double>(reference() >> 11) * 0x1.0p-53) << "seed " << seed;
    }
}

}  // namespace
}  // namespace mirandel
