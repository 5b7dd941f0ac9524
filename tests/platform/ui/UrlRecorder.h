// Takes the place of the user's browser for file addresses while it lives,
// and records what it was asked to open.
#pragma once

#include <QObject>
#include <QUrl>
#include <vector>

class CUrlRecorder : public QObject {
    Q_OBJECT
public:
    CUrlRecorder();
    ~CUrlRecorder() override;

    std::vector<QUrl> m_opened;

public slots:
    void Open(const QUrl& url);
};
