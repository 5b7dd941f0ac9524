// An application with the trace classes' template, started as a program
// starts: the command line processed into one document, frame and view.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <memory>

#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/SingleDocTemplate.h"
#include "platform/ui/qt/NativeWindow.h"
#include "tests/platform/ui/TraceClasses.h"

class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest() {
        AfxSetResourceHandle(&g_resTrace);
        Trace().clear();
    }
    ~FrameworkTest() override {
        m_pApp->CloseAllDocuments();
        // The end of the main window's message loop, which no loop runs here,
        // must not reach the next test's loops.
        QCoreApplication::sendPostedEvents();
        // Widgets of destroyed windows go once the event loop gets to them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Registers a template with the view class and runs the shell command
    // of an empty command line. TRUE when that made the main window.
    BOOL Start(const CRuntimeClass* pViewClass = RUNTIME_CLASS(CTraceView)) {
        m_pApp->AddDocTemplate(
            new CSingleDocTemplate(IDR_TRACE, RUNTIME_CLASS(CTraceDoc), RUNTIME_CLASS(CTraceFrame), pViewClass));
        CCommandLineInfo cmdInfo;
        m_pApp->ParseCommandLine(cmdInfo);
        return m_pApp->ProcessShellCommand(cmdInfo);
    }

    // Start, and the main window shown at 320 x 240 and exposed.
    bool StartShown() {
        if (!Start()) return false;
        Frame()->ShowWindow(SW_SHOWNORMAL);
        FrameWidget()->resize(320, 240);
        return QTest::qWaitForWindowExposed(FrameWidget());
    }

    CTraceFrame* Frame() const { return static_cast<CTraceFrame*>(m_pApp->m_pMainWnd); }
    CTraceView* View() const { return static_cast<CTraceView*>(Frame()->GetActiveView()); }
    QWidget* FrameWidget() const { return CNativeWindow::WidgetOf(Frame()); }
    QWidget* ViewWidget() const { return CNativeWindow::WidgetOf(View()); }

    std::unique_ptr<CTraceApp> m_pApp = std::make_unique<CTraceApp>();
};
