/*
 * Numbers the lamp page's dialog resource and its three controls.
 */
#pragma once

#define IDD_LAMP_PAGE 1
#define IDC_FLUX 10
#define IDC_ADD 11
#define IDC_TARGET 12
