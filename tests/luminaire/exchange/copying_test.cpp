/*
 * Copies the articles of one manufacturer's catalogue into another's and checks which ones arrive,
 * with which time stamp and result. The fixture stores articles 1 to 3 at the supplier through the
 * creator object, whose helper interface then does the copying. Each test prepares the target or
 * damages the source, copies, and reads the target's rows back. An article that fails is skipped
 * and turns the result into S_FALSE, while a copy that cannot start gives an error and stores
 * nothing.
 */
#include "luminaire/database_helper.h"
#include "support/catalogue.h"
#include "support/registered_manufacturer.h"
#include "tests/luminaire/exchange/creator_test.h"
#include "tests/luminaire/exchange/scripted_progress.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

// From the stored images of the articles 1, 2 and 3 into a relational catalogue.
class Copying : public CreatorTest {
protected:
    Copying() {
        for (const long articleId : {1, 2, 3}) Store(supplier_, {.articleId = articleId, .seed = articleId});
    }

    // Stores a product through the creator, which holds it from then on, and notes its display
    // name. The first three names are therefore those of articles 1 to 3.
    void Store(const RegisteredManufacturer& at, const ProductOptions& options) {
        const auto product = MakePlainProduct(options);
        names_.push_back(Get(product, &IProductModel::get_DisplayName, 2057));
        Require(creator_->put_Product(product.Get()));
        EXPECT_EQ(Get(creator_, &IULDCreator::SaveToDatabase, B(at.Name()), 2057, 0), 1);
    }

    HRESULT Copy(bool showProgress = false) const {
        return helper_->CopyAllArticlesToDatabase(B(maker_.Name()), B(source_.Path()), showProgress);
    }

    std::vector<std::wstring> Articles() const {
        return target_.Rows(L"SELECT ArticleID, [TimeStamp] FROM Product ORDER BY ArticleID");
    }

    // The two manufacturers come before the catalogues, whose constructors need their database
    // paths.
    const RegisteredManufacturer supplier_{L"Lumora"};
    const RegisteredManufacturer maker_{L"Corvella"};
    const Catalogue source_{Catalogue::Kind::kImage, supplier_.DatabasePath()};
    const Catalogue target_{Catalogue::Kind::kRelational, maker_.DatabasePath()};
    const ComPtr<IDatabaseHelper> helper_ = As<IDatabaseHelper>(creator_);
    std::vector<std::wstring> names_;
};

TEST_F(Copying, StoresEveryArticleUnlessANewerOneIsThere) {
    // The articles to copy have the time stamp 100, so the stored 50 is replaced and the stored
    // 200 stays.
    Store(maker_, {.articleId = 1, .timeStamp = 50});
    Store(maker_, {.articleId = 2, .timeStamp = 200});
    target_.SetReadOnly(true);
    const ScriptedProgress progress;

    ASSERT_OK(Copy());
    EXPECT_THAT(Articles(), ElementsAre(L"1|100", L"2|200", L"3|100"));
    // A finished copy leaves the creator without a product.
    EXPECT_EQ(HeldArticle(), kNoProduct);
    EXPECT_THAT(progress.Shown(), testing::IsEmpty());
}

TEST_F(Copying, GoesOnPastAnArticleThatCannotBeRead) {
    source_.Execute(L"UPDATE ULD SET Data = NULL WHERE ULDID = 1");
    EXPECT_HR(Copy(), S_FALSE);
    EXPECT_THAT(Articles(), ElementsAre(L"2|100", L"3|100"));
}

TEST_F(Copying, GoesOnPastAnArticleThatCannotBeWritten) {
    // Article 2 is already there under another manufacturer. It keeps its time stamp 50, although
    // the one to copy is newer.
    Store(maker_, {.manufacturer = L"Another", .articleId = 2, .timeStamp = 50});
    EXPECT_HR(Copy(), S_FALSE);
    EXPECT_THAT(Articles(), ElementsAre(L"1|100", L"2|50", L"3|100"));
}

TEST_F(Copying, ACancelStopsBeforeTheNextArticle) {
    // The cancel is answered at the update 2/3, when two articles are stored. These stay, and the
    // copy still counts as a success.
    const ScriptedProgress progress(2);
    ASSERT_OK(Copy(true));
    EXPECT_THAT(Articles(), ElementsAre(L"1|100", L"2|100"));
    EXPECT_THAT(progress.Shown(), ElementsAre(L"Copying articles", L"start", L"0/3", names_[0], L"1/3",
                                              names_[1], L"2/3", L"stop"));
}

TEST_F(Copying, ChangesNothingWhenItCannotStart) {
    constexpr HRESULT kNotFound = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    EXPECT_HR(helper_->CopyAllArticlesToDatabase(B(maker_.Name()), B(folder_ / L"missing.mdb"), FALSE),
              kNotFound);
    EXPECT_HR(helper_->CopyAllArticlesToDatabase(B(L"Nobody"), B(source_.Path()), FALSE), kNotFound);
    // Without this view the source's articles cannot be listed, so the copy fails before the first
    // one.
    source_.Execute(L"DROP VIEW Search_ArticleID");
    EXPECT_TRUE(FAILED(Copy()));
    EXPECT_THAT(Articles(), testing::IsEmpty());
    // The creator still holds article 3, the last one the fixture stored.
    EXPECT_EQ(HeldArticle(), 3);
}

}  // namespace
}  // namespace vantrel::test
