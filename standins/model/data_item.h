/*
 * Declares the data item as both a COM object and a node of the product's tree. Texts and the 3-D
 * model come from Article, and the macros add the numbered properties and the child lists. Since
 * sub-items are data items too, they nest, and Root climbs from any depth.
 */
#pragma once

#include "standins/model/article.h"

namespace model_standin {

class DataItem final
    : public com::Object<DataItem, Article<IDataItemModelDb, IDataItemModel>, ISubDataItems> {
public:
    PROPERTY(long, DataItemID)
    PROPERTY(long, DataItemNumber1)
    PROPERTY(long, DataItemNumber2)
    PROPERTY(long, DataItemNumber3)
    PROPERTY(long, DataItemNumber4)
    PROPERTY(long, DataItemNumber5)
    PROPERTY(Vector3, DataItemVector1)
    PROPERTY(Vector3, DataItemVector2)
    PROPERTY(Vector3, DataItemVector3)
    PROPERTY(Vector3, DataItemVector4)
    PROPERTY(Vector3, DataItemVector5)
    PROPERTY(Vector3, DataItemVector6)
    PROPERTY(BSTR, DataItemString1)
    CHILD_LIST(ILightEmittingObjModel, LightEmittingObj, kLights)
    CHILD_LIST(ILightEmittingObjModel, EmergencyLightEmittingObj, kEmergencyLights)
    CHILD_LIST(IDataItemModel, SubItem, kDataItems)

    STDMETHODIMP get_ParentProduct(IProductModel** product) override;
    STDMETHODIMP get_DataItemFileNumber(long* number) override;
    STDMETHODIMP get_RotationRecord(long kind, RotationRecord* record) override;
    // The record's flag and angles are stored apart, the angles first.
    STDMETHODIMP put_RotationRecord(long kind, RotationRecord record) override;
    STDMETHODIMP SetUserProperty(BSTR key, long language, BSTR displayName, BSTR value) override;
    STDMETHODIMP SaveXml(IDispatch* parent, IDispatch* document, IDispatch** node) override;

private:
    // Gives the item itself when it has no parent. The pointer is borrowed and adds no reference.
    Node* Root();
};

}  // namespace model_standin
