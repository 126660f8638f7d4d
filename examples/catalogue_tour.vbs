' A year in the life of a luminaire catalogue, as Brellmark, an invented manufacturer, would script it.
'
'     cscript catalogue_tour.vbs FOLDER
'
' FOLDER holds an empty catalogue, empty.mdb, and gets all that the tour makes. The host must be running.
' "make demo" sees to both.
Option Explicit

Const MAKER = "Brellmark"
Const ENGLISH = 2057, ANY_COUNTRY = 0
Const PUNTO = 1160, LINEA = 2120, HALLA = 3250, STRADA = 4048  ' article ids
Const SPRING = 20260302, AUTUMN = 20260914                     ' time stamps: the larger, the newer

Dim files, examples, folder, creator
Set files = CreateObject("Scripting.FileSystemObject")
examples = files.GetParentFolderName(WScript.ScriptFullName) & "\"
folder = files.GetAbsolutePathName(WScript.Arguments(0)) & "\"

' The creator holds one luminaire at a time: the one that it loaded last is the one that it saves or sends.
Set creator = CreateObject("Orrelo20.ULDCreator")

Chapter "Brellmark registers its plug-in"
Register

Chapter "The spring edition is made from photometric files"
Store "downlight.ldt", PUNTO, "Indoor", SPRING
Store "pendant.ldt", LINEA, "Indoor", SPRING
Store "high_bay.ies", HALLA, "Industry", SPRING
CopyFile "catalogue.mdb", "spring.mdb"

Chapter "A planner looks for a luminaire"
Search "Family", "Indoor"
Export LINEA, "linea.uld"

Chapter "The autumn edition revises one article, adds one and drops one"
Store "downlight.ldt", PUNTO, "Retail", AUTUMN
Store "street.ies", STRADA, "Outdoor", AUTUMN
Withdraw HALLA
CopyFile "catalogue.mdb", "autumn.mdb"
BuildUpdate "spring.mdb", "autumn.mdb", "autumn.sld"

Chapter "The planner, who still has the spring edition, applies the update"
CopyFile "spring.mdb", "catalogue.mdb"
ApplyUpdate "autumn.sld"
Search "ArticleNo", "BM-"

Chapter "The new lantern goes into the planner's project"
HandOver STRADA

WScript.Echo "Done."


' Installs the plug-in with an empty catalogue. From then on the manufacturer's name is enough to find it.
Sub Register
    files.CopyFile examples & "plug_in\*", folder
    CopyFile "empty.mdb", "catalogue.mdb"

    Dim registrator
    Set registrator = CreateObject("Orrelo20.PlugInRegistrator")
    registrator.LoadFromIniFile folder & "plugin.ini"
    registrator.RegisterHTMLPlugIn MAKER
    Say "registered from plugin.ini, with the catalogue " & files.GetFileName(registrator.DefaultDBName)
End Sub

' An IES or EULUMDAT file brings the light distribution, the lamps and the names. The rest is ours to add.
Sub Store(photometricFile, articleId, family, edition)
    Dim product, outcome
    Set product = creator.CreateFromFile(examples & "photometry\" & photometricFile)
    product.ArticleID = articleId
    product.Family(ENGLISH) = family
    product.TimeStamp = edition

    Select Case creator.SaveToDatabase(MAKER, ENGLISH, ANY_COUNTRY)
        Case 1: outcome = "stored"
        Case 2: outcome = "revised"
        Case Else: Fail photometricFile & " was not stored"
    End Select
    Say outcome & " " & product.DisplayName(ENGLISH) & " from " & photometricFile
End Sub

Sub Withdraw(articleId)
    creator.RemoveFromDatabase MAKER, articleId, ENGLISH, ANY_COUNTRY
    Say "removed article " & articleId
End Sub

' A text matches whatever begins with it. Each row holds the article id and then the return fields.
Sub Search(criterium, text)
    Dim query, rows
    Set query = CreateObject("Orrelo20.StdQuery")
    query.OpenDatabase MAKER, ENGLISH, ANY_COUNTRY
    query.AddCondition criterium, text
    query.AddReturnField "Product", "ArticleName"
    query.AddReturnField "Product", "Family"

    Set rows = query.ExecuteSearchQuery()
    If rows.EOF Then Fail "nothing was found"
    Say "searched for " & criterium & " """ & text & """"
    Do Until rows.EOF
        Say "    " & rows.Field(0) & "  " & rows.Field(1) & " (" & rows.Field(2) & ")"
        rows.MoveNext
    Loop
End Sub

' A ".uld" file is the whole luminaire, and needs no catalogue.
Sub Export(articleId, fileName)
    Dim product
    Set product = creator.CreateFromDatabase(MAKER, articleId, ENGLISH, ANY_COUNTRY)
    creator.SaveULD folder & fileName
    Say "read " & product.DisplayName(ENGLISH) & " back and saved it as " & fileName
End Sub

' An update holds an operation for each article that differs, and the luminaires that these need.
Sub BuildUpdate(oldEdition, newEdition, fileName)
    Dim update
    Set update = CreateObject("Orrelo.SLDHelper")
    update.CreateDatabaseDiff folder & oldEdition, folder & newEdition, folder & "photometry", "", ""
    update.SaveFile folder & fileName
    Say "built " & fileName & ": " & update.SLDOperations.Count & " operations, " & _
        update.Products.Count & " luminaires"
End Sub

' One operation's failure does not stop the others, so each has a status of its own.
Sub ApplyUpdate(fileName)
    Dim update, operation
    Set update = CreateObject("Orrelo.SLDHelper")
    update.LoadFile folder & fileName
    update.UpdatePlugIn MAKER

    For Each operation In update.SLDOperations
        Select Case operation.Status
            Case 2: Say "added article " & operation.ArticleID
            Case 3: Say "replaced article " & operation.ArticleID
            Case 4: Say "kept the newer article " & operation.ArticleID
            Case 5: Say "removed article " & operation.ArticleID
            Case Else: Fail "article " & operation.ArticleID & " was not updated"
        End Select
    Next
End Sub

' The creator finds the host by itself: through the communication service, or else through its connector.
Sub HandOver(articleId)
    Dim product
    Set product = creator.CreateFromDatabase(MAKER, articleId, ENGLISH, ANY_COUNTRY)
    If creator.SendToProject() > 3 Then Fail "no host took the luminaire"
    Say "handed " & product.DisplayName(ENGLISH) & " to the host"
End Sub


Sub Chapter(title)
    WScript.Echo title
End Sub

Sub Say(line)
    WScript.Echo "    " & line
End Sub

' A call that fails ends the script by itself. This does the same for a status that tells of a failure.
Sub Fail(complaint)
    WScript.Echo "Failed: " & complaint
    WScript.Quit 1
End Sub

Sub CopyFile(source, target)
    files.CopyFile folder & source, folder & target
End Sub
