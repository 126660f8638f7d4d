/*
 * Shows a catalogue in a window of fixed size: a name field and a family list narrow down the
 * articles, and the chosen one appears in a card with its diagram. The constructor makes the
 * window, hosts the four controls and fills the lists before it listens to events. From then on a
 * change of name or family leads to ListArticles, which searches again and passes on to
 * ShowChosenArticle; a new selection leads straight there. That method stores the article's
 * details for Paint and hands the product to the viewer. Paint draws everything around the
 * controls from the stored state.
 */
#include "examples/browser/browser_window.h"

#include <algorithm>

#include <fmt/xchar.h>

#include "com/bstr.h"
#include "com/variant.h"

namespace browser {
namespace {

using com::Bstr;
using com::ThrowIfFailed;

// The events that are listened to, by their ids in the type library.
constexpr DISPID kEditChange = 3;
// The same number as for the edit field is no clash, as each id counts within its own event
// interface.
constexpr DISPID kComboBoxSelChange = 3;
constexpr DISPID kListBoxSelChange = 4;

// All areas below are in pixels of the client area, and rely on the window keeping this size.
constexpr RECT kClientArea{0, 0, 880, 620};
constexpr RECT kBanner{0, 0, 880, 60};
constexpr RECT kNameField{24, 102, 224, 128};
constexpr RECT kFamilyList{236, 102, 368, 128};
constexpr RECT kArticleList{24, 166, 368, 596};
constexpr RECT kCard{392, 84, 856, 596};
constexpr RECT kViewer{418, 158, 828, 568};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kPaper = RGB(240, 242, 245);
constexpr COLORREF kRule = RGB(208, 213, 220);
constexpr COLORREF kGrey = RGB(72, 83, 99);
constexpr COLORREF kInk = RGB(28, 39, 56);
constexpr COLORREF kAmber = RGB(255, 196, 64);

constexpr wchar_t kFontName[] = L"Arial";

struct TextStyle {
    int pixels;
    int weight;
    COLORREF color;
    UINT alignment = DT_LEFT;
};

constexpr TextStyle kBrand{24, FW_BOLD, kWhite};
constexpr TextStyle kTagline{15, FW_NORMAL, kRule, DT_RIGHT};
constexpr TextStyle kHeading{19, FW_BOLD, kInk};
constexpr TextStyle kLabel{13, FW_BOLD, kGrey};
constexpr TextStyle kDetail{13, FW_NORMAL, kGrey};
constexpr TextStyle kNumber{13, FW_NORMAL, kGrey, DT_RIGHT};
constexpr TextStyle kHint{13, FW_NORMAL, kGrey, DT_CENTER};

void Fill(HDC dc, const RECT& area, COLORREF color) {
    // The brush is a temporary that lives until the end of the statement, and so until FillRect
    // has returned.
    FillRect(dc, &area, com::GdiObject<HBRUSH>(CreateSolidBrush(color)).Get());
}

void Write(HDC dc, std::wstring_view text, RECT area, const TextStyle& style) {
    // A negative height asks for the size of the characters themselves, without the font's
    // internal leading.
    const com::GdiObject<HFONT> font(CreateFontW(-style.pixels, 0, 0, 0, style.weight, FALSE, FALSE, FALSE,
                                                 DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, kFontName));
    const HGDIOBJ oldFont = SelectObject(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, style.color);
    // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX shows an ampersand in a name
    // as it is, instead of underlining the next letter.
    DrawTextW(dc, text.data(), text.size(), &area,
              style.alignment | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The old font goes back before `font` is destroyed, since a font must not be deleted while a
    // device context has it selected.
    SelectObject(dc, oldFont);
}

constexpr RECT Above(const RECT& control) {
    // A strip 18 pixels high that ends 4 above the control: for the name field, whose top is 102,
    // it runs from 80 to 98.
    return {control.left, control.top - 22, control.right, control.top - 4};
}

constexpr RECT LineOfCard(int top, int height) {
    // `top` counts from the card's edge, and the lines must keep clear of the viewer, which runs
    // from 158 to 568. The description ends at 84 + 44 + 20 = 148, and the hint begins at 84 + 486
    // = 570.
    return {kViewer.left + 1, kCard.top + top, kViewer.right, kCard.top + top + height};
}

// The three data-bound controls have the same font properties, but no interface in common.
void SetFont(const auto& control) {
    ThrowIfFailed(control->put_FontName(Bstr(kFontName).Get()));
    ThrowIfFailed(control->put_FontSizePixel(-15));
    ThrowIfFailed(control->put_ForeColor(kInk));
}

// The controls take columns and tab stops as arrays.
com::Variant Numbers(std::initializer_list<long> numbers) {
    com::SafeArray array(VT_I4, numbers.size());
    // The lock is a temporary and is gone at the end of this statement, before the array is moved
    // into the variant.
    std::ranges::copy(numbers, com::LockedArray<long>(array.Get()).Elements().begin());
    return {std::move(array), VT_I4};
}

}  // namespace

BrowserWindow::BrowserWindow(const Catalogue& catalogue) : catalogue_(catalogue) {
    CreateFrame();
    HostControls();
    ListFamilies();
    ListArticles();

    // Connected after the first filling, so that it cannot set off the handlers. They hold `this`,
    // so the window must stay at its address while it listens.
    Listen(name_.Get(), DIID__IDatabaseEditEvents, kEditChange, [this] { ListArticles(); });
    Listen(families_.Get(), DIID__IDatabaseComboBoxEvents, kComboBoxSelChange, [this] { ListArticles(); });
    Listen(articles_.Get(), DIID__IDatabaseListBoxEvents, kListBoxSelChange, [this] { ShowChosenArticle(); });
}

void BrowserWindow::Choose(std::wstring_view articleNo) {
    long index = -1;
    // Searches the articles that are listed at the moment. An index that is still below zero means
    // that none matched, which is an error for the caller.
    ThrowIfFailed(articles_->SelectString(0, Bstr(articleNo).Get(), &index));
    if (index < 0) throw com::Error(com::FromWin32(ERROR_NOT_FOUND));
    ShowChosenArticle();
}

void BrowserWindow::CreateFrame() {
    // WS_CLIPCHILDREN keeps Paint from drawing over the controls. There is no sizing border, as
    // the layout does not adapt.
    constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN | WS_VISIBLE;
    RECT area = kClientArea;
    // Grows the area by the caption and borders, so that the client area keeps its 880 by 620
    // pixels.
    AdjustWindowRect(&area, kStyle, FALSE);
    OffsetRect(&area, 80, 80);
    ThrowIfFailed(window_.Create(nullptr, {.style = kStyle, .area = area}));
    SetWindowTextW(Get(), (catalogue_.Manufacturer() + L" luminaires").c_str());
}

void BrowserWindow::HostControls() {
    // A control takes its type, and the height that goes with its font, when it gets its window.
    SetFont(name_);
    Host(name_.Get(), Get(), kNameField);

    SetFont(families_);
    ThrowIfFailed(families_->put_ComboBoxType(COMBOBOX_DROPLIST));
    Host(families_.Get(), Get(), kFamilyList);

    SetFont(articles_);
    ThrowIfFailed(articles_->put_UseTabStops(VARIANT_TRUE));
    Host(articles_.Get(), Get(), kArticleList);
    ThrowIfFailed(articles_->put_TabStops(Numbers({70})));

    ThrowIfFailed(viewer_->put_ViewType(ULDVIEW_LVK));
    ThrowIfFailed(viewer_->put_BackStyle(1));  // opaque
    Host(viewer_.Get(), Get(), kViewer);
}

void BrowserWindow::ListFamilies() {
    constexpr long kNoItemData = -1;
    ThrowIfFailed(families_->InitFromQuery(catalogue_.Families().Get(), Numbers({0}), kNoItemData));
    long all = 0;
    // Put at index 0, ahead of the families, because ListArticles takes index 0 to mean no
    // restriction.
    ThrowIfFailed(families_->InsertString(0, Bstr(L"All families").Get(), &all));
    ThrowIfFailed(families_->put_CurSel(all));
}

void BrowserWindow::ListArticles() {
    long chosen = 0;
    Bstr family;
    Bstr name;
    ThrowIfFailed(families_->get_CurSel(&chosen));
    // For the first entry, or with nothing selected, `family` stays empty and the search gets no
    // family name.
    if (chosen > 0) ThrowIfFailed(families_->get_ItemText(chosen, family.Put()));
    ThrowIfFailed(name_->get_Text(name.Put()));

    // Each item shows two columns of its record, and keeps a third as its data.
    ThrowIfFailed(articles_->InitFromQuery(catalogue_.Search(family.View(), name.View()).Get(),
                                           Numbers({Catalogue::kArticleNo, Catalogue::kArticleName}),
                                           Catalogue::kArticleId));
    // Kept for the heading that Paint writes above the list.
    ThrowIfFailed(articles_->get_Count(&articleCount_));
    if (articleCount_ > 0) ThrowIfFailed(articles_->put_CurSel(0));
    // Called for an empty list too, so that the article shown before disappears.
    ShowChosenArticle();
}

void BrowserWindow::ShowChosenArticle() {
    // Emptied first, so that an article that fails to load is not taken for the one before it.
    article_ = {};
    ThrowIfFailed(viewer_->Clear());
    // This marks the window and its controls for painting but draws nothing yet. WM_PAINT comes
    // later, when `article_` has been filled in, so one call serves both the new article and an
    // early return.
    RedrawWindow(Get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);

    long chosen = -1;
    ThrowIfFailed(articles_->get_CurSel(&chosen));
    if (chosen < 0) return;
    long articleId = 0;
    ThrowIfFailed(articles_->get_ItemData(chosen, &articleId));
    // Stored before the product is loaded, so the card can name an article whose product fails to
    // load.
    article_ = catalogue_.Describe(articleId);
    ThrowIfFailed(viewer_->put_Product(catalogue_.Load(articleId).Get()));
}

com::MessageResult BrowserWindow::OnMessage(const MSG& message) {
    // Ends the message loop, and then leaves the message to others like any that is not WM_PAINT.
    if (message.message == WM_DESTROY) PostQuitMessage(0);
    if (message.message != WM_PAINT) return std::nullopt;
    PAINTSTRUCT painting;
    const HDC dc = BeginPaint(message.hwnd, &painting);
    // EndPaint has to follow BeginPaint even when Paint throws.
    const com::ScopeExit end([&] { EndPaint(message.hwnd, &painting); });
    Paint(dc);
    return 0;
}

void BrowserWindow::Paint(HDC dc) const {
    // Painted from back to front, as each fill covers what lies beneath it.
    Fill(dc, kClientArea, kPaper);
    Fill(dc, kBanner, kInk);
    Fill(dc, {0, kBanner.bottom - 3, kBanner.right, kBanner.bottom}, kAmber);
    // Stops above the amber line, so that the text is centred in the dark part. Brand and tagline
    // share this area, one aligned left and the other right.
    const RECT bannerText{kArticleList.left, 0, kCard.right, kBanner.bottom - 3};
    Write(dc, catalogue_.Manufacturer(), bannerText, kBrand);
    Write(dc, L"Luminaire catalogue", bannerText, kTagline);

    Write(dc, L"Name", Above(kNameField), kLabel);
    Write(dc, L"Family", Above(kFamilyList), kLabel);
    Write(dc, fmt::format(L"Articles ({})", articleCount_), Above(kArticleList), kLabel);

    Fill(dc, kCard, kRule);
    // One pixel smaller on each side than the fill before it, which leaves a thin frame.
    Fill(dc, {kCard.left + 1, kCard.top + 1, kCard.right - 1, kCard.bottom - 1}, kWhite);
    // Without a chosen article the card stays blank.
    if (article_.name.empty()) return;
    RECT title = LineOfCard(14, 28);
    // Leaves 120 pixels at the right for the number and family, which are written on the same
    // line. A longer name ends in an ellipsis there.
    title.right -= 120;
    Write(dc, article_.name, title, kHeading);
    Write(dc, fmt::format(L"{}  ·  {}", article_.number, article_.family), LineOfCard(14, 28), kNumber);
    Write(dc, article_.description, LineOfCard(44, 20), kDetail);
    Write(dc, L"Drag the diagram into your project", LineOfCard(486, 20), kHint);
}

}  // namespace browser
