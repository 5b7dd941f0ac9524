// Start-up through the template: one document, frame and view, the view's
// initial update before the frame is shown, and the caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/ui/FrameworkFixture.h"
#include "tests/platform/ui/ModalAnswers.h"

namespace {

TEST_F(FrameworkTest, AnEmptyCommandLineMakesOneDocumentFrameAndView) {
    ASSERT_TRUE(Start());
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(View(), nullptr);
    CDocument* pDoc = View()->GetDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetViews().size(), 1u);
    // The template, reached through the document, must name that same document as its only one, so
    // view, document and template form one set.
    EXPECT_EQ(pDoc->GetDocTemplate()->GetOnlyDocument(), pDoc);
    EXPECT_EQ(View()->GetParentFrame(), Frame());
    // Before any view exists, New reaches the application's own entry.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"app new", "doc new", "initial update (hidden)"}));
    // The trace says the frame was hidden at the initial update, so being visible here means it
    // was shown afterwards.
    EXPECT_TRUE(Frame()->IsWindowVisible());
}

TEST_F(FrameworkTest, TheCaptionIsTheFrameTitleAndTheDocumentTitle) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame()->GetWindowText(), L"Trace - Untitled");
    View()->GetDocument()->SetTitle(L"3 Balls");
    EXPECT_EQ(Frame()->GetWindowText(), L"Trace - 3 Balls");
    // The framework's text and the Qt widget's title are read separately, so a caption that
    // reaches only one of them fails.
    EXPECT_EQ(FrameWidget()->windowTitle().toStdWString(), L"Trace - 3 Balls");
}

TEST_F(FrameworkTest, AFileOnTheCommandLineOpensIntoTheDocument) {
    const std::wstring path = (std::filesystem::temp_directory_path() / "caromix-trace-doc.txt").wstring();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the application opens it.
    std::ofstream(std::filesystem::path(path)) << "x";
    // Start() is not called here: the test itself registers the template, sets the command line,
    // parses it and processes it, in that order.
    m_pApp->AddDocTemplate(new CSingleDocTemplate(IDR_TRACE, RUNTIME_CLASS(CTraceDoc), RUNTIME_CLASS(CTraceFrame),
                                                  RUNTIME_CLASS(CTraceView)));
    m_pApp->SetCommandLine({path});
    CCommandLineInfo cmdInfo;
    m_pApp->ParseCommandLine(cmdInfo);
    EXPECT_EQ(cmdInfo.m_nShellCommand, CCommandLineInfo::FileOpen);
    ASSERT_TRUE(m_pApp->ProcessShellCommand(cmdInfo));
    EXPECT_EQ(View()->GetDocument()->GetPathName(), path);
    EXPECT_EQ(Frame()->GetWindowText(), L"Trace - caromix-trace-doc.txt");
    std::filesystem::remove(std::filesystem::path(path));
}

TEST_F(FrameworkTest, AFileThatCannotBeOpenedIsReportedAndLeavesNoWindow) {
    m_pApp->AddDocTemplate(new CSingleDocTemplate(IDR_TRACE, RUNTIME_CLASS(CTraceDoc), RUNTIME_CLASS(CTraceFrame),
                                                  RUNTIME_CLASS(CTraceView)));
    const std::wstring path = L"/nonexistent/caromix/document";
    m_pApp->SetCommandLine({path});
    CCommandLineInfo cmdInfo;
    m_pApp->ParseCommandLine(cmdInfo);
    QString message;
    // Prepared before the call, because a modal box holds up ProcessShellCommand until its button
    // is pressed; message receives the text that must name the path.
    const ModalAnswers answers({PressButton(QMessageBox::Ok, &message)});
    EXPECT_FALSE(m_pApp->ProcessShellCommand(cmdInfo));
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_TRUE(message.contains(QString::fromStdWString(path))) << message.toStdString();
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
    // The lone entry means that a view was made and destroyed again without reaching its initial
    // update, and that OnNewDocument did not run.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"view destroy"}));
    EXPECT_NE(m_pApp->ExitInstance(), 0);
}

TEST_F(FrameworkTest, ClosingTheMainWindowDestroysViewFrameAndDocument) {
    ASSERT_TRUE(Start());
    // Fetched now, because the view and document that lead to it are gone after OnAppExit.
    const CSingleDocTemplate* pTemplate = View()->GetDocument()->GetDocTemplate();
    Trace().clear();
    m_pApp->OnAppExit();
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
    EXPECT_EQ(pTemplate->GetOnlyDocument(), nullptr);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"view destroy"}));
    // The flag is static, so it can still be read once the view is gone.
    EXPECT_TRUE(CTraceView::s_bWindowAtDestroy);
}

}  // namespace
