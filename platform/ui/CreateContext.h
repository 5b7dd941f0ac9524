// What a frame needs to make its view: the view's class and the document
// that the view shows. Travels with WM_CREATE (CREATESTRUCT::lpCreateParams).
#pragma once

#include "platform/core/Object.h"

class CDocument;
class CFrameWnd;
class CSingleDocTemplate;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CSingleDocTemplate* m_pNewDocTemplate = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
