// Version checks that a catalogue may define otherwise than standins/catalogue does. The writer relies on
// no more than their parameters and their rows. Each is a script that replaces them in a catalogue of either
// kind:
//
//     catalogue.Execute(kOlderBeforeTheTimeStamp);
#pragma once

#include <string_view>

namespace vantrel::test {

// Takes a version of the same time stamp for neither newer nor older.
inline constexpr std::wstring_view kOlderBeforeTheTimeStamp =
    LR"sql(
DROP PROCEDURE Find_Older_ArticleID;
CREATE PROCEDURE Find_Older_ArticleID (pArticleID LONG, pManufacturer TEXT, pTimeStamp LONG) AS
SELECT ArticleID FROM Product
WHERE ArticleID = pArticleID AND Manufacturer LIKE pManufacturer AND [TimeStamp] < pTimeStamp;
)sql";

// Finds the article by its id alone, whoever made it.
inline constexpr std::wstring_view kAnyManufacturer =
    LR"sql(
DROP PROCEDURE Find_Newer_ArticleID;
CREATE PROCEDURE Find_Newer_ArticleID (pArticleID LONG, pManufacturer TEXT, pTimeStamp LONG) AS
SELECT ArticleID FROM Product WHERE ArticleID = pArticleID AND [TimeStamp] > pTimeStamp;

DROP PROCEDURE Find_Older_ArticleID;
CREATE PROCEDURE Find_Older_ArticleID (pArticleID LONG, pManufacturer TEXT, pTimeStamp LONG) AS
SELECT ArticleID FROM Product WHERE ArticleID = pArticleID AND [TimeStamp] <= pTimeStamp;
)sql";

}  // namespace vantrel::test
