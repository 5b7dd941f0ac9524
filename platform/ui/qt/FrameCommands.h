// CFrameCommands: a frame's commands as Qt actions, one per command id,
// shared by the menu bar, the accelerators and the toolbar buttons. A
// chosen menu item or button sends WM_COMMAND to the frame; an accelerator
// sends it marked as coming from an accelerator. Before a menu opens, the
// update rule of each of its items runs along the frame's command route.
// It tells the frame which menu item is highlighted (a disabled one while the
// pointer is on it), and when the GUI thread's event loop is about to wait,
// so that the frame does its idle work.
// Qt's own status tips are kept out: the frame's message pane decides.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <map>

#include "platform/ui/ResourceFormat.h"

class CFrameWnd;

class CFrameCommands : public QObject {
public:
    CFrameCommands(CFrameWnd* pFrame, QMainWindow* pWindow);

    // The action of command nID, made on first use. Its status tip and
    // tooltip are the two lines of the command's prompt string.
    QAction* GetAction(UINT nID);

    // Fills the window's menu bar.
    void LoadMenu(const RES_MENU& menu);
    // Binds the keys; of two entries for the same key, the first counts.
    void LoadAccelerators(const RES_ACCELTABLE& table);

    // Runs the update rule of nID and applies it to its action.
    void UpdateCommand(UINT nID);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void UpdateMenu(const QMenu* pMenu);

    CFrameWnd* m_pFrame;
    QPointer<QMainWindow> m_pWindow;
    std::map<UINT, QAction*> m_actions;
};
