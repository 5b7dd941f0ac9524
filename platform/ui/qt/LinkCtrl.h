// CLinkCtrl: the native window of a link control ("MfcLink"). It shows its
// caption as a link and opens its target with the desktop's program for it
// (a web page or a file in the user's browser) when it is clicked or, with
// the focus, when Space is pressed. A target that is a local path opens as
// that file; a relative path is taken from the folder of the program's own
// documents (AfxGetDocumentFolder). Inside platform/ui only.
#pragma once

#include <QLabel>
#include <QString>
#include <QUrl>

class CLinkCtrl : public QLabel {
public:
    CLinkCtrl(const QString& caption, QWidget* pParent);

    // An empty target makes the caption the target.
    void SetTarget(const QString& target) { m_target = target; }
    QString GetTarget() const { return m_target.isEmpty() ? text() : m_target; }
    // Opens the target, as a click does.
    void Open() const;

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    QUrl GetTargetUrl() const;

    QString m_target;
};
