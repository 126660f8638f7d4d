// Version checks that a catalogue may define otherwise than standins/catalogue does. The writer relies on
// no more than their parameters and their rows. Each is a script that replaces them in a catalogue of either
// kind:
//
//     catalogue.Execute(kAnyManufacturer);
#pragma once

#include <string_view>

namespace vantrel::test {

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
