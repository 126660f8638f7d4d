// The viewer as a data object, and drags made with the system's own mouse input.

#include <functional>

#include "com/control/window.h"
#include "com/object.h"
#include "idl/vantrel.h"
#include "luminaire/product_storage.h"
#include "support/assertions.h"
#include "support/control_host.h"
#include "support/objects.h"
#include "support/plain_site.h"
#include "support/product_description.h"
#include "support/sample_product.h"
#include "support/waiting.h"

namespace vantrel::test {
namespace {

// Registering the same name again gives the same number, which fits a CLIPFORMAT since registered
// formats end at 0xFFFF. The index -1 asks for all of the data.
FORMATETC Luminaire(DWORD media = TYMED_ISTORAGE, DWORD aspect = DVASPECT_CONTENT) {
    return {CLIPFORMAT(RegisterClipboardFormatW(L"UnifiedLuminaireData")), nullptr, aspect, -1, media};
}

ComPtr<IProduct> ProductIn(IDataObject& data) {
    FORMATETC format = Luminaire();
    STGMEDIUM medium;
    Require(data.GetData(&format, &medium));
    // Only now is the medium filled and in need of release; from here on it is freed even if the
    // load fails.
    const com::Unique<STGMEDIUM*, ReleaseStgMedium> owner(&medium);
    ComPtr<IProduct> product;
    Require(medium.tymed == TYMED_ISTORAGE ? LoadProductFromStorage(medium.pstg, IID_PPV_ARGS(&product))
                                           : DV_E_TYMED);
    return product;
}

TEST(ViewerData, IsOneFormatInAStorage) {
    const auto data = Create<IDataObject>(CLSID_ULDView);
    // Media are a set of bits, of which one that suits is enough: with TYMED_ISTORAGE |
    // TYMED_HGLOBAL the query succeeds, and GetData fails just for want of a product. GetDataHere
    // and SetData refuse even that format.
    const struct {
        FORMATETC format;
        HRESULT query;
        HRESULT get;  // without a product
        HRESULT others;
    } cases[] = {
        {Luminaire(TYMED_ISTORAGE | TYMED_HGLOBAL), S_OK, E_FAIL, DV_E_FORMATETC},
        {Luminaire(TYMED_HGLOBAL), DV_E_FORMATETC, DV_E_FORMATETC, DV_E_FORMATETC},
        {Luminaire(TYMED_ISTORAGE, DVASPECT_THUMBNAIL), DV_E_DVASPECT, DV_E_DVASPECT, DV_E_DVASPECT},
        {{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT | TYMED_ISTORAGE},
         DV_E_FORMATETC,
         DV_E_FORMATETC,
         DV_E_FORMATETC},
    };
    STGMEDIUM medium{};
    for (auto [format, query, get, others] : cases) {
        EXPECT_HR(data->QueryGetData(&format), query);
        EXPECT_HR(data->GetData(&format, &medium), get);
        EXPECT_HR(data->GetDataHere(&format, &medium), others);
        EXPECT_HR(data->SetData(&format, &medium, FALSE), others);
        // The null pointer is noticed before the format, as E_POINTER comes for unfit formats too.
        EXPECT_HR(data->GetData(&format, nullptr), E_POINTER);
    }
    EXPECT_HR(data->GetData(nullptr, &medium), E_POINTER);
    EXPECT_HR(data->SetData(nullptr, &medium, FALSE), E_POINTER);
}

TEST(ViewerData, GivesEachEnumeratorAListOfItsOwn) {
    auto data = Create<IDataObject>(CLSID_ULDView);
    const auto offered = Get(data, &IDataObject::EnumFormatEtc, DATADIR_GET);
    const auto accepted = Get(data, &IDataObject::EnumFormatEtc, DATADIR_SET);
    // The enumerators outlive the viewer and must not look back to it for their lists.
    data.Reset();

    FORMATETC formats[2]{};
    ULONG count = 0;
    EXPECT_HR(accepted->Next(1, formats, &count), S_FALSE);
    // Two are asked for and one is given, so the answer is S_FALSE with a count of 1.
    EXPECT_HR(offered->Next(2, formats, &count), S_FALSE);
    ASSERT_EQ(count, 1u);
    const auto fields = [](const FORMATETC& f) {
        return std::tuple(f.cfFormat, f.ptd, f.dwAspect, f.lindex, f.tymed);
    };
    EXPECT_EQ(fields(formats[0]), fields(Luminaire()));
}

// Asks for a move, and loads what is dropped.
class Target final : public com::Object<Target, IDropTarget> {
public:
    STDMETHODIMP DragEnter(IDataObject*, DWORD keys, POINTL point, DWORD* effect) override {
        // The effect comes in as what the source allows, and DragOver overwrites it, so it is
        // noted first.
        allowed = *effect;
        // Emptied before it runs, so that it runs once and DragAnd can see that the drag has
        // arrived.
        if (const auto action = std::exchange(onEnter, nullptr)) action();
        return DragOver(keys, point, effect);
    }

    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override {
        *effect = DROPEFFECT_MOVE;
        return S_OK;
    }

    STDMETHODIMP DragLeave() override { return S_OK; }

    STDMETHODIMP Drop(IDataObject* data, DWORD, POINTL, DWORD*) override {
        return com::Guard([&] {
            dropped = ProductIn(*data);
            return S_OK;
        });
    }

    std::function<void()> onEnter;
    DWORD allowed = 0;
    ComPtr<IProduct> dropped;
};

// A viewer whose container's window is also the target, so that a drag need not travel.
class ViewerDrag : public testing::Test {
protected:
    ViewerDrag() {
        Require(RegisterDragDrop(site_, target_.Get()));
        Require(forwarder_.Attach(site_));
        // Real mouse input goes to whatever window is under the pointer, so the host has to lie on
        // top.
        SetWindowPos(host_.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        SetCursorPos(50, 50);
        PumpMessages();
    }

    ~ViewerDrag() override {
        // The button's state belongs to the whole system; a test that ends by Escape would leave
        // it pressed for the next one.
        Mouse(MOUSEEVENTF_LEFTUP);
        RevokeDragDrop(site_);
    }

    static void Mouse(DWORD event) { mouse_event(event, 3, 0, 0, 0); }

    // Presses the button, moves, and runs `ending` once the target has seen the drag.
    void DragAnd(std::function<void()> ending) {
        // The ending runs inside DragEnter, while the drag is in progress, where it can let go of
        // the button or post a key.
        target_->onEnter = std::move(ending);
        Mouse(MOUSEEVENTF_LEFTDOWN);
        Mouse(MOUSEEVENTF_MOVE);
        ASSERT_TRUE(WaitUntil([&] { return !target_->onEnter; }));
    }

    // No answer when the control passes the message on.
    com::MessageResult Send(UINT message, WPARAM keys) const {
        LRESULT result = 0;
        // The position is always 0, so tests vary only the message and the keys.
        const HRESULT handled =
            As<IOleInPlaceObjectWindowless>(view_)->OnWindowMessage(message, keys, 0, &result);
        return handled == S_OK ? com::MessageResult(result) : std::nullopt;
    }

    const ComPtr<IULDView2> view_ = Create<IULDView2>(CLSID_ULDView);
    const ComPtr<Target> target_ = com::Make<Target>();
    ControlHost host_;
    // The order of the members matters: Add needs host_ and view_, and forwarder_, whose function
    // uses view_, is declared last and so destroyed first.
    const HWND site_ = host_.Add(view_.Get(), {0, 0, 200, 200});

private:
    // Wine's AtlAxWin keeps the mouse from a control that has no window.
    com::MessageResult Forward(const MSG& message) const {
        const bool isMouse = message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST;
        return isMouse ? Send(message.message, message.wParam) : std::nullopt;
    }

    com::Window forwarder_{nullptr, [this](const MSG& message) { return Forward(message); }};
};

TEST_F(ViewerDrag, DeliversAStorageFromWhichTheSameProductLoads) {
    const auto product = MakeFullProduct();
    ASSERT_OK(view_->put_ViewType(ULDVIEW_PICTURE));
    ASSERT_OK(view_->put_Product(product.Get()));
    DragAnd([] { Mouse(MOUSEEVENTF_LEFTUP); });

    ASSERT_TRUE(target_->dropped);
    EXPECT_EQ(Differences(Describe(product), Describe(target_->dropped)), "");
    EXPECT_EQ(target_->allowed, DWORD{DROPEFFECT_COPY | DROPEFFECT_MOVE});
    // The target asked for a move, and still the viewer keeps its product.
    EXPECT_EQ(Get(view_, &IULDView::get_Product), As<IDispatch>(product));
}

TEST_F(ViewerDrag, BeginsInAWindowOfItsOwnToo) {
    const auto windowed = Create<IULDView2>(CLSID_ULDView);
    com::Make<PlainSite>(site_, RECT{0, 0, 200, 200})->Show(windowed.Get());
    // The new control's own window has to cover the point, or the forwarder would pass the mouse
    // to view_. That one has no product, so article 12 can come only from the new control.
    ASSERT_EQ(WindowFromPoint({50, 50}), WindowOf(windowed.Get()));
    ASSERT_OK(windowed->put_Product(MakePlainProduct({.articleId = 12}).Get()));
    DragAnd([] { Mouse(MOUSEEVENTF_LEFTUP); });

    ASSERT_TRUE(target_->dropped);
    EXPECT_EQ(Get(target_->dropped, &IProduct::get_ArticleID), 12);
}

TEST_F(ViewerDrag, EndsWithEscapeAndDoesNotBeginAgainWithTheButtonStillDown) {
    ASSERT_OK(view_->put_Product(MakePlainProduct().Get()));
    // The button is not released, so the drag has to end by the key alone; the move sent
    // afterwards must find no press to go on from.
    DragAnd([&] { PostMessageW(site_, WM_KEYDOWN, VK_ESCAPE, 0); });
    EXPECT_FALSE(target_->dropped);
    EXPECT_FALSE(Send(WM_MOUSEMOVE, MK_LBUTTON));
}

TEST_F(ViewerDrag, NeedsAPressOnTheControlNoOtherKeyAndAKnownArticle) {
    // This press stays in force until WM_LBUTTONUP below, so each refused move before that has its
    // own cause: no product, no manufacturer, article 0, or the Ctrl key.
    EXPECT_EQ(Send(WM_LBUTTONDOWN, MK_LBUTTON), 0);
    EXPECT_FALSE(Send(WM_MOUSEMOVE, MK_LBUTTON));
    for (const ProductOptions& options : {ProductOptions{.manufacturer = L""}, {.articleId = 0}}) {
        ASSERT_OK(view_->put_Product(MakePlainProduct(options).Get()));
        EXPECT_FALSE(Send(WM_MOUSEMOVE, MK_LBUTTON));
    }

    ASSERT_OK(view_->put_Product(MakePlainProduct().Get()));
    EXPECT_FALSE(Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL));
    EXPECT_EQ(Send(WM_LBUTTONUP, 0), 0);
    // The button is reported as down, but the press has ended, so the keys alone do not begin a
    // drag.
    EXPECT_FALSE(Send(WM_MOUSEMOVE, MK_LBUTTON));
    EXPECT_EQ(target_->allowed, 0u);
}

}  // namespace
}  // namespace vantrel::test
