// The program as it starts: theApp's start-up with the program's resource
// tables, once for all tests of a suite, its main window active for every
// test, and the field put back to its start state afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "field/CaromixView.h"
#include "platform/ui/AfxRes.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/qt/NativeWindow.h"
#include "res/CaromixResources.h"
#include "res/Resource.h"
#include "shell/CaromixApp.h"
#include "shell/MainFrame.h"

// What the field commands change, and the caption that shows it.
struct FieldState {
    INT_PTR nBalls;
    BOOL bGlancing;
    BOOL bBumping;
    BOOL bXor;
    std::wstring caption;
    bool operator==(const FieldState&) const = default;
};

class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Start(); }
    static void TearDownTestSuite() { Stop(); }

    static void Start() {
        // The profile goes to a scratch folder, not the user's.
        const auto config = std::filesystem::temp_directory_path() / "caromix-shell-test-config";
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        AfxSetResourceHandle(&g_resCaromix);
        AfxLoadString(AFX_IDS_APP_TITLE, theApp.m_strAppName);
        ASSERT_TRUE(theApp.InitInstance());
    }
    static void Stop() {
        theApp.CloseAllDocuments();
        // The end of the main window's message loop, which no loop runs here,
        // must not reach the next start's loops.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SetUp() override {
        ASSERT_NE(Frame(), nullptr);
        Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Widget()));
    }
    void TearDown() override {
        if (Frame() != nullptr) RestoreField();  // unless the test has ended the program
    }

    // No balls, every switch on, as at the start.
    static void RestoreField() {
        View()->OnFileReset();
        View()->m_bGlancing = TRUE;
        View()->m_bBumping = TRUE;
        View()->m_bXor = TRUE;
    }

    static CMainFrame* Frame() { return static_cast<CMainFrame*>(theApp.m_pMainWnd); }
    static CCaromixView* View() { return static_cast<CCaromixView*>(Frame()->GetActiveView()); }
    static QWidget* Widget() { return CNativeWindow::WidgetOf(Frame()); }
    static QMainWindow* Window() { return qobject_cast<QMainWindow*>(Widget()); }

    static FieldState State() {
        return {View()->m_BallList.GetCount(), View()->m_bGlancing, View()->m_bBumping, View()->m_bXor,
                Frame()->GetWindowText()};
    }
};
