-- A stored-image catalogue: each article is one compound file, with a search row for each of its languages.
-- The library writes columns by position, and knows this kind of catalogue by its query Get_ULD.

CREATE TABLE ULD (
    ULDID LONG NOT NULL PRIMARY KEY,
    Data LONGBINARY
);

CREATE TABLE [_SearchData] (
    SearchDataID LONG NOT NULL PRIMARY KEY,
    ULDID LONG NOT NULL,
    ArticleID LONG NOT NULL,
    LangID LONG,
    [TimeStamp] LONG,
    Manufacturer TEXT(255),
    ArticleNo TEXT(255),
    ArticleName TEXT(255),
    OrderNo TEXT(255),
    Assortment TEXT(255),
    Family TEXT(255),
    LampName TEXT(255),
    Number1 LONG,
    MountingTypes LONG,
    Number2 LONG
);
CREATE INDEX SearchDataByArticle ON [_SearchData] (ArticleID);
CREATE INDEX SearchDataByImage ON [_SearchData] (ULDID);

CREATE PROCEDURE Get_ULD (pArticleID LONG) AS
SELECT Data FROM ULD WHERE ULDID IN (SELECT ULDID FROM [_SearchData] WHERE ArticleID = pArticleID)
ORDER BY ULDID DESC;

-- The list of articles, under the name that it has in a relational catalogue.
CREATE VIEW Product AS SELECT DISTINCT ArticleID, Manufacturer, [TimeStamp] FROM [_SearchData];

CREATE VIEW [_ArticleTexts] AS SELECT * FROM [_SearchData];
