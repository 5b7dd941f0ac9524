// Answers the modal dialogs that the code under test opens, as a user
// would: each answer in turn is offered the active modal dialog until it
// takes it. Answers act through queued calls, so that the dialog's own loop
// (and any dialog that it opens in turn) runs outside the helper's timer.
#pragma once

#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>

class ModalAnswers {
public:
    // Takes the dialog (true) or leaves it to a later look (false).
    using Answer = std::function<bool(QWidget* pDialog)>;

    explicit ModalAnswers(std::deque<Answer> answers);

    // Whether every answer has been given.
    bool AllGiven() const { return m_answers.empty(); }

private:
    void Offer();

    std::deque<Answer> m_answers;
    QTimer m_timer;
};

// A file dialog: names the file and accepts.
ModalAnswers::Answer ChooseFile(const std::wstring& pathName);
// A file dialog: accepts the name that it offers.
ModalAnswers::Answer AcceptOfferedFile();
// A file dialog: goes to the folder and, once its list shows shownName,
// chooses that entry.
ModalAnswers::Answer ChooseListedFile(const QString& folder, const QString& shownName);
// A file dialog: cancels.
ModalAnswers::Answer CancelFileDialog();
// A message box: records its text in *pText and presses the button.
ModalAnswers::Answer PressButton(QMessageBox::StandardButton button, QString* pText);
