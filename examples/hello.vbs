' Creates one of Vantrel's classes from a script.
Set page = CreateObject("Orrelo.HTMLPropertyPage")
page.URL = "file:///C:/lamps/start.htm"
WScript.Echo "Vantrel is registered, and a page remembers " & page.URL
