// What a control's native window tells the window object of its parent (a
// dialog): commands (WM_COMMAND with the control's id and a notification
// code) and notifications (WM_NOTIFY). Nothing is sent while the control or
// its parent has no window object. Inside platform/ui only.
#pragma once

#include <QWidget>

#include "platform/core/Messages.h"

// Button notification codes
constexpr WORD BN_CLICKED = 0;

void SendCommandToParent(const QWidget* pControl, WORD nCode);
// Fills in the sender (hwndFrom, idFrom) before sending.
void SendNotifyToParent(const QWidget* pControl, NMHDR& hdr);
