// CFileNameDialog: Qt's own file dialog for names that are the file
// system's bytes (platform/core/FileName.h). Qt shows a name that is not
// UTF-8 with U+FFFD for its odd bytes, and then finds no file by that
// spelling: its model would hide the entry, and the name chosen would name
// another file or none. This dialog lists such entries as Qt shows them and
// maps a chosen name back to the one entry of its folder that shows so;
// when several show alike, it says so and stays open. The name offered
// first maps back to itself, so Save offers the document's own file.
// Inside platform/ui only.
#pragma once

#include <QFileDialog>
#include <string>

class CFileNameDialog : public QFileDialog {
public:
    // An existing file to open (bOpen), or a file to save to, which asks
    // before it names a file that exists.
    CFileNameDialog(QWidget* pParent, bool bOpen, const std::wstring& offeredName);

    // The file chosen, once the dialog has been accepted.
    const std::wstring& GetChosenName() const { return m_chosenName; }

protected:
    void accept() override;

private:
    bool m_bOpen;
    std::wstring m_offeredName;
    std::wstring m_chosenName;
};
