// What screen readers get from our own widgets and from the menus' command
// items, where Qt's accessible interfaces would say too little (see
// CAccessibleMenuItem and CAccessibleLink).
//
// Inside platform/ui only; GUI thread only.
#pragma once

// Once, after the QApplication is made: Qt asks the factory installed last
// first, so these come before Qt's own widget interfaces.
void AfxInstallAccessibility();
