/*
 * Registers itself as Qt's handler for file URLs while it exists; Qt finds Open by name.
 */
#include "tests/platform/ui/UrlRecorder.h"

#include <QDesktopServices>

CUrlRecorder::CUrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }

CUrlRecorder::~CUrlRecorder() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

void CUrlRecorder::Open(const QUrl& url) { m_opened.push_back(url); }
