// Walks over the children of the luminaire objects:
//
//     DataItemTreeIterator tree(dataItem.Get());
//     for (ComPtr<ILightEmittingObjModel> light; tree.NextLightEmittingObj(light);) ...
//
// The lists are counted when a walk begins. A Next function gives false at the end of its list, and for a
// child that the object does not give.
#pragma once

#include <string>
#include <vector>

#include "com/ptr.h"
#include "idl/luminaire_model.h"

namespace vantrel {

// A place in a counted list, at first before its beginning.
struct ListPosition {
    long count = 0;
    long index = -1;

    bool Advance() noexcept { return index < count && ++index < count; }
};

// A product's data items, mounting types and pictures. A product without IProductExtras has none of them.
class ProductChildIterator {
public:
    explicit ProductChildIterator(IUnknown* product) noexcept;

    // The data items whose DataItemNumber2 is 1, and all of them. The two share one position.
    bool NextChild(ComPtr<IDataItemModel>& child) noexcept;
    bool NextAnyChild(ComPtr<IDataItemModel>& child) noexcept;

    // The bits from 1 to 2048 that are set in MountingTypes.
    bool NextMountingType(long& type) noexcept;

    // A picture that cannot be shown has its turn like any other.
    bool NextPicture(long& index) noexcept;
    std::wstring CurrentPictureName() const;

    long UserPictureCount() const noexcept { return userPictureCount_; }

    // Null only when all the lists are empty.
    IProductExtras* Extras() const noexcept { return extras_.Get(); }

private:
    ComPtr<IProductExtras> extras_;
    ListPosition children_;
    ListPosition pictures_;
    long userPictureCount_ = 0;
    long mountingTypes_ = 0;
    long nextMountingType_ = 1;
};

// What a data item holds. A recursive walk gives what its sub-items hold, depth first, before its own.
class DataItemTreeIterator {
public:
    explicit DataItemTreeIterator(IDataItemModel* dataItem, bool recursive = true);

    // Begins all three walks anew.
    void Reset() noexcept;

    bool NextLightEmittingObj(ComPtr<ILightEmittingObjModel>& light) noexcept;
    bool NextEmergencyLightEmittingObj(ComPtr<ILightEmittingObjModel>& light) noexcept;
    bool NextSubItem(ComPtr<IDataItemModel>& subItem) noexcept;

private:
    ComPtr<IDataItemModel> dataItem_;
    ComPtr<ISubDataItems> assembly_;
    ListPosition lights_;
    ListPosition emergencyLights_;
    ListPosition subItems_;
    std::vector<DataItemTreeIterator> children_;
};

// The lamp data of a light-emitting object.
class LampDataIterator {
public:
    explicit LampDataIterator(ILightEmittingObjModel* light) noexcept;

    bool NextLampData(ComPtr<ILampDataModel>& lamp) noexcept;

private:
    ComPtr<ILightEmittingObjModel> light_;
    ListPosition lamps_;
};

}  // namespace vantrel
