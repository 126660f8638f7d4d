// Article 7 of a relational catalogue, as rows and as the product that they make. No two of its values that a
// reader could confuse are alike.
#pragma once

namespace vantrel::test {

// It has the data items 20 and 21. The first has the light-emitting object 30, with lamp 50, and the
// emergency one 31. All photometry is in the file "a.ldt".
inline constexpr wchar_t kSampleArticle[] =
    LR"(
INSERT INTO Product VALUES (7, 'Brellmark', 100, 1, 2, 101, 102, 'unused', 103.5, 'p', 'p.m4d');
INSERT INTO ProductText VALUES (7, 1031, 'Nr', 'Name', 'Bestell', 'Text', 'Werbung');
INSERT INTO ProductText VALUES (7, 2057, 'no', 'name', NULL, 'text', 'advert');
INSERT INTO Family VALUES (1, 1031, 'Familie');
INSERT INTO Assortment VALUES (2, 1031, 'Sortiment');
INSERT INTO PossibleMountingTypes VALUES (7, 1, 111, 112);
INSERT INTO PossibleMountingTypes VALUES (7, 16, 113, 114);
INSERT INTO Picture VALUES (1, 7, 5, 'photo.bmp');
INSERT INTO Picture VALUES (2, 7, 5, 'gone.bmp');
INSERT INTO UserPicture VALUES (1, 7, 'photo.bmp', 3);
INSERT INTO ProductUserProperty VALUES (1, 'Colour');
INSERT INTO ProductUserPropertyText VALUES (1, 1031, 'Farbe');
INSERT INTO PossibleProductUserProperties VALUES (7, 1, -1, 1031, 'rot');
INSERT INTO PossibleProductUserProperties VALUES (7, 1, 0, 1031, 'blau');

INSERT INTO DataItem VALUES (20, 7, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 'd.m3d', 214, 215,
    216, 217, 218, 219, 220, 221, 222, 223, 224, 'd');
INSERT INTO DataItem (DataItemID, ArticleID, ModelFile) VALUES (21, 7, 'gone.m3d');
INSERT INTO DataItemText VALUES (20, 1031, 'D-Nr', 'D-Name', 'D-Bestell', 'D-Text', 'D-Werbung');
INSERT INTO DataItemRotation VALUES (20, 2, 231, 232, 233, 234);
INSERT INTO DataItemRotation VALUES (20, 3, 1, 1, 1, 1);
INSERT INTO DataItemUserProperty VALUES (1, 'Size');
INSERT INTO DataItemUserPropertyText VALUES (1, 1031, 'Mass');
INSERT INTO PossibleDataItemUserProperties VALUES (20, 1, 2, 1031, 'klein');

INSERT INTO LightEmittingObj VALUES (30, 20, 'l', 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314,
    315, 316, 317, 318, 319, 'a.ldt', 321, 0, 323, 324, 325, 326, 327, NULL, 329, 330, 331, 332, 333, 334);
INSERT INTO LightEmittingObj (LightEmittingObjID, DataItemID, PhotometryFile, Emergency) VALUES (31, 20, 'a.ldt', 2);
INSERT INTO PossibleLightEmittingObjMF VALUES (30, 1);
INSERT INTO LightEmittingObjMF VALUES (1, 5000, 21, 22, 23, 24);
INSERT INTO LightEmittingObjMF VALUES (1, 2000, 11, 12, 13, 14);
INSERT INTO LightEmittingObjMF VALUES (1, 10000, 31, 32, 33, 34);
INSERT INTO PossibleLampSelectionData VALUES (30, 1);
INSERT INTO LampSelectionData VALUES (1, 'type', 341, 'maker', 'socket', 'gear', 342, 343);

INSERT INTO PossibleEquipment VALUES (30, 40);
INSERT INTO StdEquipment VALUES (40, 2, 50, 401);
INSERT INTO LampData VALUES (50, 1, 502, 1200, 2, '2A', 506, 507, 508, 509, 3, NULL);
INSERT INTO LampName VALUES (1, 1031, 'Lampe');
INSERT INTO LampName VALUES (1, 2057, 'lamp');
INSERT INTO LampColor VALUES (2, 1031, 'warm');
INSERT INTO PossibleLampMF VALUES (50, 1);
INSERT INTO LampMF VALUES (1, 200, 53, 54);
INSERT INTO LampMF VALUES (1, 100, 51, 52);
INSERT INTO LampMF VALUES (1, 300, 55, 56);
INSERT INTO Spectrum VALUES (3, 'sun', '400 1.25
380 0,5')
)";

// A line of a Description, and the first version of its query that has the column.
struct SampleValue {
    const char* path;
    const char* value;
    int since = 1;
};

inline constexpr SampleValue kSampleProduct[] = {
    {"ArticleID", "7"},
    {"ProductFlag", "1"},
    {"SourceType", "3"},
    {"Manufacturer", "Brellmark"},
    {"TimeStamp", "100"},
    {"ProductNumber1", "101"},
    {"ProductNumber2", "102"},
    {"ProductValue1", "103.5", 2},
    {"ProductString1", "p", 2},
    {"Model", "7 bytes", 3},
    {"ArticleNo[1031]", "Nr"},
    {"ArticleName[1031]", "Name"},
    {"OrderNo[1031]", "Bestell"},
    {"Description[1031]", "Text"},
    {"AdvertisementText[1031]", "Werbung", 2},
    {"Family[1031]", "Familie"},
    {"Assortment[1031]", "Sortiment"},
    {"ArticleName[2057]", "name"},
    {"OrderNo[2057]", ""},
    {"MountingTypes", "17"},
    {"MountingTypeValue1[1]", "111"},
    {"MountingTypeValue1[16]", "113"},
    {"MountingTypeValue2[16]", "114", 2},
    {"Picture[0].Name", "photo.bmp"},
    {"Picture[0].Kind", "1"},
    {"Picture[0].File", "58 bytes"},
    {"Picture[1].File", "missing"},
    {"UserPicture[3].Name", "photo.bmp"},
    {"UserPicture[3].File", "58 bytes"},
    {"UserProperty[Colour][de]", "Farbe = rot"},
    {"UserProperty[Colour.0][de]", "Farbe = blau"},
    {"Item[1].DataItemID", "21"},
    {"Item[1].Model", ""},
    {"Item[2].DataItemID", ""},
};

inline constexpr SampleValue kSampleDataItem[] = {
    {"DataItemID", "20"},
    {"DataItemNumber1", "201"},
    {"DataItemVector1", "202 203 204"},
    {"DataItemVector2", "205 206 207"},
    {"DataItemVector3", "208 209 210"},
    {"DataItemNumber2", "211"},
    {"DataItemNumber3", "212"},
    {"Model", "4 bytes"},
    {"DataItemNumber4", "214", 2},
    {"DataItemNumber5", "215", 2},
    {"DataItemVector4", "216 217 218", 3},
    {"DataItemVector5", "219 220 221", 3},
    {"DataItemVector6", "222 223 224", 3},
    {"DataItemString1", "d", 4},
    {"ArticleNo[1031]", "D-Nr"},
    {"ArticleName[1031]", "D-Name"},
    {"OrderNo[1031]", "D-Bestell"},
    {"Description[1031]", "D-Text"},
    {"AdvertisementText[1031]", "D-Werbung", 2},
    {"Rotation[0]", ""},
    {"Rotation[2]", "231 232 233 234"},
    {"UserProperty[Size.2][de]", "Mass = klein"},
    {"EmergencyLight[0].Photometry.PhotometricFileName", "a.ldt"},
    {"EmergencyLight[0].Lamp[0].NrLamps", ""},
    {"Light[1].LightEmittingObjFlag1", ""},
};

inline constexpr SampleValue kSampleLight[] = {
    {"LightEmittingObjString1", "l"},
    {"LightEmittingObjValue1", "302"},
    {"LightEmittingObjValue2", "303"},
    {"LightEmittingObjValue3", "304"},
    {"LightEmittingObjValue4", "305"},
    {"LightEmittingObjValue5", "306"},
    {"LightEmittingObjValue6", "307"},
    {"LightEmittingObjValue7", "308"},
    {"LightEmittingObjNumber1", "309"},
    {"LightEmittingObjVector1", "310 311 312"},
    {"LightEmittingObjVector2", "313 314 315"},
    {"LightEmittingObjVector3", "316 317 318"},
    {"LightEmittingObjValue8", "319"},
    {"Photometry.PhotometricFileName", "a.ldt"},
    {"LightEmittingObjNumber2", "321"},
    {"LightEmittingObjValue9", "323", 2},
    {"LightEmittingObjValue10", "324", 2},
    {"LightEmittingObjValue11", "325", 2},
    {"LightEmittingObjValue12", "326", 2},
    {"Photometry.PhotometricValue1", "327", 2},
    {"LightEmittingObjNumber3", "329", 3},
    {"LightEmittingObjValue13", "330", 3},
    {"LightEmittingObjFlag1", "1", 4},
    {"LightEmittingObjNumber4", "332", 4},
    {"LightEmittingObjValue14", "333", 5},
    {"LightEmittingObjValue15", "334", 5},
    {"MaintenanceFactorAxis", "2000 5000 10000"},
    {"MaintenanceFactorSeries[0]", "11 21 31"},
    {"MaintenanceFactorSeries[3]", "14 24 34"},
    {"Selection[0]", "1|type|341|maker|socket|gear|342|343"},
    {"Lamp[1].NrLamps", ""},
};

inline constexpr SampleValue kSampleLamp[] = {
    {"NrLamps", "2"},
    {"TotalLoad", "401"},
    {"Load", "502"},
    {"Flux", "2400"},
    {"ColorRenderingIndex", "70"},
    {"LampDataValue1", "506"},
    {"LampDataNumber2", "3"},
    {"LampName[1031]", "Lampe"},
    {"LampColor[1031]", "warm"},
    {"LampName[2057]", "lamp", 2},
    {"LampDataValue2", "507", 3},
    {"LampDataNumber1", "508", 3},
    {"LampDataValue3", "509", 3},
    {"LampMaintenanceAxis", "100 200 300", 3},
    {"LampMaintenanceSeries1", "51 53 55", 3},
    {"LampMaintenanceSeries2", "52 54 56", 3},
    {"Spectrum", "380 400: 0.5 1.25", 5},
    {"SpectrumName", "sun", 5},
};

}  // namespace vantrel::test
