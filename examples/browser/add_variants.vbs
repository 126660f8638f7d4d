' Gives the browser more to show: adds variants of the sample luminaires to the catalogue that
' catalogue_tour.vbs has registered.
Option Explicit

Const MAKER = "Brellmark"
Const ENGLISH = 2057, ANY_COUNTRY = 0

Dim photometry, creator
photometry = CreateObject("Scripting.FileSystemObject").GetParentFolderName(WScript.ScriptFullName) & _
    "\..\photometry\"
Set creator = CreateObject("Orrelo20.ULDCreator")

AddVariants "downlight.ldt", 1160, "Retail", "Recessed LED downlight with a medium beam", _
    Array("white", "black", "DALI", "emergency")
AddVariants "pendant.ldt", 2120, "Indoor", "Direct and indirect light for offices, 2 x T16 28 W, 4000 K", _
    Array("white", "black", "aluminium", "DALI", "sensor")
AddVariants "high_bay.ies", 3250, "Industry", "Reflector luminaire for high halls, HIT 250 W", _
    Array("hook", "bracket", "chain", "wire guard")
AddVariants "street.ies", 4048, "Outdoor", "Wide, asymmetric LED light for residential roads", _
    Array("post top", "side entry", "wall arm", "DALI")
WScript.Echo "Done."

Sub AddVariants(photometricFile, articleId, family, description, variants)
    Dim product, i
    For i = 0 To UBound(variants)
        Set product = creator.CreateFromFile(photometry & photometricFile)
        product.ArticleID = articleId + i + 1
        product.ArticleNo(ENGLISH) = "BM-" & product.ArticleID
        product.ArticleName(ENGLISH) = product.ArticleName(ENGLISH) & ", " & variants(i)
        product.Family(ENGLISH) = family
        product.Description(ENGLISH) = description
        If creator.SaveToDatabase(MAKER, ENGLISH, ANY_COUNTRY) > 2 Then WScript.Quit 1
    Next
End Sub
