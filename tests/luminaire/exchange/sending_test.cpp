#include <filesystem>

#include "com/out.h"
#include "com/scope_exit.h"
#include "luminaire/drop_source.h"
#include "support/product_description.h"
#include "support/waiting.h"
#include "tests/luminaire/exchange/creator_test.h"
#include "tests/luminaire/exchange/recording_response.h"

namespace vantrel::test {
namespace {

// How a caller reaches the method that follows those of the type library.
struct ICreatorWithDrag : IULDCreator4 {
    STDMETHOD(DoDragDrop)() = 0;
};

class Sending : public CreatorTest {
protected:
    // The creator is not of that type, only laid out like it.
    __attribute__((no_sanitize("undefined"), noipa)) static HRESULT Drag(void* creator) {
        return static_cast<ICreatorWithDrag*>(creator)->DoDragDrop();
    }
};

TEST_F(Sending, NothingGoesAnywhereWithoutAProduct) {
    long status = 0;
    const auto response = com::Make<RecordingResponse>();
    EXPECT_HR(creator_->SaveULD(B(folder_ / L"nothing.uld")), E_INVALIDARG);
    EXPECT_HR(creator_->SendToProject(&status), E_INVALIDARG);
    EXPECT_HR(creator_->SendToUserDatabase(&status), E_INVALIDARG);
    EXPECT_HR(creator_->SendToASPResponse(response.Get()), E_INVALIDARG);
    EXPECT_HR(Drag(creator_.Get()), E_INVALIDARG);
    EXPECT_THAT(response->calls, testing::IsEmpty());
}

TEST_F(Sending, AFileIsOfTheKindThatItsNameAsksFor) {
    const auto product = Hold(7);
    EXPECT_HR(creator_->SaveULD(nullptr), E_INVALIDARG);
    EXPECT_HR(creator_->SaveULD(B(folder_ / L"luminaire.uld.txt")), E_INVALIDARG);
    EXPECT_TRUE(FAILED(creator_->SaveULD(B(folder_ / L"nowhere\\luminaire.uld"))));
    EXPECT_TRUE(FAILED(creator_->SaveULD(B(folder_ / L"nowhere\\update.sld"))));
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));

    ASSERT_OK(creator_->SaveULD(B(folder_ / L"luminaire.ULD")));
    const auto copy =
        As<IPersistFile>(Get(Create<IULDCreator>(CLSID_ULDCreator), &IULDCreator::CreateProduct));
    ASSERT_OK(copy->Load((folder_ / L"luminaire.ULD").c_str(), STGM_READ));
    EXPECT_EQ(Differences(Describe(product), Describe(copy)), "");

    ASSERT_OK(creator_->SaveULD(B(folder_ / L"update.sld")));
    const auto update = Create<ISLDHelper>(CLSID_SLDHelper);
    ASSERT_OK(update->LoadFile(B(folder_ / L"update.sld")));
    EXPECT_EQ(Get(update, &ISLDHelper::get_Manufacturer), L"BRELLMARK");
    EXPECT_EQ(
        Get(As<IStaticCollection>(Get(update, &ISLDHelper::get_Products)), &IStaticCollection::get_Count), 1);
}

TEST_F(Sending, AServerPageGetsTheStoredForm) {
    const auto product = Hold(7);
    EXPECT_HR(creator_->SendToASPResponse(nullptr), E_INVALIDARG);
    EXPECT_HR(creator_->SendToASPResponse(product.Get()), E_INVALIDARG);

    const auto response = com::Make<RecordingResponse>();
    ASSERT_OK(creator_->SendToASPResponse(response.Get()));
    EXPECT_THAT(response->calls, testing::ElementsAre(L"Expires=0", L"Buffer=-1", L"Clear",
                                                      L"ContentType=application/uld", L"BinaryWrite"));
    const auto received = Get(creator_, &IULDCreator3::CreateFromSafearray, &response->body);
    EXPECT_EQ(Differences(Describe(product), Describe(received)), "");

    response->writeResult = E_ACCESSDENIED;
    EXPECT_HR(creator_->SendToASPResponse(response.Get()), E_ACCESSDENIED);
}

class DropTarget final : public com::Object<DropTarget, IDropTarget> {
public:
    ComPtr<IDataObject> dropped;
    DWORD allowedEffects = 0;

    STDMETHODIMP DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        allowedEffects = std::exchange(*effect, DROPEFFECT_MOVE);
        return S_OK;
    }
    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override {
        return com::Return(DROPEFFECT_MOVE, effect);
    }
    STDMETHODIMP DragLeave() override { return S_OK; }
    STDMETHODIMP Drop(IDataObject* data, DWORD, POINTL, DWORD*) override {
        dropped = data;
        return S_OK;
    }
};

TEST_F(Sending, ADragDropsTheProductOnTheWindowUnderTheMouse) {
    const HWND window = CreateWindowExW(WS_EX_TOPMOST, L"BUTTON", nullptr, WS_POPUP | WS_VISIBLE, 0, 0,
                                        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                                        nullptr, nullptr, nullptr);
    const auto target = com::Make<DropTarget>();
    Require(RegisterDragDrop(window, target.Get()));
    const com::ScopeExit close([&] {
        RevokeDragDrop(window);
        DestroyWindow(window);
    });
    PumpMessages();
    Hold(7);

    // No button is down, so the drag ends where it starts.
    ASSERT_HR(Drag(creator_.Get()), DRAGDROP_S_DROP);
    EXPECT_EQ(target->allowedEffects, DWORD{DROPEFFECT_COPY | DROPEFFECT_MOVE});
    FORMATETC format{CLIPFORMAT(RegisterClipboardFormatW(L"UnifiedLuminaireData")), nullptr, DVASPECT_CONTENT,
                     -1, TYMED_ISTORAGE};
    ASSERT_TRUE(target->dropped);
    EXPECT_OK(target->dropped->QueryGetData(&format));
    EXPECT_EQ(HeldArticle(), 7);
}

TEST(DropSource, EscapeCancelsAndLettingGoDrops) {
    struct Source final : com::Object<Source, IDropSourceImpl> {};
    const auto source = com::Make<Source>();
    EXPECT_OK(source->QueryContinueDrag(FALSE, MK_LBUTTON | MK_CONTROL));
    EXPECT_HR(source->QueryContinueDrag(FALSE, MK_RBUTTON), DRAGDROP_S_DROP);
    EXPECT_HR(source->QueryContinueDrag(TRUE, 0), DRAGDROP_S_CANCEL);
}

}  // namespace
}  // namespace vantrel::test
