-- What both kinds of luminaire catalogue have: the version checks of a save, and the criteria search.
-- It builds on Product and [_ArticleTexts], which each kind defines in its own way.

-- Versions ------------------------------------------------------------------------------------------------

-- The library hands every text over as a pattern ('*' arrives as '%'), so the name is compared with LIKE.
CREATE PROCEDURE Find_Newer_ArticleID (pArticleID LONG, pManufacturer TEXT, pTimeStamp LONG) AS
SELECT ArticleID FROM Product
WHERE ArticleID = pArticleID AND Manufacturer LIKE pManufacturer AND [TimeStamp] > pTimeStamp;

CREATE PROCEDURE Find_Older_ArticleID (pArticleID LONG, pManufacturer TEXT, pTimeStamp LONG) AS
SELECT ArticleID FROM Product
WHERE ArticleID = pArticleID AND Manufacturer LIKE pManufacturer AND [TimeStamp] <= pTimeStamp;

-- Search --------------------------------------------------------------------------------------------------
--
-- A search joins Search_ArticleID with one query for each criterium and return field, each query once, and
-- binds the language once, then, query by query in the order joined, the values of the conditions on each in
-- the order they were added. So every query, a return field's too, names the language first and by the same
-- name, which is one parameter however often it stands; a criterium's query then takes one value for each
-- condition on it, in order, each by a name of its own. Several criteria may name one query: a range query
-- (pLanguage TEXT, pFrom LONG, pTo LONG) takes two conditions on 'Range', or one each on 'From' and 'To'.

CREATE VIEW Search_ArticleID AS SELECT DISTINCT ArticleID FROM Product ORDER BY ArticleID;

CREATE TABLE [_Criterium] (
    Criterium TEXT(64) NOT NULL,
    LangID LONG NOT NULL,  -- 0 for every language
    QueryName TEXT(64),
    PRIMARY KEY (Criterium, LangID)
);

CREATE PROCEDURE [_Get_Criterium_SearchQuery] (pLanguage TEXT, pCriterium TEXT) AS
SELECT QueryName FROM [_Criterium] WHERE Criterium = pCriterium AND (LangID = 0 OR LangID LIKE pLanguage)
ORDER BY LangID DESC;

INSERT INTO [_Criterium] VALUES ('ArticleNo', 0, 'Search_ArticleNo');
CREATE PROCEDURE Search_ArticleNo (pLanguage TEXT, pArticleNo TEXT) AS
SELECT ArticleID FROM [_ArticleTexts] WHERE LangID LIKE pLanguage AND ArticleNo LIKE pArticleNo;

INSERT INTO [_Criterium] VALUES ('ArticleName', 0, 'Search_ArticleName');
CREATE PROCEDURE Search_ArticleName (pLanguage TEXT, pArticleName TEXT) AS
SELECT ArticleID FROM [_ArticleTexts] WHERE LangID LIKE pLanguage AND ArticleName LIKE pArticleName;

INSERT INTO [_Criterium] VALUES ('Family', 0, 'Search_Family');
CREATE PROCEDURE Search_Family (pLanguage TEXT, pFamily TEXT) AS
SELECT ArticleID FROM [_ArticleTexts] WHERE LangID LIKE pLanguage AND Family LIKE pFamily;

INSERT INTO [_Criterium] VALUES ('Assortment', 0, 'Search_Assortment');
CREATE PROCEDURE Search_Assortment (pLanguage TEXT, pAssortment TEXT) AS
SELECT ArticleID FROM [_ArticleTexts] WHERE LangID LIKE pLanguage AND Assortment LIKE pAssortment;

INSERT INTO [_Criterium] VALUES ('Number1', 0, 'Search_Number1');
CREATE PROCEDURE Search_Number1 (pLanguage TEXT, pNumber1 LONG) AS
SELECT ArticleID FROM [_ArticleTexts] WHERE Number1 = pNumber1;

CREATE TABLE [_ReturnField] (
    TableName TEXT(64) NOT NULL,
    FieldName TEXT(64) NOT NULL,
    QueryName TEXT(64),
    PRIMARY KEY (TableName, FieldName)
);

CREATE PROCEDURE [_Get_ReturnFieldQuery] (pTable TEXT, pField TEXT) AS
SELECT QueryName FROM [_ReturnField] WHERE TableName = pTable AND FieldName = pField;

INSERT INTO [_ReturnField] VALUES ('Product', 'Manufacturer', 'Return_Product');
INSERT INTO [_ReturnField] VALUES ('Product', 'ArticleNo', 'Return_Product');
INSERT INTO [_ReturnField] VALUES ('Product', 'ArticleName', 'Return_Product');
INSERT INTO [_ReturnField] VALUES ('Product', 'OrderNo', 'Return_Product');
INSERT INTO [_ReturnField] VALUES ('Product', 'Family', 'Return_Product');
INSERT INTO [_ReturnField] VALUES ('Product', 'Assortment', 'Return_Product');
CREATE PROCEDURE Return_Product (pLanguage TEXT) AS
SELECT ArticleID, Manufacturer, ArticleNo, ArticleName, OrderNo, Family, Assortment
FROM [_ArticleTexts] WHERE LangID LIKE pLanguage;
