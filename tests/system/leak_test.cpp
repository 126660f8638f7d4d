// The steps of examples/catalogue_tour.vbs, over and over in one process. VANTREL_ROUNDS says how often.

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "com/dispatch_call.h"
#include "idl/luminaire_model.h"
#include "support/assertions.h"
#include "support/catalogue.h"
#include "support/objects.h"
#include "support/registered_manufacturer.h"
#include "support/running_host.h"
#include "system/process_usage.h"
#include "system/run_length.h"

namespace vantrel::test {
namespace {

constexpr wchar_t kMaker[] = L"Corvella";
constexpr long kEnglish = 2057, kAnyCountry = 0;
constexpr long kPunto = 1160, kLinea = 2120, kHalla = 3250, kStrada = 4048;
constexpr long kSpring = 20260302, kAutumn = 20260914;

// It makes all its objects anew, and has released them when it ends.
class Tour {
public:
    explicit Tour(const ScratchFolder& folder) : folder_(folder) {}

    void Take() {
        Register();
        Store(L"downlight.ldt", kPunto, L"Indoor", kSpring);
        Store(L"pendant.ldt", kLinea, L"Indoor", kSpring);
        Store(L"high_bay.ies", kHalla, L"Industry", kSpring);
        Copy(L"catalogue.mdb", L"spring.mdb");
        EXPECT_EQ(Search(L"Family", L"Indoor"), 2);
        Read(kLinea);
        Require(creator_->SaveULD(B(folder_ / L"linea.uld")));

        Store(L"downlight.ldt", kPunto, L"Retail", kAutumn);
        Store(L"street.ies", kStrada, L"Outdoor", kAutumn);
        Require(creator_->RemoveFromDatabase(B(kMaker), kHalla, kEnglish, kAnyCountry));
        Copy(L"catalogue.mdb", L"autumn.mdb");
        BuildUpdate();

        Copy(L"spring.mdb", L"catalogue.mdb");
        EXPECT_THAT(ApplyUpdate(),
                    testing::UnorderedElementsAre(SLDOPSTAT_SUCCESS_ADDED, SLDOPSTAT_SUCCESS_REPLACED,
                                                  SLDOPSTAT_SUCCESS_REMOVED));
        EXPECT_EQ(Search(L"ArticleNo", L"BM-"), 3);
        Read(kStrada);
        EXPECT_EQ(Get(creator_, &IULDCreator::SendToProject), 1);
    }

private:
    void Copy(std::wstring_view from, std::wstring_view to) const {
        Require(CopyFileW((folder_ / from).c_str(), (folder_ / to).c_str(), FALSE) ? S_OK : com::LastError());
    }

    void Register() const {
        Copy(L"empty.mdb", L"catalogue.mdb");
        const auto registrator = Create<IPlugInRegistrator>(CLSID_PlugInRegistrator);
        Require(registrator->LoadFromIniFile(B(folder_ / L"plugin.ini")));
        Require(registrator->RegisterHTMLPlugIn(B(kMaker)));
    }

    void Store(const std::wstring& file, long articleId, std::wstring_view family, long edition) const {
        const auto product = As<IProductModelDb>(
            Get(creator_, &IULDCreator::CreateFromFile, B(SourcePath(L"examples/photometry/" + file))));
        Require(product->put_Manufacturer(B(kMaker)));
        Require(product->put_ArticleID(articleId));
        Require(product->put_Family(kEnglish, B(family)));
        Require(product->put_TimeStamp(edition));
        EXPECT_THAT(Get(creator_, &IULDCreator::SaveToDatabase, B(kMaker), kEnglish, kAnyCountry),
                    testing::AnyOf(1, 2));
    }

    void Read(long articleId) const {
        Get(creator_, &IULDCreator::CreateFromDatabase, B(kMaker), articleId, kEnglish, kAnyCountry);
    }

    static int Search(std::wstring_view criterium, std::wstring_view text) {
        const auto query = Create<IStdQuery>(CLSID_StdQuery);
        Require(query->OpenDatabase(B(kMaker), kEnglish, kAnyCountry));
        Require(query->AddCondition(B(criterium), com::Variant(text)));
        Require(query->AddReturnField(B(L"Product"), B(L"ArticleName")));

        const auto rows = As<IQuery>(Get(query, &IStdQuery::ExecuteSearchQuery));
        int found = 0;
        for (; !Get(rows, &IQuery::get_EOF); ++found) {
            Get(rows, &IQuery::get_Field, 1);
            Require(rows->MoveNext());
        }
        return found;
    }

    void BuildUpdate() const {
        const auto update = Create<ISLDHelper>(CLSID_SLDHelper);
        Require(update->CreateDatabaseDiff(B(folder_ / L"spring.mdb"), B(folder_ / L"autumn.mdb"),
                                           B(folder_ / L"photometry"), nullptr, nullptr));
        Require(update->SaveFile(B(folder_ / L"autumn.sld")));
    }

    // The status of each operation.
    std::vector<long> ApplyUpdate() const {
        const auto update = Create<ISLDHelper>(CLSID_SLDHelper);
        Require(update->LoadFile(B(folder_ / L"autumn.sld")));
        Require(update->UpdatePlugIn(B(kMaker)));

        const auto operations = As<IStaticCollection>(Get(update, &ISLDHelper::get_SLDOperations));
        const auto each = As<IEnumVARIANT>(Get(operations, &IStaticCollection::_NewEnum));
        std::vector<long> statuses;
        for (com::Variant operation; each->Next(1, operation.Put(), nullptr) == S_OK;) {
            com::Variant status;
            Require(com::GetProperty(operation.pdispVal, L"Status", status));
            statuses.push_back(status.lVal);
        }
        return statuses;
    }

    const ScratchFolder& folder_;
    const ComPtr<IULDCreator> creator_ = Create<IULDCreator>(CLSID_ULDCreator);
};

size_t CountTemporaryFiles() {
    const std::filesystem::directory_iterator files(std::filesystem::temp_directory_path());
    return std::distance(begin(files), end(files));
}

void Print(size_t round, const ProcessUsage& usage) {
    std::printf("round %zu: %zu handles, %zu threads, %zu bytes in %zu heap blocks\n", round, usage.handles,
                usage.threads, usage.heapBytes, usage.heapBlocks);
    std::fflush(stdout);
}

// The runtime makes a few things once and at no fixed time, such as the event of a lock that two threads
// want. A leak shows in every round, or else in the sum of many.
void ExpectLevel(const std::vector<ProcessUsage>& rounds, size_t ProcessUsage::*measure, size_t oneOffs,
                 const char* name) {
    EXPECT_NE(std::ranges::adjacent_find(rounds, std::greater_equal(), measure), rounds.end())
        << "Every round adds " << name;
    EXPECT_LE(rounds.back().*measure, rounds.front().*measure + oneOffs) << name;
}

TEST(Leaks, RoundsOfTheTourLeaveTheProcessLevel) {
    constexpr unsigned kRoundsBetweenReports = 50;
    const unsigned rounds = RunLength("VANTREL_ROUNDS", 4);

    // Freed texts would otherwise be kept for reuse, and count as held.
    com::FindExport<void()>(GetModuleHandleW(L"oleaut32.dll"), "SetOaNoCache")();

    const ScopedPlugIn plugIn(kMaker);
    const ScratchFolder folder;
    const Catalogue empty(Catalogue::Kind::kRelational, folder / L"empty.mdb");
    folder.Write(L"plugin.ini", ReadWholeFile(SourcePath(L"examples/plug_in/plugin.ini")));
    RunningHost host({L"--service"});

    Tour(folder).Take();  // loads the modules and fills the caches
    const size_t temporaryFiles = CountTemporaryFiles();
    std::vector<ProcessUsage> usage;
    usage.reserve(rounds + 1);  // growing, it would count as a leak
    for (unsigned round = 0; round <= rounds; ++round) {
        Tour(folder).Take();
        ASSERT_OK(CanVantrelUnload());
        usage.push_back(ProcessUsage::Measure());
        if (round % kRoundsBetweenReports == 0 || round == rounds) Print(round, usage.back());
    }

    ExpectLevel(usage, &ProcessUsage::handles, 8, "handles");
    ExpectLevel(usage, &ProcessUsage::threads, 0, "threads");
    ExpectLevel(usage, &ProcessUsage::heapBlocks, 32, "heap blocks");
    ExpectLevel(usage, &ProcessUsage::heapBytes, 16 << 10, "heap bytes");
    EXPECT_LE(CountTemporaryFiles(), temporaryFiles);
}

}  // namespace
}  // namespace vantrel::test
