/*
 * Keeps a doubly linked list of object pointers whose nodes are carved from blocks and recycled
 * through a free list chained by pNext. AddTail takes a node from that list and RemoveAt puts it
 * back; the blocks themselves are freed once the list is empty. The objects pointed to are not
 * deleted here.
 */
#include "platform/core/ObList.h"

#include <algorithm>

// At least 1, since NewNode would otherwise find no free node after adding a block.
CObList::CObList(INT_PTR nBlockSize) : m_nBlockSize(std::max<INT_PTR>(nBlockSize, 1)) {}

CObList::~CObList() { RemoveAll(); }

CObject* CObList::GetHead() const { return m_pNodeHead != nullptr ? m_pNodeHead->data : nullptr; }
CObject* CObList::GetTail() const { return m_pNodeTail != nullptr ? m_pNodeTail->data : nullptr; }
POSITION CObList::GetHeadPosition() const { return m_pNodeHead; }
POSITION CObList::GetTailPosition() const { return m_pNodeTail; }

CObject* CObList::GetNext(POSITION& pos) const {
    Node* node = ToNode(pos);
    // pos moves on before the element is returned, so the caller may remove that element's node
    // and continue; past the tail it becomes null.
    pos = node->pNext;
    return node->data;
}

CObject* CObList::GetAt(POSITION pos) const { return ToNode(pos)->data; }

POSITION CObList::AddTail(CObject* pNewElement) {
    Node* node = NewNode(m_pNodeTail, pNewElement);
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
    // The list must not be empty. The data is read first because RemoveAt recycles or frees the
    // node.
    CObject* data = m_pNodeHead->data;
    RemoveAt(m_pNodeHead);
    return data;
}

void CObList::RemoveAt(POSITION pos) {
    Node* node = ToNode(pos);
    (node->pPrev != nullptr ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
    (node->pNext != nullptr ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
    FreeNode(node);
    if (--m_nCount == 0) RemoveAll();
}

void CObList::RemoveAll() {
    std::vector<std::unique_ptr<Node[]>>().swap(m_blocks);  // its own memory too
    m_pNodeFree = m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
}

CObList::Node* CObList::NewNode(Node* pPrev, CObject* data) {
    if (m_pNodeFree == nullptr) {
        auto block = std::make_unique<Node[]>(std::size_t(m_nBlockSize));
        m_blocks.push_back(std::move(block));  // when this throws, block still frees it
        // Pushed last to first, so the block's nodes are handed out in ascending order.
        for (INT_PTR i = m_nBlockSize; i-- > 0;) FreeNode(&m_blocks.back()[std::size_t(i)]);
    }
    Node* node = m_pNodeFree;
    m_pNodeFree = node->pNext;
    *node = Node{{}, nullptr, pPrev, data};
    return node;
}

void CObList::FreeNode(Node* node) {
    node->pNext = m_pNodeFree;
    m_pNodeFree = node;
}

POSITION CObList::Find(CObject* pValue) const {
    for (Node* node = m_pNodeHead; node != nullptr; node = node->pNext) {
        if (node->data == pValue) return node;
    }
    return nullptr;
}
