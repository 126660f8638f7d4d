// What a language resource module holds. Macros, because the resource compiler reads this file too.
#pragma once

#define IDS_MARKER 100  // a module that has this string carries its own resources
#define IDS_DOWNLOADING 105
#define IDS_COPYING_ARTICLES 106

#define IDD_LAMP_PLUGIN 119
#define IDC_PAGE_AREA 209  // the placeholder in that dialog

#define IDA_DOWNLOADING 203
#define IDA_COPYING_ARTICLES 209
