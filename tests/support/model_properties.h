// The object model's plain properties and language texts, for fixtures that treat them all alike. Each
// function calls `visit(name, getter, putter)` for every property of its object.
#pragma once

#include "idl/luminaire_model.h"

namespace vantrel::test {

#define VISIT(Name) visit(#Name, &I::get_##Name, &I::put_##Name)

void VisitProductProperties(auto visit) {
    using I = IProductModelDb;
    VISIT(Manufacturer);
    VISIT(ArticleID);
    VISIT(TimeStamp);
    VISIT(ProductFlag);
    VISIT(ProductNumber1);
    VISIT(ProductNumber2);
    VISIT(ProductValue1);
    VISIT(ProductString1);
    VISIT(MountingTypes);
    VISIT(ArticleNo);
    VISIT(ArticleName);
    VISIT(OrderNo);
    VISIT(Description);
    VISIT(AdvertisementText);
    VISIT(Family);
    VISIT(Assortment);
}

void VisitDataItemProperties(auto visit) {
    using I = IDataItemModelDb;
    VISIT(DataItemID);
    VISIT(DataItemNumber1);
    VISIT(DataItemNumber2);
    VISIT(DataItemNumber3);
    VISIT(DataItemNumber4);
    VISIT(DataItemNumber5);
    VISIT(DataItemVector1);
    VISIT(DataItemVector2);
    VISIT(DataItemVector3);
    VISIT(DataItemVector4);
    VISIT(DataItemVector5);
    VISIT(DataItemVector6);
    VISIT(DataItemString1);
    VISIT(ArticleNo);
    VISIT(ArticleName);
    VISIT(OrderNo);
    VISIT(Description);
    VISIT(AdvertisementText);
}

void VisitLightProperties(auto visit) {
    using I = ILightEmittingObjModelDb;
    VISIT(LightEmittingObjString1);
    VISIT(LightEmittingObjFlag1);
    VISIT(LightEmittingObjNumber1);
    VISIT(LightEmittingObjNumber2);
    VISIT(LightEmittingObjNumber3);
    VISIT(LightEmittingObjNumber4);
    VISIT(LightEmittingObjValue1);
    VISIT(LightEmittingObjValue2);
    VISIT(LightEmittingObjValue3);
    VISIT(LightEmittingObjValue4);
    VISIT(LightEmittingObjValue5);
    VISIT(LightEmittingObjValue6);
    VISIT(LightEmittingObjValue7);
    VISIT(LightEmittingObjValue8);
    VISIT(LightEmittingObjValue9);
    VISIT(LightEmittingObjValue10);
    VISIT(LightEmittingObjValue11);
    VISIT(LightEmittingObjValue12);
    VISIT(LightEmittingObjValue13);
    VISIT(LightEmittingObjValue14);
    VISIT(LightEmittingObjValue15);
    VISIT(LightEmittingObjVector1);
    VISIT(LightEmittingObjVector2);
    VISIT(LightEmittingObjVector3);
}

void VisitLampProperties(auto visit) {
    using I = ILampDataModelDb;
    VISIT(NrLamps);
    VISIT(Flux);
    VISIT(Load);
    VISIT(TotalLoad);
    VISIT(ColorRenderingIndex);
    VISIT(LampDataValue1);
    VISIT(LampDataValue2);
    VISIT(LampDataValue3);
    VISIT(LampDataNumber1);
    VISIT(LampDataNumber2);
    VISIT(LampName);
    VISIT(LampColor);
}

// What only a lamp database fills.
void VisitLampDatabaseProperties(auto visit) {
    using I = ILampDataModelDb;
    VISIT(LampDataFlag1);
    VISIT(ControlGear);
    VISIT(ControlGearNumber);
    VISIT(PictureFile);
    VISIT(LampDataString1);
    VISIT(LampDataString2);
    VISIT(LampDataString3);
    VISIT(LampDataString4);
    VISIT(LampDataString5);
    VISIT(LampDataNumber3);
    VISIT(LampDataNumber4);
    VISIT(LampDataNumber5);
    VISIT(LampDataNumber6);
    VISIT(LampDataNumber7);
    VISIT(LampDataValue4);
    VISIT(LampDataValue5);
    VISIT(LampDataValue6);
    VISIT(LampDataValue7);
    VISIT(LampDataValue8);
    VISIT(LampDataValue9);
    VISIT(LampDataValue10);
    VISIT(LampDataValue11);
    VISIT(LampDataValue12);
    VISIT(LampDataValue13);
    VISIT(ArticleNo);
    VISIT(ArticleName);
    VISIT(Description);
}

#undef VISIT

}  // namespace vantrel::test
