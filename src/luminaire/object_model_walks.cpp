#include "luminaire/object_model_walks.h"

#include <algorithm>

#include "com/bstr.h"

namespace vantrel {
namespace {

constexpr long kLastMountingType = 2048;

// 0 when there is no object, or it does not answer.
template <class I>
long NumberOf(const ComPtr<I>& object, HRESULT (STDMETHODCALLTYPE I::*get)(long*)) noexcept {
    long number = 0;
    return object && SUCCEEDED((object.Get()->*get)(&number)) ? number : 0;
}

template <class I, class Child>
bool FetchNext(const ComPtr<I>& parent, HRESULT (STDMETHODCALLTYPE I::*get)(long, Child**),
               ListPosition& position, ComPtr<Child>& child) noexcept {
    return position.Advance() &&
           SUCCEEDED((parent.Get()->*get)(position.index, child.ReleaseAndGetAddressOf())) && child;
}

}  // namespace

ProductChildIterator::ProductChildIterator(IUnknown* product) noexcept
    : extras_(com::TryAs<IProductExtras>(product)),
      children_{NumberOf(extras_, &IProductExtras::get_ChildCount)},
      pictures_{NumberOf(extras_, &IProductExtras::get_PictureCount)},
      userPictureCount_(NumberOf(extras_, &IProductExtras::get_UserPictureCount)),
      mountingTypes_(NumberOf(extras_, &IProductExtras::get_MountingTypes)) {}

bool ProductChildIterator::NextChild(ComPtr<IDataItemModel>& child) noexcept {
    while (NextAnyChild(child)) {
        if (NumberOf(child, &IDataItemModel::get_DataItemNumber2) == 1) return true;
    }
    return false;
}

bool ProductChildIterator::NextAnyChild(ComPtr<IDataItemModel>& child) noexcept {
    return FetchNext(extras_, &IProductExtras::GetChild, children_, child);
}

bool ProductChildIterator::NextMountingType(long& type) noexcept {
    if (mountingTypes_ == 0) mountingTypes_ = NumberOf(extras_, &IProductExtras::get_MountingTypes);
    while (nextMountingType_ <= kLastMountingType) {
        const long bit = std::exchange(nextMountingType_, nextMountingType_ * 2);
        if (mountingTypes_ & bit) {
            type = bit;
            return true;
        }
    }
    return false;
}

bool ProductChildIterator::NextPicture(long& index) noexcept {
    if (!pictures_.Advance()) return false;
    index = pictures_.index;
    return true;
}

std::wstring ProductChildIterator::CurrentPictureName() const {
    com::Bstr name;
    if (!extras_ || FAILED(extras_->get_PictureName(pictures_.index, name.Put()))) return {};
    return std::wstring(name.View());
}

DataItemTreeIterator::DataItemTreeIterator(IDataItemModel* dataItem, bool recursive)
    : dataItem_(dataItem), assembly_(com::TryAs<ISubDataItems>(dataItem)) {
    if (recursive) {
        DataItemTreeIterator own(dataItem, false);
        for (ComPtr<IDataItemModel> subItem; own.NextSubItem(subItem);) children_.emplace_back(subItem.Get());
    }
    Reset();
}

void DataItemTreeIterator::Reset() noexcept {
    lights_ = {NumberOf(dataItem_, &IDataItemModel::get_LightEmittingObjCount)};
    emergencyLights_ = {NumberOf(dataItem_, &IDataItemModel::get_EmergencyLightEmittingObjCount)};
    subItems_ = {NumberOf(assembly_, &ISubDataItems::get_SubItemCount)};
    for (DataItemTreeIterator& child : children_) child.Reset();
}

bool DataItemTreeIterator::NextLightEmittingObj(ComPtr<ILightEmittingObjModel>& light) noexcept {
    return std::ranges::any_of(children_, [&](auto& child) { return child.NextLightEmittingObj(light); }) ||
           FetchNext(dataItem_, &IDataItemModel::GetLightEmittingObj, lights_, light);
}

bool DataItemTreeIterator::NextEmergencyLightEmittingObj(ComPtr<ILightEmittingObjModel>& light) noexcept {
    return std::ranges::any_of(children_,
                               [&](auto& child) { return child.NextEmergencyLightEmittingObj(light); }) ||
           FetchNext(dataItem_, &IDataItemModel::GetEmergencyLightEmittingObj, emergencyLights_, light);
}

bool DataItemTreeIterator::NextSubItem(ComPtr<IDataItemModel>& subItem) noexcept {
    return std::ranges::any_of(children_, [&](auto& child) { return child.NextSubItem(subItem); }) ||
           FetchNext(assembly_, &ISubDataItems::GetSubItem, subItems_, subItem);
}

LampDataIterator::LampDataIterator(ILightEmittingObjModel* light) noexcept
    : light_(light), lamps_{NumberOf(light_, &ILightEmittingObjModel::get_LampDataCount)} {}

bool LampDataIterator::NextLampData(ComPtr<ILampDataModel>& lamp) noexcept {
    return FetchNext(light_, &ILightEmittingObjModel::GetLampData, lamps_, lamp);
}

}  // namespace vantrel
