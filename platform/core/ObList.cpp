#include "platform/core/ObList.h"

// Nodes are allocated one at a time; the block size is accepted for the
// callers' sake and has no effect.
CObList::CObList(INT_PTR /*nBlockSize*/) {}

CObList::~CObList() { RemoveAll(); }

CObject* CObList::GetHead() const { return m_pNodeHead != nullptr ? m_pNodeHead->data : nullptr; }
CObject* CObList::GetTail() const { return m_pNodeTail != nullptr ? m_pNodeTail->data : nullptr; }
POSITION CObList::GetHeadPosition() const { return m_pNodeHead; }
POSITION CObList::GetTailPosition() const { return m_pNodeTail; }

CObject* CObList::GetNext(POSITION& pos) const {
    Node* node = ToNode(pos);
    pos = node->pNext;
    return node->data;
}

CObject* CObList::GetAt(POSITION pos) const { return ToNode(pos)->data; }

POSITION CObList::AddTail(CObject* pNewElement) {
    Node* node = new Node{{}, nullptr, m_pNodeTail, pNewElement};
    if (m_pNodeTail != nullptr) {
        m_pNodeTail->pNext = node;
    } else {
        m_pNodeHead = node;
    }
    m_pNodeTail = node;
    ++m_nCount;
    return node;
}

CObject* CObList::RemoveHead() {
    CObject* data = m_pNodeHead->data;
    RemoveAt(m_pNodeHead);
    return data;
}

void CObList::RemoveAt(POSITION pos) {
    Node* node = ToNode(pos);
    (node->pPrev != nullptr ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
    (node->pNext != nullptr ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
    delete node;
    --m_nCount;
}

void CObList::RemoveAll() {
    for (Node* node = m_pNodeHead; node != nullptr;) {
        Node* next = node->pNext;
        delete node;
        node = next;
    }
    m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
}

POSITION CObList::Find(CObject* pValue) const {
    for (Node* node = m_pNodeHead; node != nullptr; node = node->pNext) {
        if (node->data == pValue) return node;
    }
    return nullptr;
}
