-- The tables of a relational catalogue. The library writes columns by position: their order matters.

-- Articles ------------------------------------------------------------------------------------------------

CREATE TABLE Product (
    ArticleID LONG NOT NULL PRIMARY KEY,
    Manufacturer TEXT(255),
    [TimeStamp] LONG,
    FamilyID LONG,
    AssortmentID LONG,
    Number1 LONG,
    Number2 LONG,
    Unused TEXT(255),
    Value1 DOUBLE,
    String1 TEXT(255),
    ModelFile TEXT(255)
);

CREATE TABLE ProductText (
    ArticleID LONG NOT NULL,
    LangID LONG NOT NULL,
    ArticleNo TEXT(255),
    ArticleName TEXT(255),
    OrderNo TEXT(255),
    Description MEMO,
    AdvertisementText MEMO,
    PRIMARY KEY (ArticleID, LangID)
);

CREATE TABLE Family (
    FamilyID LONG NOT NULL,
    LangID LONG NOT NULL,
    [Text] TEXT(255),
    PRIMARY KEY (FamilyID, LangID)
);
CREATE INDEX FamilyByText ON Family ([Text], LangID);

CREATE TABLE Assortment (
    AssortmentID LONG NOT NULL,
    LangID LONG NOT NULL,
    [Text] TEXT(255),
    PRIMARY KEY (AssortmentID, LangID)
);
CREATE INDEX AssortmentByText ON Assortment ([Text], LangID);

CREATE TABLE Picture (
    PictureID LONG NOT NULL PRIMARY KEY,
    ArticleID LONG NOT NULL,
    Kind LONG,
    FileName TEXT(255)
);
CREATE INDEX PictureByArticle ON Picture (ArticleID);

CREATE TABLE UserPicture (
    UserPictureID LONG NOT NULL PRIMARY KEY,
    ArticleID LONG NOT NULL,
    FileName TEXT(255),
    PictureIndex LONG
);
CREATE INDEX UserPictureByArticle ON UserPicture (ArticleID);

CREATE TABLE PossibleMountingTypes (
    ArticleID LONG NOT NULL,
    MountingTypeID LONG NOT NULL,  -- one bit of the article's mounting types
    Value1 DOUBLE,
    Value2 DOUBLE,
    PRIMARY KEY (ArticleID, MountingTypeID)
);

CREATE TABLE ProductUserProperty (
    UserPropertyID LONG NOT NULL PRIMARY KEY,
    Name TEXT(255)
);
CREATE INDEX ProductUserPropertyByName ON ProductUserProperty (Name);

CREATE TABLE ProductUserPropertyText (
    UserPropertyID LONG NOT NULL,
    LangID LONG NOT NULL,
    DisplayName TEXT(255),
    PRIMARY KEY (UserPropertyID, LangID)
);

CREATE TABLE PossibleProductUserProperties (
    ArticleID LONG NOT NULL,
    UserPropertyID LONG NOT NULL,
    LfdNr LONG NOT NULL,  -- the index in a name such as "Colour.2", or -1
    LangID LONG NOT NULL,
    [Value] MEMO,
    PRIMARY KEY (ArticleID, UserPropertyID, LfdNr, LangID)
);

-- Data items ----------------------------------------------------------------------------------------------

CREATE TABLE DataItem (
    DataItemID LONG NOT NULL PRIMARY KEY,
    ArticleID LONG NOT NULL,
    Number1 LONG,
    X1 DOUBLE, Y1 DOUBLE, Z1 DOUBLE,
    X2 DOUBLE, Y2 DOUBLE, Z2 DOUBLE,
    X3 DOUBLE, Y3 DOUBLE, Z3 DOUBLE,
    Number2 LONG,
    Number3 LONG,
    ModelFile TEXT(255),
    Number4 LONG,
    Number5 LONG,
    X4 DOUBLE, Y4 DOUBLE, Z4 DOUBLE,
    X5 DOUBLE, Y5 DOUBLE, Z5 DOUBLE,
    X6 DOUBLE, Y6 DOUBLE, Z6 DOUBLE,
    String1 TEXT(255)
);
CREATE INDEX DataItemByArticle ON DataItem (ArticleID);

CREATE TABLE DataItemText (
    DataItemID LONG NOT NULL,
    LangID LONG NOT NULL,
    ArticleNo TEXT(255),
    ArticleName TEXT(255),
    OrderNo TEXT(255),
    Description MEMO,
    AdvertisementText MEMO,  -- the manufacturer's to fill: the library reads it and never writes it
    PRIMARY KEY (DataItemID, LangID)
);

CREATE TABLE DataItemRotation (
    DataItemID LONG NOT NULL,
    Kind LONG NOT NULL,
    A DOUBLE, B DOUBLE, C DOUBLE, D DOUBLE
);
CREATE INDEX DataItemRotationByDataItem ON DataItemRotation (DataItemID);

CREATE TABLE DataItemUserProperty (
    UserPropertyID LONG NOT NULL PRIMARY KEY,
    Name TEXT(255)
);
CREATE INDEX DataItemUserPropertyByName ON DataItemUserProperty (Name);

CREATE TABLE DataItemUserPropertyText (
    UserPropertyID LONG NOT NULL,
    LangID LONG NOT NULL,
    DisplayName TEXT(255),
    PRIMARY KEY (UserPropertyID, LangID)
);

CREATE TABLE PossibleDataItemUserProperties (
    DataItemID LONG NOT NULL,
    UserPropertyID LONG NOT NULL,
    LfdNr LONG NOT NULL,
    LangID LONG NOT NULL,
    [Value] MEMO,
    PRIMARY KEY (DataItemID, UserPropertyID, LfdNr, LangID)
);

-- Light-emitting objects ----------------------------------------------------------------------------------

CREATE TABLE LightEmittingObj (
    LightEmittingObjID LONG NOT NULL PRIMARY KEY,
    DataItemID LONG NOT NULL,
    String1 TEXT(255),
    Value1 DOUBLE, Value2 DOUBLE, Value3 DOUBLE, Value4 DOUBLE, Value5 DOUBLE, Value6 DOUBLE, Value7 DOUBLE,
    Number1 LONG,
    X1 DOUBLE, Y1 DOUBLE, Z1 DOUBLE,
    X2 DOUBLE, Y2 DOUBLE, Z2 DOUBLE,
    X3 DOUBLE, Y3 DOUBLE, Z3 DOUBLE,
    Value8 DOUBLE,
    PhotometryFile TEXT(255),
    Number2 LONG,
    Emergency LONG,
    Value9 DOUBLE, Value10 DOUBLE, Value11 DOUBLE, Value12 DOUBLE,
    PhotometricValue1 DOUBLE,
    LDCData MEMO,  -- the photometry as text; see without_ldc_data.sql
    Number3 LONG,
    Value13 DOUBLE,
    Flag1 LONG,
    Number4 LONG,
    Value14 DOUBLE, Value15 DOUBLE
);
CREATE INDEX LightEmittingObjByDataItem ON LightEmittingObj (DataItemID);

CREATE TABLE LightEmittingObjMF (
    MaintenanceFactorID LONG NOT NULL,  -- a checksum of the set, so equal sets are stored once
    Axis DOUBLE,
    Factor0 DOUBLE, Factor1 DOUBLE, Factor2 DOUBLE, Factor3 DOUBLE
);
CREATE INDEX LightEmittingObjMFBySet ON LightEmittingObjMF (MaintenanceFactorID);

CREATE TABLE PossibleLightEmittingObjMF (
    LightEmittingObjID LONG NOT NULL,
    MaintenanceFactorID LONG NOT NULL,
    PRIMARY KEY (LightEmittingObjID, MaintenanceFactorID)
);

CREATE TABLE LampSelectionData (
    LampSelectionDataID LONG NOT NULL PRIMARY KEY,
    LampType TEXT(255),
    DesignationType LONG,
    Manufacturer TEXT(255),
    Socket TEXT(255),
    Ballast TEXT(255),
    Power DOUBLE,
    Voltage DOUBLE
);
CREATE INDEX LampSelectionDataByValues ON LampSelectionData (LampType, Power, Voltage);
CREATE INDEX LampSelectionDataByPower ON LampSelectionData (Power, Voltage);

CREATE TABLE PossibleLampSelectionData (
    LightEmittingObjID LONG NOT NULL,
    LampSelectionDataID LONG NOT NULL
);
CREATE INDEX PossibleLampSelectionDataByObj ON PossibleLampSelectionData (LightEmittingObjID);

-- Lamps, which articles share -----------------------------------------------------------------------------

CREATE TABLE PossibleEquipment (
    LightEmittingObjID LONG NOT NULL,
    StdEquipmentID LONG NOT NULL,
    PRIMARY KEY (LightEmittingObjID, StdEquipmentID)
);

CREATE TABLE StdEquipment (
    StdEquipmentID LONG NOT NULL PRIMARY KEY,
    NrLamps LONG,
    LampDataID LONG NOT NULL,
    TotalLoad DOUBLE
);
CREATE INDEX StdEquipmentByLamp ON StdEquipment (LampDataID, NrLamps, TotalLoad);

CREATE TABLE LampData (
    LampDataID LONG NOT NULL PRIMARY KEY,
    LampNameID LONG,
    Load DOUBLE,  -- of one lamp, as is the flux
    Flux DOUBLE,
    LampColorID LONG,
    ColorRenderingGroup TEXT(50),
    Value1 DOUBLE,
    Value2 DOUBLE,
    Number1 LONG,
    Value3 DOUBLE,
    SpectrumID LONG,  -- 0 for none
    LDCData MEMO
);
CREATE INDEX LampDataByValues ON LampData (LampNameID, Load, Flux, LampColorID);

CREATE TABLE LampName (
    LampNameID LONG NOT NULL,
    LangID LONG NOT NULL,
    [Text] TEXT(255),
    PRIMARY KEY (LampNameID, LangID)
);
CREATE INDEX LampNameByText ON LampName ([Text], LangID);

CREATE TABLE LampColor (
    LampColorID LONG NOT NULL,
    LangID LONG NOT NULL,
    [Text] TEXT(255),
    PRIMARY KEY (LampColorID, LangID)
);
CREATE INDEX LampColorByText ON LampColor ([Text], LangID);

CREATE TABLE LampMF (
    MaintenanceFactorID LONG NOT NULL,
    Axis DOUBLE,
    Factor1 DOUBLE,
    Factor2 DOUBLE
);
CREATE INDEX LampMFBySet ON LampMF (MaintenanceFactorID);

CREATE TABLE PossibleLampMF (
    LampDataID LONG NOT NULL,
    MaintenanceFactorID LONG NOT NULL,
    PRIMARY KEY (LampDataID, MaintenanceFactorID)
);

CREATE TABLE Spectrum (
    SpectrumID LONG NOT NULL PRIMARY KEY,
    Name TEXT(255),
    Data MEMO  -- a wavelength and a value on each line
);
CREATE INDEX SpectrumByName ON Spectrum (Name);
