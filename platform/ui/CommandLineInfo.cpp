#include "platform/ui/CommandLineInfo.h"

void CCommandLineInfo::ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL /*bLast*/) {
    if (bFlag || !m_strFileName.empty()) return;
    m_strFileName = pszParam;
    m_nShellCommand = FileOpen;
}
