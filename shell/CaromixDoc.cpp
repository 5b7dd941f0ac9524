/*
 * Supplies run-time creation for the template, and an empty Serialize.
 */
#include "shell/CaromixDoc.h"

IMPLEMENT_DYNCREATE(CCaromixDoc, CDocument)

BOOL CCaromixDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }

void CCaromixDoc::Serialize(CArchive& /*ar*/) {}
