// Feeds every reader damaged samples: VANTREL_MUTATIONS of them, from number VANTREL_FIRST_MUTATION on. It
// may take them or refuse them, but not crash, hang or run away with the memory.

#include <cstdio>

#include "com/result.h"
#include "support/assertions.h"
#include "support/objects.h"
#include "system/readers.h"
#include "system/run_length.h"
#include "system/watchdog.h"

namespace vantrel::test {
namespace {

bool Accepts(const Reader& reader, const std::string& bytes) {
    try {
        return reader.read(bytes);
    } catch (const com::Error&) {
        return false;
    }
}

using Mutations = testing::TestWithParam<Format>;

TEST_P(Mutations, GiveAResultOrAnError) {
    const unsigned first = RunLength("VANTREL_FIRST_MUTATION", 0);
    const unsigned count = RunLength("VANTREL_MUTATIONS", 300);
    const ScratchFolder folder;
    const Reader reader = GetParam().makeReader(folder);
    for (const std::string& sample : reader.samples) ASSERT_TRUE(Accepts(reader, sample));

    Watchdog watchdog;
    unsigned accepted = 0;
    for (unsigned number = first; number < first + count; ++number) {
        const std::string name = fmt::format("mutation {}", number);
        watchdog.Begin(name);
        const std::string& sample = reader.samples[number % reader.samples.size()];
        const std::string bytes = (Mutator(number).*reader.mutate)(sample);
        ASSERT_NO_THROW(accepted += Accepts(reader, bytes)) << name;
    }
    std::printf("%s: %u mutations, %u accepted\n", GetParam().name, count, accepted);
    watchdog.Begin("the samples after the mutations");
    for (const std::string& sample : reader.samples) EXPECT_TRUE(Accepts(reader, sample));
}

INSTANTIATE_TEST_SUITE_P(, Mutations, testing::ValuesIn(AllFormats().begin(), AllFormats().end()),
                         [](const auto& format) { return format.param.name; });

}  // namespace
}  // namespace vantrel::test
