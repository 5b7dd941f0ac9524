// Tests of the framework's dialogs on the test template, with an
// application object so that dialogs find their owner.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "platform/ui/ResourceHandle.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/qt/NativeWindow.h"
#include "tests/platform/ui/DialogClasses.h"

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { AfxSetResourceHandle(&g_resDialogTest); }
    ~DialogTest() override {
        // Widgets of destroyed windows go once the event loop gets to them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QWidget* WidgetOf(const CWnd* pWnd) { return CNativeWindow::WidgetOf(pWnd); }
    static QAbstractItemView* ListOf(const CListCtrl& list) {
        return dynamic_cast<QAbstractItemView*>(WidgetOf(&list));
    }

    // Shown and active, so that keys reach it.
    static bool ShowActive(CDialog& dlg) {
        dlg.ShowWindow(SW_SHOWNORMAL);
        WidgetOf(&dlg)->activateWindow();
        return QTest::qWaitForWindowActive(WidgetOf(&dlg));
    }

    CWinApp m_app{L"Dialog Test"};
};
