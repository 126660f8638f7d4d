#include "support/catalogue.h"
#include "support/error_log_reader.h"
#include "support/http_server.h"
#include "support/product_description.h"
#include "support/registered_manufacturer.h"
#include "support/waiting.h"
#include "tests/luminaire/exchange/creator_test.h"
#include "tests/luminaire/exchange/scripted_progress.h"

namespace vantrel::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Loading : public CreatorTest {
protected:
    // The article as a file of the kind that the name asks for.
    std::wstring Saved(long articleId, std::wstring_view name) const {
        const auto saver = Create<IULDCreator>(CLSID_ULDCreator);
        Require(saver->put_Product(MakePlainProduct({.articleId = articleId}).Get()));
        Require(saver->SaveULD(B(folder_ / name)));
        return folder_ / name;
    }

    long SourceTypeAfterLoading(const std::wstring& file) const {
        const auto product = Get(creator_, &IULDCreator::CreateFromFile, B(file));
        return Get(As<IProductSource>(product), &IProductSource::get_SourceType);
    }

    // Has the file, or one of its storages, name a class that can load a storage but is no product.
    static void Disguise(const std::wstring& file, const wchar_t* inner = nullptr) {
        constexpr DWORD kMode = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
        ComPtr<IStorage> root, child;
        Require(StgOpenStorage(file.c_str(), nullptr, kMode, nullptr, 0, &root));
        if (inner) Require(root->OpenStorage(inner, nullptr, kMode, nullptr, 0, &child));
        Require(WriteClassStg(inner ? child.Get() : root.Get(), CLSID_SLDHelper));
    }
};

TEST_F(Loading, AFileTellsTheProductWhereItCameFrom) {
    EXPECT_EQ(SourceTypeAfterLoading(SourcePath(L"examples/photometry/pendant.ldt")), SOURCETYPE_EULUMDAT);
    EXPECT_EQ(SourceTypeAfterLoading(folder_.Write(L"tm14.ies", "CIBSE/1\r\n")), SOURCETYPE_TM14);
    EXPECT_EQ(SourceTypeAfterLoading(folder_.Write(L"ltli.ies", "LTLI\r\n")), SOURCETYPE_LTLI);
    EXPECT_EQ(SourceTypeAfterLoading(SourcePath(L"examples/photometry/street.ies")), SOURCETYPE_IES);

    // A luminaire file stays one, whatever it has inside.
    Require(Hold(7)->LoadModel(B(folder_.Write(L"model.m3d", "TILT=NONE"))));
    Require(creator_->SaveULD(B(folder_ / L"tilted.uld")));
    ASSERT_TRUE(ReadWholeFile(folder_ / L"tilted.uld").find("TILT=") != std::string::npos);
    EXPECT_EQ(SourceTypeAfterLoading(folder_ / L"tilted.uld"), SOURCETYPE_FILE);
}

TEST_F(Loading, AFileThatDoesNotLoadIsLoggedAndCostsTheHeldProduct) {
    const std::string whole = ReadWholeFile(Saved(7, L"whole.uld"));
    for (const std::wstring& file :
         {folder_ / L"missing.uld", folder_.Write(L"cut.uld", whole.substr(0, 700))}) {
        const ErrorLogReader log;
        IDispatch* out = Hold(1).Get();
        EXPECT_HR(creator_->CreateFromFile(nullptr, nullptr), E_INVALIDARG);
        EXPECT_EQ(HeldArticle(), 1);

        EXPECT_TRUE(FAILED(creator_->CreateFromFile(B(file), &out)));
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(HeldArticle(), kNoProduct);
        EXPECT_THAT(log.Text(), HasSubstr("Product::IPersistFile::Load failed"));
    }
}

TEST_F(Loading, AnUpdateFileGivesItsFirstProductOrChangesNothing) {
    const auto update = Create<ISLDHelper>(CLSID_SLDHelper);
    Require(update->SaveFile(B(folder_ / L"empty.sld")));
    Require(update->AddProduct(MakePlainProduct({.articleId = 7}).Get()));
    Require(update->AddProduct(MakePlainProduct({.articleId = 8}).Get()));
    Require(update->SaveFile(B(folder_ / L"TWO.SLD")));
    Disguise(Saved(9, L"disguised.sld"), L"00000009");
    folder_.Write(L"text.sld", "no compound file");

    ASSERT_OK(creator_->CreateFromFile(B(folder_ / L"TWO.SLD"), nullptr));
    EXPECT_EQ(HeldArticle(), 7);

    const std::pair<const wchar_t*, HRESULT> failures[] = {
        {L"empty.sld", HRESULT_FROM_WIN32(ERROR_INVALID_INDEX)},
        {L"missing.sld", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)},
        {L"text.sld", E_NOINTERFACE},
        {L"disguised.sld", E_NOINTERFACE},
    };
    for (const auto& [name, failure] : failures) {
        EXPECT_HR(creator_->CreateFromFile(B(folder_ / name), nullptr), failure) << name;
        EXPECT_EQ(HeldArticle(), 7) << name;
    }
}

TEST_F(Loading, EitherMethodTakesAUrlOrAPath) {
    HttpServer server;
    const ScriptedProgress progress;
    const auto original = MakeFullProduct();
    Require(As<IPersistFile>(original)->Save((folder_ / L"full.uld").c_str(), FALSE));
    const std::wstring url = server.Serve(ReadWholeFile(folder_ / L"full.uld"));

    const auto downloaded = Get(creator_, &IULDCreator::CreateFromURL, B(url), FALSE, FALSE);
    EXPECT_EQ(Differences(Describe(original), Describe(downloaded)), "");
    EXPECT_THAT(progress.Shown(), testing::IsEmpty());

    // A path is loaded at once, even when the caller was ready to wait.
    EXPECT_TRUE(Get(creator_, &IULDCreator::CreateFromURL, B(Saved(7, L"local.uld")), TRUE, FALSE));
    EXPECT_EQ(HeldArticle(), 7);

    EXPECT_TRUE(Get(creator_, &IULDCreator::CreateFromFile, B(url)));
    EXPECT_EQ(HeldArticle(), 4711);
    ASSERT_THAT(progress.Shown(), Contains(url));
    EXPECT_EQ(progress.Shown().back(), L"stop");
}

TEST_F(Loading, AFailedDownloadLeavesTheHeldProduct) {
    HttpServer server;
    const std::wstring good = server.Serve(ReadWholeFile(Saved(7, L"good.uld")));
    Disguise(Saved(7, L"disguised.uld"));
    const auto download = [&](const std::wstring& url) {
        return creator_->CreateFromURL(B(url), FALSE, TRUE, nullptr);
    };
    Hold(1);

    EXPECT_HR(download(L""), E_INVALIDARG);
    EXPECT_HR(download(folder_ / L"missing.uld"), INET_E_INVALID_URL);
    EXPECT_TRUE(FAILED(download(server.MissingUrl())));
    EXPECT_TRUE(FAILED(download(server.Serve("no compound file"))));
    EXPECT_HR(download(server.Serve(ReadWholeFile(folder_ / L"disguised.uld"))), E_NOINTERFACE);
    const ScriptedProgress cancelAtOnce(0);
    EXPECT_HR(download(good), E_ABORT);
    EXPECT_EQ(HeldArticle(), 1);
}

TEST_F(Loading, AnAsynchronousDownloadBecomesTheProductWhenItHasArrived) {
    HttpServer server;
    const std::wstring url = server.ServeHeldBack(ReadWholeFile(Saved(7, L"late.uld")), 600);
    Hold(1);

    EXPECT_FALSE(Get(creator_, &IULDCreator::CreateFromURL, B(url), TRUE, FALSE));
    ASSERT_TRUE(WaitUntil([&] { return server.IsHoldingBack(); }));
    EXPECT_EQ(HeldArticle(), 1);
    server.Release();
    EXPECT_TRUE(WaitUntil([&] { return HeldArticle() == 7; }));
}

TEST_F(Loading, TheHeldPhotometricObjectReadsAFile) {
    const ErrorLogReader log;
    const B file(SourcePath(L"examples/photometry/street.ies"));
    EXPECT_HR(creator_->LoadPhotometricObjFromFile(file), E_INVALIDARG);

    const auto photometry = As<IPhotometricObj>(Get(creator_, &IULDCreator::CreatePhotometricObj));
    ASSERT_OK(creator_->LoadPhotometricObjFromFile(file));
    EXPECT_EQ(Get(photometry, &IPhotometricObj::get_PhotometricFileName), L"street.ies");
    EXPECT_EQ(log.Text(), "");

    EXPECT_HR(creator_->LoadPhotometricObjFromFile(B(folder_ / L"missing.ies")),
              HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    EXPECT_THAT(log.Text(),
                testing::AllOf(HasSubstr("PhotometricObj::LoadFile failed"), HasSubstr("missing.ies")));
}

TEST_F(Loading, ALampComesFromItsManufacturersLampCatalogue) {
    const RegisteredManufacturer maker(L"Glimmer", PDT_LAMPPLUGIN);
    const Catalogue lamps(Catalogue::Kind::kLamps, maker.DatabasePath());
    lamps.Insert(L"Lamp (LampID, Load, PhotometryFile, PictureFile)", {{5, 28.0, L"tube.ldt", L"tube.bmp"}});
    lamps.Insert(L"ControlGear", {{5, L"Electronic", 3.0, 1}, {5, L"Magnetic", 9.0, 2}});
    WriteWholeFile(maker.LvkFolder() + L"\\tube.ldt", SmallEulumdat("Tube"));

    const auto lamp = As<ILampDataModel>(
        Get(creator_, &IULDCreator2::CreateLampDataFromDatabase, B(L"Glimmer"), 5, B(L"Magnetic"), 2));
    EXPECT_EQ(Get(lamp, &ILampDataModel::get_LampDataString1), L"Glimmer");
    EXPECT_EQ(Get(lamp, &ILampDataModel::get_TotalLoad), 2 * 28.0 + 9.0);
    EXPECT_EQ(Get(lamp, &ILampDataModel::get_PictureFile), maker.PictureFolder() + L"\\tube.bmp");
    EXPECT_TRUE(Get(lamp, &ILampDataModel::get_LampPhotometricObj));

    // Failures leave that lamp held.
    EXPECT_HR(creator_->CreateLampDataFromDatabase(B(L"Nobody"), 5, nullptr, 1, nullptr),
              HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    EXPECT_HR(creator_->CreateLampDataFromDatabase(B(L"Glimmer"), 6, nullptr, 1, nullptr),
              HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
    const auto light = As<ILightEmittingObjModel>(Get(creator_, &IULDCreator::CreateLightEmittingObj));
    ASSERT_OK(creator_->AddLampData());
    EXPECT_EQ(Get(light, &ILightEmittingObjModel::GetLampData, 0), lamp);
}

}  // namespace
}  // namespace vantrel::test
