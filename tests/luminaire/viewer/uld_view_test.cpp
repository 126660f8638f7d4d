// The viewer as its container sees it: interfaces, properties, saving and lifetime.

#include "com/dispatch_call.h"
#include "com/object_safety.h"
#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/control_host.h"
#include "support/control_persistence.h"
#include "support/files.h"
#include "support/objects.h"
#include "support/pixels.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

// Checks the control through the interfaces that a container uses: which of them it answers to,
// when it asks to be redrawn, how its properties survive saving, and what is left once it has
// gone. ViewSink counts the view notices and ignores the others, so that a test can compare a
// running total. CountGdiObjects gives the last test a tally to compare before and after many
// rounds of opening and closing.
class ViewSink final : public com::Object<ViewSink, IAdviseSink> {
public:
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { ++changes; }
    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override {}

    int changes = 0;
};

// Wine's GetGuiResources answers 0, but its handles may be given by their index alone.
int CountGdiObjects() {
    // GetObjectType answers 0 for a value that is no handle, so each index adds one at most. The
    // tally includes objects that the tests did not make, so only the difference between two
    // tallies has a meaning.
    int count = 0;
    for (int index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

TEST(Viewer, IsAControlWithoutEventsAndWithTheColourPage) {
    const auto view = Create<IOleObject>(CLSID_ULDView);
    for (const IID* iid : {&IID_IULDView, &IID_IViewObjectEx, &IID_IOleInPlaceObjectWindowless,
                           &IID_IOleInPlaceActiveObject, &IID_IOleControl, &IID_IQuickActivate,
                           &IID_IProvideClassInfo2, &IID_IObjectSafety, &IID_IDropSource}) {
        ComPtr<IUnknown> found;
        EXPECT_OK(view->QueryInterface(*iid, &found)) << std::hex << iid->Data1;
    }
    // Events are offered through connection points, so a control without this interface has none
    // to offer.
    EXPECT_FALSE(com::TryAs<IConnectionPointContainer>(view.Get()));
    EXPECT_EQ(Get(view, &IOleObject::GetUserClassID), CLSID_ULDView);

    const CAUUID pages = Get(As<ISpecifyPropertyPages>(view), &ISpecifyPropertyPages::GetPages);
    // The caller has to free the array. Its owner is set up before the assertion that may leave
    // the test, so it is freed then too.
    const com::TaskMemory<CLSID*> owner(pages.pElems);
    ASSERT_EQ(pages.cElems, 1u);
    EXPECT_EQ(pages.pElems[0].Data1, 0x7EBDAAE1u);
}

TEST(Viewer, HoldsOnlyProductsAndAsksToBeDrawnAgainAfterEachChange) {
    const ScratchFolder folder;
    const auto view = Create<IULDView2>(CLSID_ULDView);
    const auto sink = com::Make<ViewSink>();
    // Without flags the advice stays in force after the first notice, and the sink goes on
    // counting.
    ASSERT_OK(As<IViewObject>(view)->SetAdvise(DVASPECT_CONTENT, 0, sink.Get()));

    const auto product = As<IDispatch>(MakePlainProduct());
    ASSERT_OK(com::PutProperty(view.Get(), L"Product", com::Variant(product.Get())));
    // Null is refused, and leaves both the product and the count as they were.
    EXPECT_HR(view->put_Product(nullptr), E_INVALIDARG);
    EXPECT_EQ(Get(view, &IULDView::get_Product), product);
    EXPECT_HR(view->get_Product(nullptr), E_POINTER);
    EXPECT_EQ(sink->changes, 1);

    // An object of the wrong kind fares differently from null: the call fails, but the old product
    // is gone and a notice is sent. That is the second change, and the view type, the picture and
    // Clear bring the total to 5.
    EXPECT_HR(view->put_Product(Create<IDispatch>(CLSID_Database).Get()), E_NOINTERFACE);
    ComPtr<IDispatch> none;
    EXPECT_HR(view->get_Product(&none), E_FAIL);
    ASSERT_OK(view->put_ViewType(-5));
    ASSERT_OK(view->LoadPictureFile(B(folder.Write(L"a.bmp", SolidBitmap(2, 2, 0)))));
    ASSERT_OK(view->Clear());
    EXPECT_EQ(sink->changes, 5);
}

TEST(Viewer, HasItsPropertiesBackAfterSavingAndLoading) {
    // Values go in and are compared as text. 2147483653 is 0x80000005, a system colour with its
    // top bit set, which is too large for a signed long. -1 is how a true VARIANT_BOOL reads.
    const struct {
        const wchar_t* name;
        const wchar_t* initial;
        const wchar_t* changed;
    } properties[] = {
        {L"BackColor", L"16777215", L"2147483653"},
        {L"BackStyle", L"0", L"1"},
        {L"BorderColor", L"0", L"255"},
        {L"BorderStyle", L"0", L"2"},
        {L"BorderVisible", L"0", L"-1"},
        {L"BorderWidth", L"0", L"3"},
        {L"ViewType", L"0", L"101"},
    };
    const auto view = Create<IDispatch>(CLSID_ULDView);
    for (const auto& property : properties) {
        ASSERT_OK(com::PutProperty(view.Get(), property.name, com::Variant(property.changed)));
    }
    for (const Copy copy : kWaysToCopy) {
        const auto loaded = Create<IDispatch>(CLSID_ULDView);
        copy(view, loaded);
        for (const auto& property : properties) EXPECT_EQ(TextOf(loaded, property.name), property.changed);
        // The defaults are copied over a control that has been changed. A way of saving that left
        // them out would let the changed values survive.
        copy(Create<IDispatch>(CLSID_ULDView), loaded);
        for (const auto& property : properties) EXPECT_EQ(TextOf(loaded, property.name), property.initial);
    }

    const auto bag = com::Make<Bag>();
    ASSERT_OK(As<IPersistPropertyBag>(view)->Save(bag.Get(), TRUE, TRUE));
    EXPECT_THAT(bag->names, ElementsAre(L"_cx", L"_cy", L"BackColor", L"BackStyle", L"BorderColor",
                                        L"BorderStyle", L"BorderVisible", L"BorderWidth", L"ViewType"));
}

TEST(Viewer, LeavesNoGdiObjectNoReferenceAndNoLockBehind) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    const ScratchFolder folder;
    auto product = MakePlainProduct();
    ASSERT_OK(product->AddPicture(B(folder.Write(L"photo.bmp", SolidBitmap(8, 8, kRed))), PICTUREKIND_PHOTO));
    ControlHost host;

    const auto openAndClose = [&] {
        const auto view = Create<IULDView2>(CLSID_ULDView);
        // Background, border and picture are all turned on, so that what each of them makes for
        // drawing is counted too.
        for (const wchar_t* name : {L"BackStyle", L"BorderStyle", L"BorderVisible", L"ViewType"}) {
            ASSERT_OK(com::PutProperty(view.Get(), name, com::Variant(1)));
        }
        ASSERT_OK(view->put_Product(product.Get()));
        const HWND site = host.Add(view.Get(), {0, 0, 16, 16});
        ASSERT_EQ(Pixels::OfView(view.Get(), {16, 16}, 0).At(8, 8), kRed);
        host.Remove(site);
    };
    openAndClose();  // the system makes some objects once and keeps them
    const int objects = CountGdiObjects();
    {
        // Shows that the tally notices a single brush more; otherwise equal tallies at the end
        // would prove nothing. The brush is gone again when the block ends.
        const com::GdiObject<HBRUSH> probe(CreateSolidBrush(kRed));
        ASSERT_EQ(CountGdiObjects(), objects + 1);
    }
    // A failed ASSERT leaves only the lambda, so the loop has to look for failures itself.
    for (int round = 0; round < 200 && !HasFailure(); ++round) openAndClose();

    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_OK(CanVantrelUnload());
    // Reset returns the references that remain, so 0 means that no closed view still holds the
    // product.
    EXPECT_EQ(product.Reset(), 0u);
}

}  // namespace
}  // namespace vantrel::test
