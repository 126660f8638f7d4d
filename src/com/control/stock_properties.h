// The stock properties of ActiveX controls.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "com/control/control.h"
#include "com/control/property_stream.h"
#include "com/dual.h"

namespace com {

struct StockValues {
    bool autoSize = false;
    OLE_COLOR backColor = RGB(255, 255, 255);
    long backStyle = 0;
    OLE_COLOR borderColor = 0;
    long borderStyle = 0;
    long borderWidth = 0;
    long drawMode = 0;
    long drawStyle = 0;
    long drawWidth = 0;
    OLE_COLOR fillColor = 0;
    long fillStyle = 0;
    ComPtr<IFontDisp> font;
    OLE_COLOR foreColor = 0;
    bool enabled = true;
    bool tabStop = false;
    std::wstring text;
    std::wstring caption;
    bool borderVisible = false;
    short appearance = 0;
    long mousePointer = 0;
    ComPtr<IPictureDisp> mouseIcon;
    ComPtr<IPictureDisp> picture;
    bool valid = false;
};

// The property list of a control that persists all stock properties and then its own.
template <size_t kCount>
constexpr auto StockPropertiesAnd(const PersistedProperty (&own)[kCount]) {
    constexpr PersistedProperty stock[] = {
        {L"Appearance", DISPID_APPEARANCE},
        {L"AutoSize", DISPID_AUTOSIZE},
        {L"BackColor", DISPID_BACKCOLOR},
        {L"BackStyle", DISPID_BACKSTYLE},
        {L"BorderColor", DISPID_BORDERCOLOR},
        {L"BorderStyle", DISPID_BORDERSTYLE},
        {L"BorderVisible", DISPID_BORDERVISIBLE},
        {L"BorderWidth", DISPID_BORDERWIDTH},
        {L"Caption", DISPID_CAPTION},
        {L"DrawMode", DISPID_DRAWMODE},
        {L"DrawStyle", DISPID_DRAWSTYLE},
        {L"DrawWidth", DISPID_DRAWWIDTH},
        {L"Enabled", DISPID_ENABLED},
        {L"FillColor", DISPID_FILLCOLOR},
        {L"FillStyle", DISPID_FILLSTYLE},
        {L"Font", DISPID_FONT},
        {L"ForeColor", DISPID_FORECOLOR},
        {L"HWND", DISPID_HWND},
        {L"MouseIcon", DISPID_MOUSEICON},
        {L"MousePointer", DISPID_MOUSEPOINTER},
        {L"Picture", DISPID_PICTURE},
        {L"TabStop", DISPID_TABSTOP},
        {L"Text", DISPID_TEXT},
        {L"Valid", DISPID_VALID},
    };
    std::array<PersistedProperty, std::size(stock) + kCount> all{};
    std::ranges::copy(own, std::ranges::copy(stock, all.begin()).out);
    return all;
}

// A Control together with its dual interface, as for Dual, and the stock properties of that interface. Each
// put follows the change protocol.
template <class Interface, class... Predecessors>
class StockProperties : public Parts<Dual<Interface, Predecessors...>, Control> {
public:
// `in` is what is stored for newVal, `out` what is answered for the stored value.
#define STOCK_PROPERTY(id, Name, field, Type, in, out)      \
    STDMETHODIMP put_##Name(Type newVal) override {         \
        return Put(id, [&] { stock_.field = in(newVal); }); \
    }                                                       \
    STDMETHODIMP get_##Name(Type* pVal) override {          \
        return Return(out(stock_.field), pVal);             \
    }
#define STOCK_NUMBER(id, Name, field) STOCK_PROPERTY(id, Name, field, decltype(StockValues::field), , )
#define STOCK_FLAG(id, Name, field) STOCK_PROPERTY(id, Name, field, VARIANT_BOOL, bool, ToVariantBool)
#define STOCK_TEXT(id, Name, field) STOCK_PROPERTY(id, Name, field, BSTR, View, std::wstring_view)
// A put keeps a copy of the object, a put by reference the object itself.
#define STOCK_OBJECT(id, Name, field, Type)             \
    STOCK_PROPERTY(id, Name, field, Type*, CopyOf, )    \
    STDMETHODIMP putref_##Name(Type* newVal) override { \
        return Put(id, [&] { stock_.field = newVal; }); \
    }

    STOCK_FLAG(DISPID_AUTOSIZE, AutoSize, autoSize)
    STOCK_NUMBER(DISPID_BACKCOLOR, BackColor, backColor)
    STOCK_NUMBER(DISPID_BACKSTYLE, BackStyle, backStyle)
    STOCK_NUMBER(DISPID_BORDERCOLOR, BorderColor, borderColor)
    STOCK_NUMBER(DISPID_BORDERSTYLE, BorderStyle, borderStyle)
    STOCK_NUMBER(DISPID_BORDERWIDTH, BorderWidth, borderWidth)
    STOCK_NUMBER(DISPID_DRAWMODE, DrawMode, drawMode)
    STOCK_NUMBER(DISPID_DRAWSTYLE, DrawStyle, drawStyle)
    STOCK_NUMBER(DISPID_DRAWWIDTH, DrawWidth, drawWidth)
    STOCK_NUMBER(DISPID_FILLCOLOR, FillColor, fillColor)
    STOCK_NUMBER(DISPID_FILLSTYLE, FillStyle, fillStyle)
    STOCK_OBJECT(DISPID_FONT, Font, font, IFontDisp)
    STOCK_NUMBER(DISPID_FORECOLOR, ForeColor, foreColor)
    STOCK_FLAG(DISPID_ENABLED, Enabled, enabled)
    STOCK_FLAG(DISPID_TABSTOP, TabStop, tabStop)
    STOCK_TEXT(DISPID_TEXT, Text, text)
    STOCK_TEXT(DISPID_CAPTION, Caption, caption)
    STOCK_FLAG(DISPID_BORDERVISIBLE, BorderVisible, borderVisible)
    STOCK_NUMBER(DISPID_APPEARANCE, Appearance, appearance)
    STOCK_NUMBER(DISPID_MOUSEPOINTER, MousePointer, mousePointer)
    STOCK_OBJECT(DISPID_MOUSEICON, MouseIcon, mouseIcon, IPictureDisp)
    STOCK_OBJECT(DISPID_PICTURE, Picture, picture, IPictureDisp)
    STOCK_FLAG(DISPID_VALID, Valid, valid)

#undef STOCK_OBJECT
#undef STOCK_TEXT
#undef STOCK_FLAG
#undef STOCK_NUMBER
#undef STOCK_PROPERTY

    STDMETHODIMP get_Window(long* pVal) override {
        return Return(HandleToLong(this->OwnWindow().Get()), pVal);
    }

protected:
    const StockValues& Stock() const noexcept {
        return stock_;
    }

    // A stock property has its new value, of which the container has not been told yet.
    virtual void OnStockPropertyStored(DISPID) {}

private:
    template <class Store>
    HRESULT Put(DISPID id, Store store) noexcept {
        const auto change = [&] {
            store();
            OnStockPropertyStored(id);
            return true;
        };
        return this->ChangeProperty(id, std::cref(change));
    }

    template <class Object>
    static ComPtr<Object> CopyOf(Object* object) {
        return TryAs<Object>(CopyStockObject(object).Get());
    }

    StockValues stock_;
};

}  // namespace com
