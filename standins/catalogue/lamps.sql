-- The catalogue of a lamp manufacturer, which the library only reads, by column position.

-- A column that is handed on as it is has no better name than its kind and its position in Get_Lamp.
CREATE TABLE Lamp (
    LampID LONG NOT NULL PRIMARY KEY,
    Number0 LONG,
    Value1 DOUBLE,
    PhotometryFile TEXT(255),
    LDCData MEMO,  -- the photometry as text
    Value4 DOUBLE,
    PictureFile TEXT(255),
    Picture LONGBINARY,
    Number7 LONG,
    String8 TEXT(255),
    String9 TEXT(255),
    Number10 LONG,
    Load DOUBLE,
    Value12 DOUBLE,
    Flux DOUBLE,
    Value14 DOUBLE,
    Number15 LONG,
    Value16 DOUBLE, Value17 DOUBLE, Value18 DOUBLE, Value19 DOUBLE,
    String20 TEXT(255),
    Value21 DOUBLE,
    String22 TEXT(255),
    Number23 LONG,
    Number24 LONG,
    ColorTextID LONG,
    Value26 DOUBLE, Value27 DOUBLE, Value28 DOUBLE,
    Number29 LONG
);

CREATE TABLE ControlGear (
    LampID LONG NOT NULL,
    ControlGearType TEXT(255) NOT NULL,
    ControlGearLoad DOUBLE,
    ControlGearNumber LONG,
    PRIMARY KEY (LampID, ControlGearType)
);

CREATE TABLE LampText (
    LampID LONG NOT NULL,
    LangID LONG NOT NULL,
    Text1 TEXT(255),
    Text2 TEXT(255),
    Text3 MEMO,
    PRIMARY KEY (LampID, LangID)
);

CREATE TABLE ColorText (
    ColorTextID LONG NOT NULL,
    LangID LONG NOT NULL,
    [Text] TEXT(255),
    PRIMARY KEY (ColorTextID, LangID)
);

CREATE TABLE MaintenanceFactor (
    LampID LONG NOT NULL,
    Axis DOUBLE NOT NULL,
    Factor1 DOUBLE,
    Factor2 DOUBLE,
    PRIMARY KEY (LampID, Axis)
);

CREATE TABLE Spectrum (
    LampID LONG NOT NULL,
    Wavelength LONG NOT NULL,
    [Value] DOUBLE,
    PRIMARY KEY (LampID, Wavelength)
);

-- The library hands ids over as texts, which the declared type turns back into numbers.
CREATE PROCEDURE Get_Lamp (pLampID LONG) AS
SELECT Number0, Value1, PhotometryFile, LDCData, Value4, PictureFile, Picture, Number7, String8, String9,
       Number10, Load, Value12, Flux, Value14, Number15, Value16, Value17, Value18, Value19,
       String20, Value21, String22, Number23, Number24, ColorTextID, Value26, Value27, Value28, Number29
FROM Lamp WHERE LampID = pLampID;

CREATE PROCEDURE Get_Lamp_With_ControlGear (pControlGearType TEXT, pLampID LONG) AS
SELECT Get_Lamp.*, ControlGearLoad, ControlGearNumber, ControlGearType
FROM Get_Lamp, ControlGear WHERE LampID = pLampID AND ControlGearType LIKE pControlGearType
ORDER BY ControlGearType;

CREATE PROCEDURE Get_All_ControlGears_From_LampID (pLampID LONG) AS
SELECT ControlGearType FROM ControlGear WHERE LampID = pLampID ORDER BY ControlGearType;

CREATE PROCEDURE Get_Text (pLampID LONG) AS
SELECT LangID, Text1, Text2, Text3 FROM LampText WHERE LampID = pLampID ORDER BY LangID;

CREATE PROCEDURE Get_ColorText (pColorTextID LONG) AS
SELECT LangID, [Text] FROM ColorText WHERE ColorTextID = pColorTextID ORDER BY LangID;

CREATE PROCEDURE Get_MaintenanceFactors (pLampID LONG) AS
SELECT Axis, Factor1, Factor2 FROM MaintenanceFactor WHERE LampID = pLampID ORDER BY Axis;

CREATE PROCEDURE Get_Spectrum (pLampID LONG) AS
SELECT Wavelength, [Value] FROM Spectrum WHERE LampID = pLampID ORDER BY Wavelength;
