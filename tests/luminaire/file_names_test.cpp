#include "luminaire/file_names.h"

#include "com/path.h"
#include "support/assertions.h"

namespace vantrel::test {
namespace {

TEST(FileNames, AreCleanedOfNineCharactersAndJoinedAtAnyLength) {
    EXPECT_EQ(CleanFileName(LR"(a?b:c"d/e\f<g>h*i|j)"), L"abcdefghij");
    EXPECT_EQ(CleanFileName(L" a..b\t;ä "), L" a..b\t;ä ");

    EXPECT_EQ(JoinPath(LR"(C:\Lvk)", L"a.ldt"), LR"(C:\Lvk\a.ldt)");
    EXPECT_EQ(JoinPath(LR"(C:\)", L"a.ldt"), LR"(C:\a.ldt)");
    EXPECT_EQ(DefaultPhotometryFolder(LR"(D:\Cat\Lum.mdb)"), LR"(D:\Cat\LVK)");
    EXPECT_EQ(DefaultPhotometryFolder(L"Lum.mdb"), L"LVK");

    const std::wstring name(400, L'n');
    EXPECT_EQ(com::CombinePath(LR"(C:\Models)", name), LR"(C:\Models\)" + name);
    EXPECT_EQ(com::CombinePath(L"", name), name);
    EXPECT_EQ(com::CombinePath(LR"(C:\Models)", LR"(D:\)" + name), LR"(D:\)" + name);
}

}  // namespace
}  // namespace vantrel::test
