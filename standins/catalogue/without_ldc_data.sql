-- Turns a relational catalogue into one from before photometry was kept in the rows.

ALTER TABLE LightEmittingObj DROP COLUMN LDCData;
DROP VIEW [_LightEmittingObjs];
CREATE VIEW [_LightEmittingObjs] AS SELECT *, NULL AS LDCData FROM LightEmittingObj;

ALTER TABLE LampData DROP COLUMN LDCData;
DROP PROCEDURE Get_LightEmittingObj_LampDatas6;
