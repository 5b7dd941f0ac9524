#include "tests/platform/ui/ModalAnswers.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>

ModalAnswers::ModalAnswers(std::deque<Answer> answers) : m_answers(std::move(answers)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Offer(); });
    m_timer.start(1);
}

void ModalAnswers::Offer() {
    QWidget* pDialog = QApplication::activeModalWidget();
    if (pDialog == nullptr || m_answers.empty() || !pDialog->isVisible()) return;
    if (m_answers.front()(pDialog)) m_answers.pop_front();
}

ModalAnswers::Answer ChooseFile(const std::wstring& pathName) {
    return [pathName](QWidget* pDialog) {
        auto* pFiles = qobject_cast<QFileDialog*>(pDialog);
        if (pFiles == nullptr) return false;
        pFiles->selectFile(QString::fromStdWString(pathName));
        QMetaObject::invokeMethod(static_cast<QDialog*>(pFiles), &QDialog::accept, Qt::QueuedConnection);
        return true;
    };
}

ModalAnswers::Answer CancelFileDialog() {
    return [](QWidget* pDialog) {
        auto* pFiles = qobject_cast<QFileDialog*>(pDialog);
        if (pFiles == nullptr) return false;
        QMetaObject::invokeMethod(static_cast<QDialog*>(pFiles), &QDialog::reject, Qt::QueuedConnection);
        return true;
    };
}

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
