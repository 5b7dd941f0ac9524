// CObList: a doubly linked list of CObject pointers with positions.
//
// Not thread-safe: one thread owns a list. The list holds pointers only and
// never owns or deletes the objects.
#pragma once

#include <memory>
#include <vector>

#include "platform/WinDef.h"
#include "platform/core/Object.h"

struct __POSITION {};
using POSITION = __POSITION*;

class CObList {
public:
    explicit CObList(INT_PTR nBlockSize = 10);
    ~CObList();
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    CObject* GetHead() const;
    CObject* GetTail() const;
    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;

    // Returns the element at pos and moves pos to the next one (null after
    // the tail).
    CObject* GetNext(POSITION& pos) const;
    CObject* GetAt(POSITION pos) const;

    POSITION AddTail(CObject* pNewElement);
    CObject* RemoveHead();
    void RemoveAt(POSITION pos);
    void RemoveAll();

    // The position of the first element, from the head, that is pValue;
    // null when there is none.
    POSITION Find(CObject* pValue) const;

private:
    struct Node : __POSITION {
        Node* pNext;
        Node* pPrev;
        CObject* data;
    };
    static Node* ToNode(POSITION pos) { return static_cast<Node*>(pos); }
    Node* NewNode(Node* pPrev, CObject* data);
    void FreeNode(Node* node);

    // Nodes come in blocks of m_nBlockSize, so that walking a long list
    // reads memory that lies together; a removed node waits on the free
    // list for the next one added. The blocks go when the list is empty.
    INT_PTR m_nBlockSize;
    std::vector<std::unique_ptr<Node[]>> m_blocks;
    Node* m_pNodeFree = nullptr;
    Node* m_pNodeHead = nullptr;
    Node* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
};
