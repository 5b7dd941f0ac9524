/*
 * Adds, finds and removes entries of a CObject pointer list and compares what is left, from head
 * to tail, with the expected addresses. A POSITION names one entry: AddTail returns it, Find looks
 * it up, RemoveAt takes it, and null means no entry. The items are locals declared before the
 * list, so they outlive it.
 */
#include "platform/core/ObList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CItem : public CObject {};

std::vector<CObject*> Contents(const CObList& list) {
    std::vector<CObject*> out;
    // GetNext returns the entry at pos and moves pos on, to null after the tail, so the loop needs
    // no step of its own.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) out.push_back(list.GetNext(pos));
    return out;
}

TEST(ObListTest, KeepsOrderThroughAddsAndRemovals) {
    CItem a, b, c, d;
    CObList list;
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(&a);
    const POSITION posB = list.AddTail(&b);
    list.AddTail(&c);
    list.AddTail(&d);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(Contents(list), (std::vector<CObject*>{&a, &b, &c, &d}));

    list.RemoveAt(posB);
    EXPECT_EQ(Contents(list), (std::vector<CObject*>{&a, &c, &d}));
    EXPECT_EQ(list.RemoveHead(), &a);
    list.RemoveAt(list.GetTailPosition());
    EXPECT_EQ(Contents(list), (std::vector<CObject*>{&c}));
    EXPECT_EQ(list.GetHead(), &c);
    EXPECT_EQ(list.GetTail(), &c);
    list.RemoveAt(list.GetHeadPosition());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST(ObListTest, FindSearchesFromTheHead) {
    CItem a, b, missing;
    CObList list;
    const POSITION posA = list.AddTail(&a);
    const POSITION posB = list.AddTail(&b);
    EXPECT_EQ(list.Find(&a), posA);
    EXPECT_EQ(list.Find(&b), posB);
    EXPECT_EQ(list.Find(&missing), nullptr);
    EXPECT_EQ(list.GetAt(posB), &b);
}

// Removing while walking works when the walk has taken the next position.
TEST(ObListTest, RemovesDuringAWalk) {
    CItem items[5];
    CObList list;
    for (CItem& item : items) list.AddTail(&item);
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const POSITION current = pos;
        CObject* p = list.GetNext(pos);
        // Items 1 and 2 are neighbours and item 4 is the tail, so removals follow one another
        // directly and the last happens with pos already null.
        if (p == &items[1] || p == &items[2] || p == &items[4]) list.RemoveAt(current);
    }
    EXPECT_EQ(Contents(list), (std::vector<CObject*>{&items[0], &items[3]}));
}

}  // namespace
