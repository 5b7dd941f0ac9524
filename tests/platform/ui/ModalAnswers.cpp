/*
 * Answers modal dialogs while the code under test is blocked in them: a timer keeps ticking in the
 * dialog's own event loop and offers the active dialog to the first answer in a queue. An answer
 * returns true once it has dealt with the dialog and is then removed; false keeps it for the next
 * tick. The functions further down build such answers for file dialogs and message boxes. They
 * queue the closing call, so it runs only after the answer has returned and left the queue.
 */
#include "tests/platform/ui/ModalAnswers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <memory>

ModalAnswers::ModalAnswers(std::deque<Answer> answers) : m_answers(std::move(answers)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Offer(); });
    m_timer.start(1);
}

void ModalAnswers::Offer() {
    QWidget* pDialog = QApplication::activeModalWidget();
    // Nothing is taken from the queue while no visible modal dialog is up, so answers can be
    // prepared long before their dialogs open.
    if (pDialog == nullptr || m_answers.empty() || !pDialog->isVisible()) return;
    if (m_answers.front()(pDialog)) m_answers.pop_front();
}

ModalAnswers::Answer ChooseFile(const std::wstring& pathName) {
    return [pathName](QWidget* pDialog) {
        auto* pFiles = qobject_cast<QFileDialog*>(pDialog);
        if (pFiles == nullptr) return false;
        pFiles->selectFile(QString::fromStdWString(pathName));
        // The cast to QDialog is needed because QFileDialog declares its accept protected.
        QMetaObject::invokeMethod(static_cast<QDialog*>(pFiles), &QDialog::accept, Qt::QueuedConnection);
        return true;
    };
}

namespace {

// Ends a file dialog as it stands, by end (accept or reject).
ModalAnswers::Answer EndFileDialog(void (QDialog::*end)()) {
    return [end](QWidget* pDialog) {
        auto* pFiles = qobject_cast<QFileDialog*>(pDialog);
        if (pFiles == nullptr) return false;
        QMetaObject::invokeMethod(static_cast<QDialog*>(pFiles), end, Qt::QueuedConnection);
        return true;
    };
}

}  // namespace

ModalAnswers::Answer AcceptOfferedFile() { return EndFileDialog(&QDialog::accept); }

// Picks a file by the name shown in the dialog's list, over several ticks: first the folder is
// set, then the list is searched until the name turns up. The clock is shared, so copies of the
// answer measure the same wait.
ModalAnswers::Answer ChooseListedFile(const QString& folder, const QString& shownName) {
    // A dialog that never lists the name is cancelled after a while, so that
    // the test fails rather than hangs.
    return [folder, shownName, waited = std::make_shared<QElapsedTimer>()](QWidget* pDialog) {
        auto* pFiles = qobject_cast<QFileDialog*>(pDialog);
        const auto* pList = pFiles != nullptr ? pFiles->findChild<QAbstractItemView*>("listView") : nullptr;
        if (pList == nullptr || pList->model() == nullptr) return false;
        if (pFiles->directory() != QDir(folder)) {
            pFiles->setDirectory(folder);
            return false;
        }
        // Row by row: a proxy's match() would search its source model only.
        const QAbstractItemModel* pModel = pList->model();
        QModelIndex shown;
        for (int i = 0; i < pModel->rowCount(pList->rootIndex()) && !shown.isValid(); ++i) {
            const QModelIndex row = pModel->index(i, 0, pList->rootIndex());
            if (row.data().toString() == shownName) shown = row;
        }
        if (!shown.isValid()) {
            // The clock starts at the first search without a match; until 10 seconds have passed
            // the answer asks to be tried again, and then it rejects the dialog and counts as
            // done.
            if (!waited->isValid()) waited->start();
            if (!waited->hasExpired(10000)) return false;  // Qt reads a folder on a thread of its own
            QMetaObject::invokeMethod(static_cast<QDialog*>(pFiles), &QDialog::reject, Qt::QueuedConnection);
            return true;
        }
        pList->selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QMetaObject::invokeMethod(static_cast<QDialog*>(pFiles), &QDialog::accept, Qt::QueuedConnection);
        return true;
    };
}

ModalAnswers::Answer CancelFileDialog() { return EndFileDialog(&QDialog::reject); }

// Waits for a message box that has the given button; other dialogs, and boxes without it, are left
// alone. If pText is given, it receives the box's text before the click can close the box, so it
// must stay valid until then.
ModalAnswers::Answer PressButton(QMessageBox::StandardButton button, QString* pText) {
    return [button, pText](QWidget* pDialog) {
        auto* pBox = qobject_cast<QMessageBox*>(pDialog);
        QAbstractButton* pButton = pBox != nullptr ? pBox->button(button) : nullptr;
        if (pButton == nullptr) return false;
        if (pText != nullptr) *pText = pBox->text();
        QMetaObject::invokeMethod(pButton, &QAbstractButton::click, Qt::QueuedConnection);
        return true;
    };
}
