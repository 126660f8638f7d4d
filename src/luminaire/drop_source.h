// Dragging a luminaire with the left mouse button.
#pragma once

#include <windows.h>

#include <ole2.h>

#include "com/object.h"

namespace vantrel {

// The part of an object from which a drag starts: Escape cancels, and letting go of the button drops.
class IDropSourceImpl : public com::Implements<IDropSource> {
public:
    STDMETHODIMP QueryContinueDrag(BOOL escapePressed, DWORD keyState) override {
        if (escapePressed) return DRAGDROP_S_CANCEL;
        return keyState & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }

    STDMETHODIMP GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

    // Returns when the drag is over. The source keeps its luminaire, even if the target asked to move it.
    HRESULT Drag(IDataObject* data) noexcept {
        DWORD effect = DROPEFFECT_NONE;
        return ::DoDragDrop(data, this, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    }

protected:
    ~IDropSourceImpl() = default;
};

}  // namespace vantrel
