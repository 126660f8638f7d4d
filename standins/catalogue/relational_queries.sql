-- The stored queries through which the library reads a relational catalogue, by column position.
--
-- A query that ends in a number is a later version of the one without. The library takes the newest that a
-- catalogue has, and no version builds on another, so any of them can be dropped. pLanguage is a language
-- id, or '%' for any language.

-- Articles ------------------------------------------------------------------------------------------------

CREATE VIEW [_ArticleTexts] AS
SELECT P.ArticleID, P.Manufacturer, P.[TimeStamp], P.Number1, P.Number2, P.Unused,
       T.LangID, T.ArticleNo, T.ArticleName, T.OrderNo, T.Description, T.AdvertisementText,
       (SELECT [Text] FROM Family WHERE FamilyID = P.FamilyID AND LangID = T.LangID) AS Family,
       (SELECT [Text] FROM Assortment WHERE AssortmentID = P.AssortmentID AND LangID = T.LangID) AS Assortment
FROM Product AS P LEFT JOIN ProductText AS T ON T.ArticleID = P.ArticleID;

CREATE PROCEDURE Get_Product (pArticleID LONG, pLanguage TEXT) AS
SELECT Manufacturer, [TimeStamp], Family, Assortment, Number1, Number2, Unused, ArticleNo, ArticleName,
       OrderNo, Description
FROM [_ArticleTexts] WHERE ArticleID = pArticleID AND (pLanguage = '%' OR LangID LIKE pLanguage)
ORDER BY LangID;

CREATE PROCEDURE Get_Product2 (pArticleID LONG) AS
SELECT Manufacturer, [TimeStamp], Number1, Number2, Unused, Value1, String1
FROM Product WHERE ArticleID = pArticleID;

CREATE PROCEDURE Get_Product3 (pArticleID LONG) AS
SELECT Manufacturer, [TimeStamp], Number1, Number2, Unused, Value1, String1, ModelFile
FROM Product WHERE ArticleID = pArticleID;

CREATE PROCEDURE Get_Product_Text (pArticleID LONG) AS
SELECT LangID, ArticleNo, ArticleName, OrderNo, Description, Family, Assortment
FROM [_ArticleTexts] WHERE ArticleID = pArticleID AND LangID IS NOT NULL ORDER BY LangID;

CREATE PROCEDURE Get_Product_Text2 (pArticleID LONG) AS
SELECT LangID, ArticleNo, ArticleName, OrderNo, Description, AdvertisementText, Family, Assortment
FROM [_ArticleTexts] WHERE ArticleID = pArticleID AND LangID IS NOT NULL ORDER BY LangID;

CREATE PROCEDURE Get_Product_MountingTypes (pArticleID LONG) AS
SELECT MountingTypeID, Value1
FROM PossibleMountingTypes WHERE ArticleID = pArticleID ORDER BY MountingTypeID;

CREATE PROCEDURE Get_Product_MountingTypes2 (pArticleID LONG) AS
SELECT MountingTypeID, Value1, Value2
FROM PossibleMountingTypes WHERE ArticleID = pArticleID ORDER BY MountingTypeID;

CREATE PROCEDURE Get_Product_Pictures (pArticleID LONG) AS
SELECT Kind, FileName
FROM Picture WHERE ArticleID = pArticleID ORDER BY PictureID;

CREATE PROCEDURE Get_Product_UserPictures (pArticleID LONG) AS
SELECT FileName, PictureIndex
FROM UserPicture WHERE ArticleID = pArticleID ORDER BY UserPictureID;

CREATE PROCEDURE Get_Product_UserProperties (pArticleID LONG) AS
SELECT P.Name, V.LfdNr, V.LangID,
       (SELECT DisplayName FROM ProductUserPropertyText
        WHERE UserPropertyID = V.UserPropertyID AND LangID = V.LangID) AS DisplayName,
       V.[Value]
FROM PossibleProductUserProperties AS V
     INNER JOIN ProductUserProperty AS P ON P.UserPropertyID = V.UserPropertyID
WHERE V.ArticleID = pArticleID ORDER BY V.UserPropertyID, V.LfdNr, V.LangID;

-- Data items ----------------------------------------------------------------------------------------------

-- Every data item once, or none when none of them has a text in the language.
CREATE PROCEDURE Get_Product_DataItems (pArticleID LONG, pLanguage TEXT) AS
SELECT DataItemID, Number1, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3, Number2, Number3, ModelFile,
       (SELECT TOP 1 ArticleNo FROM DataItemText
        WHERE DataItemID = D.DataItemID AND LangID LIKE pLanguage ORDER BY LangID) AS ArticleNo,
       (SELECT TOP 1 ArticleName FROM DataItemText
        WHERE DataItemID = D.DataItemID AND LangID LIKE pLanguage ORDER BY LangID) AS ArticleName,
       (SELECT TOP 1 Description FROM DataItemText
        WHERE DataItemID = D.DataItemID AND LangID LIKE pLanguage ORDER BY LangID) AS Description
FROM DataItem AS D
WHERE ArticleID = pArticleID AND (pLanguage = '%' OR EXISTS (
    SELECT * FROM DataItem AS Other INNER JOIN DataItemText AS T ON T.DataItemID = Other.DataItemID
    WHERE Other.ArticleID = pArticleID AND T.LangID LIKE pLanguage))
ORDER BY DataItemID;

CREATE PROCEDURE Get_Product_DataItems2 (pArticleID LONG) AS
SELECT DataItemID, Number1, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3, Number2, Number3, ModelFile, Number4,
       Number5
FROM DataItem WHERE ArticleID = pArticleID ORDER BY DataItemID;

CREATE PROCEDURE Get_Product_DataItems3 (pArticleID LONG) AS
SELECT DataItemID, Number1, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3, Number2, Number3, ModelFile, Number4,
       Number5, X4, Y4, Z4, X5, Y5, Z5, X6, Y6, Z6
FROM DataItem WHERE ArticleID = pArticleID ORDER BY DataItemID;

CREATE PROCEDURE Get_Product_DataItems4 (pArticleID LONG) AS
SELECT DataItemID, Number1, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3, Number2, Number3, ModelFile, Number4,
       Number5, X4, Y4, Z4, X5, Y5, Z5, X6, Y6, Z6, String1
FROM DataItem WHERE ArticleID = pArticleID ORDER BY DataItemID;

CREATE PROCEDURE Get_DataItem_Text (pDataItemID LONG) AS
SELECT LangID, ArticleNo, ArticleName, OrderNo, Description
FROM DataItemText WHERE DataItemID = pDataItemID ORDER BY LangID;

CREATE PROCEDURE Get_DataItem_Text2 (pDataItemID LONG) AS
SELECT LangID, ArticleNo, ArticleName, OrderNo, Description, AdvertisementText
FROM DataItemText WHERE DataItemID = pDataItemID ORDER BY LangID;

CREATE PROCEDURE Get_DataItem_Rotation (pDataItemID LONG) AS
SELECT Kind, A, B, C, D
FROM DataItemRotation WHERE DataItemID = pDataItemID ORDER BY Kind;

CREATE PROCEDURE Get_DataItem_UserProperties (pDataItemID LONG) AS
SELECT P.Name, V.LfdNr, V.LangID,
       (SELECT DisplayName FROM DataItemUserPropertyText
        WHERE UserPropertyID = V.UserPropertyID AND LangID = V.LangID) AS DisplayName,
       V.[Value]
FROM PossibleDataItemUserProperties AS V
     INNER JOIN DataItemUserProperty AS P ON P.UserPropertyID = V.UserPropertyID
WHERE V.DataItemID = pDataItemID ORDER BY V.UserPropertyID, V.LfdNr, V.LangID;

-- Light-emitting objects ----------------------------------------------------------------------------------

-- What without_ldc_data.sql replaces, so that the queries below need not be.
CREATE VIEW [_LightEmittingObjs] AS SELECT * FROM LightEmittingObj;

CREATE PROCEDURE Get_DataItem_LightEmittingObjs (pDataItemID LONG) AS
SELECT LightEmittingObjID, String1, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Number1, X1, Y1,
       Z1, X2, Y2, Z2, X3, Y3, Z3, Value8, PhotometryFile, Number2, Emergency
FROM [_LightEmittingObjs] WHERE DataItemID = pDataItemID ORDER BY LightEmittingObjID;

CREATE PROCEDURE Get_DataItem_LightEmittingObjs2 (pDataItemID LONG) AS
SELECT LightEmittingObjID, String1, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Number1, X1, Y1,
       Z1, X2, Y2, Z2, X3, Y3, Z3, Value8, PhotometryFile, Number2, Emergency, Value9, Value10, Value11,
       Value12, PhotometricValue1, LDCData
FROM [_LightEmittingObjs] WHERE DataItemID = pDataItemID ORDER BY LightEmittingObjID;

CREATE PROCEDURE Get_DataItem_LightEmittingObjs3 (pDataItemID LONG) AS
SELECT LightEmittingObjID, String1, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Number1, X1, Y1,
       Z1, X2, Y2, Z2, X3, Y3, Z3, Value8, PhotometryFile, Number2, Emergency, Value9, Value10, Value11,
       Value12, PhotometricValue1, LDCData, Number3, Value13
FROM [_LightEmittingObjs] WHERE DataItemID = pDataItemID ORDER BY LightEmittingObjID;

CREATE PROCEDURE Get_DataItem_LightEmittingObjs4 (pDataItemID LONG) AS
SELECT LightEmittingObjID, String1, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Number1, X1, Y1,
       Z1, X2, Y2, Z2, X3, Y3, Z3, Value8, PhotometryFile, Number2, Emergency, Value9, Value10, Value11,
       Value12, PhotometricValue1, LDCData, Number3, Value13, Flag1, Number4
FROM [_LightEmittingObjs] WHERE DataItemID = pDataItemID ORDER BY LightEmittingObjID;

CREATE PROCEDURE Get_DataItem_LightEmittingObjs5 (pDataItemID LONG) AS
SELECT LightEmittingObjID, String1, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Number1, X1, Y1,
       Z1, X2, Y2, Z2, X3, Y3, Z3, Value8, PhotometryFile, Number2, Emergency, Value9, Value10, Value11,
       Value12, PhotometricValue1, LDCData, Number3, Value13, Flag1, Number4, Value14, Value15
FROM [_LightEmittingObjs] WHERE DataItemID = pDataItemID ORDER BY LightEmittingObjID;

CREATE PROCEDURE Get_LightEmittingObj_MaintenanceFactors (pObjID LONG) AS
SELECT F.Axis, F.Factor0, F.Factor1, F.Factor2, F.Factor3
FROM PossibleLightEmittingObjMF AS P
     INNER JOIN LightEmittingObjMF AS F ON F.MaintenanceFactorID = P.MaintenanceFactorID
WHERE P.LightEmittingObjID = pObjID;

CREATE PROCEDURE Get_LightEmittingObj_LampSelectionData (pObjID LONG) AS
SELECT S.LampType, S.DesignationType, S.Manufacturer, S.Socket, S.Ballast, S.Power, S.Voltage
FROM PossibleLampSelectionData AS P
     INNER JOIN LampSelectionData AS S ON S.LampSelectionDataID = P.LampSelectionDataID
WHERE P.LightEmittingObjID = pObjID ORDER BY P.LampSelectionDataID;

-- Lamps ---------------------------------------------------------------------------------------------------

CREATE VIEW [_Lamps] AS
SELECT P.LightEmittingObjID, E.StdEquipmentID, E.NrLamps, E.TotalLoad, L.*,
       (SELECT Name FROM Spectrum WHERE SpectrumID = L.SpectrumID) AS SpectrumName,
       (SELECT Data FROM Spectrum WHERE SpectrumID = L.SpectrumID) AS SpectrumData
FROM (PossibleEquipment AS P INNER JOIN StdEquipment AS E ON E.StdEquipmentID = P.StdEquipmentID)
     INNER JOIN LampData AS L ON L.LampDataID = E.LampDataID;

-- Every lamp of the object once, or none when none of them has a name in the language.
CREATE PROCEDURE [_NamedLamps] (pObjID LONG, pLanguage TEXT) AS
SELECT L.*,
       (SELECT TOP 1 [Text] FROM LampName
        WHERE LampNameID = L.LampNameID AND LangID LIKE pLanguage ORDER BY LangID) AS LampName,
       (SELECT TOP 1 [Text] FROM LampColor
        WHERE LampColorID = L.LampColorID AND LangID LIKE pLanguage ORDER BY LangID) AS LampColor
FROM [_Lamps] AS L
WHERE LightEmittingObjID = pObjID AND (pLanguage = '%' OR EXISTS (
    SELECT * FROM [_Lamps] AS Other INNER JOIN LampName AS N ON N.LampNameID = Other.LampNameID
    WHERE Other.LightEmittingObjID = pObjID AND N.LangID LIKE pLanguage));

CREATE PROCEDURE Get_LightEmittingObj_LampDatas (pObjID LONG, pLanguage TEXT) AS
SELECT NrLamps, TotalLoad, LampName, Load, Flux, LampColor, ColorRenderingGroup, Value1
FROM [_NamedLamps] ORDER BY StdEquipmentID;

CREATE PROCEDURE Get_LightEmittingObj_LampDatas2 (pObjID LONG, pLanguage TEXT) AS
SELECT NrLamps, TotalLoad, LampName, Load, Flux, LampColor, ColorRenderingGroup, Value1, LampDataID
FROM [_NamedLamps] ORDER BY StdEquipmentID;

CREATE PROCEDURE Get_LightEmittingObj_LampDatas3 (pObjID LONG, pLanguage TEXT) AS
SELECT NrLamps, TotalLoad, LampName, Load, Flux, LampColor, ColorRenderingGroup, Value1, LampDataID, Value2,
       Number1, Value3
FROM [_NamedLamps] ORDER BY StdEquipmentID;

CREATE PROCEDURE Get_LightEmittingObj_LampDatas4 (pObjID LONG) AS
SELECT NrLamps, TotalLoad, Load, Flux, ColorRenderingGroup, Value1, LampDataID, Value2, Number1, Value3
FROM [_Lamps] WHERE LightEmittingObjID = pObjID ORDER BY StdEquipmentID;

CREATE PROCEDURE Get_LightEmittingObj_LampDatas5 (pObjID LONG) AS
SELECT NrLamps, TotalLoad, Load, Flux, ColorRenderingGroup, Value1, LampDataID, Value2, Number1, Value3,
       SpectrumName, SpectrumData
FROM [_Lamps] WHERE LightEmittingObjID = pObjID ORDER BY StdEquipmentID;

CREATE PROCEDURE Get_LightEmittingObj_LampDatas6 (pObjID LONG) AS
SELECT NrLamps, TotalLoad, Load, Flux, ColorRenderingGroup, Value1, LampDataID, Value2, Number1, Value3,
       SpectrumName, SpectrumData, LDCData
FROM [_Lamps] WHERE LightEmittingObjID = pObjID ORDER BY StdEquipmentID;

-- One row for each language in which the lamp has a name or a colour.
CREATE PROCEDURE Get_LampData_Text (pLampDataID LONG) AS
SELECT N.LangID, N.[Text] AS Name,
       (SELECT [Text] FROM LampColor WHERE LampColorID = L.LampColorID AND LangID = N.LangID) AS Color
FROM LampData AS L INNER JOIN LampName AS N ON N.LampNameID = L.LampNameID
WHERE L.LampDataID = pLampDataID
UNION
SELECT C.LangID, (SELECT [Text] FROM LampName WHERE LampNameID = L.LampNameID AND LangID = C.LangID), C.[Text]
FROM LampData AS L INNER JOIN LampColor AS C ON C.LampColorID = L.LampColorID
WHERE L.LampDataID = pLampDataID
ORDER BY 1;

CREATE PROCEDURE Get_LampData_MaintenanceFactors (pLampDataID LONG) AS
SELECT F.Axis, F.Factor1, F.Factor2
FROM PossibleLampMF AS P INNER JOIN LampMF AS F ON F.MaintenanceFactorID = P.MaintenanceFactorID
WHERE P.LampDataID = pLampDataID;
