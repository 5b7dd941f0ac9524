/*
 * Gives CDialog the template id, from which the box is built.
 */
#include "shell/AboutDlg.h"

CAboutDlg::CAboutDlg() : CDialog(IDD) {}
