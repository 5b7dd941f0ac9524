// The centre cells through which the collision passes see other balls.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ball/CentreCell.h"
#include "ball/CentreZone.h"
#include "field/FieldFixture.h"

namespace {

std::set<const CCentreCell*> CellsOf(const std::vector<CBallThread*>& balls) {
    std::set<const CCentreCell*> cells;
    for (const CBallThread* pBall : balls) cells.insert(pBall->GetCentreCell());
    return cells;
}

TEST_F(FieldTest, EveryListedBallShowsItsCentreInACellOfItsOwn) {
    const float centres[][2] = {{100, 100}, {120.5f, 100}, {300, 250.25f}, {-20, 410}};
    for (const auto& c : centres) StartFrozenBall(200, 200)->SetKinematics({c[0], c[1], 1, -1});
    const auto roster = View().m_Roster.Acquire();
    ASSERT_EQ(roster->Balls(), Balls());
    std::size_t nVisited = 0;
    CZoneFilter every(kNoZone);
    roster->ForEachNearCellFrom(0, every, [&](std::size_t i, const CCentreCell& cell) {
        ASSERT_EQ(i, nVisited++);
        ASSERT_EQ(&cell, roster->Balls()[i]->GetCentreCell());
        ASSERT_EQ(&roster->CellOf(i), &cell);
        float fX = 0.0f;
        float fY = 0.0f;
        cell.Load(fX, fY);
        EXPECT_EQ(fX, centres[i][0]);
        EXPECT_EQ(fY, centres[i][1]);
    });
    EXPECT_EQ(nVisited, roster->Balls().size());
    EXPECT_EQ(CellsOf(Balls()).size(), Balls().size());
}

// The walk over the cells, from any ball on, finds each ball's own cell:
// across the gap that a deleted ball leaves, a reused cell out of order,
// and the end of one chunk of cells and the start of the next.
TEST_F(FieldTest, TheWalkFromAnyBallFindsEachBallsOwnCell) {
    const auto expectOwnCells = [](const CBallRoster& roster) {
        for (const std::size_t nFirst :
             {std::size_t(0), std::size_t(1), roster.Balls().size() / 2, roster.Balls().size() - 1}) {
            std::size_t j = nFirst;
            CZoneFilter every(kNoZone);
            roster.ForEachNearCellFrom(nFirst, every, [&](std::size_t i, const CCentreCell& cell) {
                ASSERT_EQ(i, j++);
                ASSERT_EQ(&cell, roster.Balls()[i]->GetCentreCell()) << "ball " << i << " from " << nFirst;
            });
            EXPECT_EQ(j, roster.Balls().size());
        }
    };
    for (int i = 0; i < 5; ++i) StartFrozenBall(50 + 60 * i, 100);
    Balls()[2]->m_bSelected = TRUE;
    View().OnFileDelete();
    ASSERT_TRUE(WaitUntilAllRetiredFreed());
    for (int i = 0; i < 2; ++i) StartFrozenBall(50 + 60 * i, 300);  // the first takes the freed cell
    expectOwnCells(*View().m_Roster.Acquire());

    // Balls that only need cells, no threads: more than one chunk holds.
    std::vector<std::unique_ptr<CBallThread>> many;
    std::vector<CBallThread*> listed = Balls();
    for (int i = 0; i < 5000; ++i) {
        many.push_back(std::make_unique<CBallThread>());
        many.back()->m_pView = &View();
        listed.push_back(many.back().get());
    }
    View().m_Roster.Publish(listed);
    expectOwnCells(*View().m_Roster.Acquire());
    View().m_Roster.Publish(Balls());  // the thread-less balls leave before they go
}

// The walk with a ball's filter visits exactly the balls behind it whose
// zones are not far apart from its own, across blocks of zones and runs of
// cells, whichever ball it starts from.
TEST_F(FieldTest, TheWalkVisitsTheBallsWhoseZonesAreNear) {
    std::mt19937 random(1618u);
    std::uniform_real_distribution<float> coordinate(-30.0f, 400.0f);  // zones 0 to 6 on each axis
    std::vector<std::unique_ptr<CBallThread>> many;
    std::vector<CBallThread*> listed;
    for (int i = 0; i < 70; ++i) {
        many.push_back(std::make_unique<CBallThread>());
        many.back()->m_pView = &View();
        if (i % 9 != 4) many.back()->SetKinematics({coordinate(random), coordinate(random), 0, 0});  // else no zone
        listed.push_back(many.back().get());
    }
    // The last 30 balls get the first cells: two runs, the first from the
    // middle of a block.
    View().m_Roster.Publish(std::vector<CBallThread*>(listed.begin() + 40, listed.end()));
    View().m_Roster.Publish(listed);
    const auto roster = View().m_Roster.Acquire();
    const auto zoneOf = [&](std::size_t i) {
        float fX = 0.0f;
        float fY = 0.0f;
        roster->CellOf(i).Load(fX, fY);
        return View().m_Zones.Of(fX, fY);
    };
    std::size_t nFarPairs = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        std::vector<std::size_t> expected;
        for (std::size_t j = i + 1; j < listed.size(); ++j) {
            if (!FarApart(zoneOf(i), zoneOf(j))) expected.push_back(j);
        }
        nFarPairs += listed.size() - 1 - i - expected.size();
        std::vector<std::size_t> visited;
        CZoneFilter filter(zoneOf(i));
        roster->ForEachNearCellFrom(i + 1, filter, [&](std::size_t j, const CCentreCell& cell) {
            EXPECT_EQ(&cell, &roster->CellOf(j));
            visited.push_back(j);
        });
        EXPECT_EQ(visited, expected) << "from ball " << i;
    }
    EXPECT_GT(nFarPairs, listed.size()) << "the field is too small to show the filter at work";
    View().m_Roster.Publish(Balls());  // the thread-less balls leave before they go
}

// A removed ball keeps its cell while a roster that lists it is held: no
// newcomer may show its centre there meanwhile.
TEST_F(FieldTest, ARemovedBallsCellIsNotGivenAwayWhileARosterListsIt) {
    CBallThread* pGone = StartFrozenBall(100, 100);
    StartFrozenBall(200, 100);
    const auto staleRoster = View().m_Roster.Acquire();
    pGone->m_bSelected = TRUE;
    View().OnFileDelete();
    for (int i = 0; i < 3; ++i) StartFrozenBall(100 + 50 * i, 300);
    std::vector<CBallThread*> listed = staleRoster->Balls();
    for (CBallThread* pBall : Balls()) listed.push_back(pBall);
    EXPECT_EQ(CellsOf(listed).size(), 5u) << "a cell is shared by two balls that a held roster may list together";
}

// One ball overlapping two later ones: the second test starts from where the
// first push left this ball, in position and in zone.
struct PushCase {
    const char* name;
    float fSelf, fNear, fFar;                 // x of each, all at y 100, at rest
    float fSelfAfter, fNearAfter, fFarAfter;  // after this ball's one tick
};

class PassAfterAPush : public FieldTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PassAfterAPush, TestsTheNextPartnerFromWhereThePushLeftThisBall) {
    const PushCase& c = GetParam();
    CBallThread* pSelf = StartFrozenBall(int(c.fSelf), 100);
    CBallThread* pNear = StartFrozenBall(int(c.fNear), 100);
    CBallThread* pFar = StartFrozenBall(int(c.fFar), 100);
    pSelf->SetKinematics({c.fSelf, 100, 0, 0});
    pNear->SetKinematics({c.fNear, 100, 0, 0});
    pFar->SetKinematics({c.fFar, 100, 0, 0});
    g_evStopBalls.ResetEvent();
    EXPECT_TRUE(pSelf->Tick());
    g_evStopBalls.SetEvent();
    EXPECT_EQ(pNear->GetKinematics().fX, c.fNearAfter);
    EXPECT_EQ(pSelf->GetKinematics().fX, c.fSelfAfter);
    EXPECT_EQ(pFar->GetKinematics().fX, c.fFarAfter);
}

INSTANTIATE_TEST_SUITE_P(Pushes, PassAfterAPush,
                         ::testing::Values(
                             // From 100 the far ball at 46 is 54 away, out of reach; pushed to 95
                             // by the near one, it is 49 away and overlaps.
                             PushCase{"IntoReach", 100, 140, 46, 95.5f, 145.0f, 45.5f},
                             // From 129, zone 2, the ball at 61, zone 0, is 68 away; pushed to
                             // 110, zone 1, it is 49 away and overlaps: the filter follows the
                             // push into the other zone.
                             PushCase{"IntoAnotherZone", 129, 141, 61, 110.5f, 160.0f, 60.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
