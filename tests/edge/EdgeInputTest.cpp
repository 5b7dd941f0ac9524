// The inputs at the edges of what the field handles, as one table: client
// areas of zero size, narrower than a ball and exactly one diameter wide;
// coincident centres in every collision mode; rounding of values that no int
// holds; formats whose result reaches and passes the 255-character limit.
// Each row runs its input through the real code (ticks, collisions,
// rendering) and checks that the results stay finite and sane; the
// AddressSanitizer and UndefinedBehaviorSanitizer build of test.sh turns any
// undefined step on the way into a failure.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "ball/BallMotion.h"
#include "ball/RoundToInt.h"
#include "field/FieldFixture.h"
#include "field/FormatText.h"
#include "res/Resource.h"

namespace {

class EdgeInputTest;

struct EdgeCase {
    std::string name;
    std::function<void(EdgeInputTest&)> run;
};

void PrintTo(const EdgeCase& c, std::ostream* pOut) { *pOut << c.name; }

class EdgeInputTest : public FieldTest, public ::testing::WithParamInterface<EdgeCase> {
public:
    EdgeInputTest() { View().OnInitialUpdate(); }

    using FieldTest::View;

    // A ball placed by New that stands still until the test ticks it, with
    // the given velocity.
    CBallThread* NewBall(float fVX, float fVY) {
        g_evStopBalls.SetEvent();
        EXPECT_TRUE(View().OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr));
        auto* pBall = static_cast<CBallThread*>(View().m_BallList.GetTail());
        EXPECT_TRUE(WaitUntil([pBall] { return pBall->HasLeftLoop() != FALSE; }));
        pBall->ApplyStart(pBall->m_nStartX, pBall->m_nStartY, BallStart{fVX, fVY, RGB(200, 150, 50)});
        return pBall;
    }

    CBallThread* PlacedBall(int x, int y, float fVX, float fVY) {
        CBallThread* pBall = StartFrozenBall(x, y);
        pBall->ApplyStart(x, y, BallStart{fVX, fVY, RGB(20, 40, 60)});
        return pBall;
    }

    // Ticks every ball nTicks times in list order and renders after each
    // round, as the ball threads and the render timer would.
    void Run(int nTicks) {
        for (int i = 0; i < nTicks; ++i) {
            for (CBallThread* pBall : Balls()) EXPECT_TRUE(pBall->Tick());
            View().DrawField();
        }
    }

    void ExpectSound() {
        const int nSide = 2 * View().m_nRadius;
        for (CBallThread* pBall : Balls()) {
            const BallKinematics k = pBall->GetKinematics();
            for (float v : {k.fX, k.fY, k.fVX, k.fVY}) EXPECT_TRUE(std::isfinite(v)) << v;
            RECT rc{};
            EXPECT_TRUE(pBall->GetDrawSquare(rc));
            EXPECT_EQ(rc.right - rc.left, nSide);
            EXPECT_EQ(rc.bottom - rc.top, nSide);
        }
    }
};

TEST_P(EdgeInputTest, StaysFiniteAndDefined) { GetParam().run(*this); }

const float kVelocities[][2] = {{3, -2}, {-4, 4}, {0, 0}, {1, 0}, {-2, -3}, {4, 1}};

EdgeCase ClientArea(const char* pszName, int cx, int cy) {
    return {pszName, [cx, cy](EdgeInputTest& t) {
                t.View().SetClientSize(cx, cy);
                for (const auto& v : kVelocities) t.NewBall(v[0], v[1]);
                t.Run(40);
                t.ExpectSound();
                t.View().SetClientSize(400, 400);  // the balls come back into a normal field
                t.Run(40);
                t.ExpectSound();
            }};
}

EdgeCase Coincident(const char* pszName, BOOL bGlancing, BOOL bBumping) {
    return {pszName, [bGlancing, bBumping](EdgeInputTest& t) {
                t.View().m_bGlancing = bGlancing;
                t.View().m_bBumping = bBumping;
                CBallThread* pHead = t.PlacedBall(200, 200, 3, -1);
                CBallThread* pTail = t.PlacedBall(200, 200, -2, 4);
                EXPECT_TRUE(pHead->Tick());
                const BallKinematics head = pHead->GetKinematics();
                const BallKinematics tail = pTail->GetKinematics();
                if (bGlancing) {
                    EXPECT_GE(std::hypot(tail.fX - head.fX, tail.fY - head.fY), 2.0f * float(t.View().m_nRadius) - 8.0f)
                        << "pushed apart, up to one advance of each";
                }
                t.Run(20);
                t.ExpectSound();
            }};
}

// The rounding itself, the bounding square built on it, and a ball whose
// centre holds the value, drawn and ticked.
EdgeCase Rounding(const char* pszName, float v) {
    return {pszName, [v](EdgeInputTest& t) {
                const int n = RoundToInt(v);
                if (!std::isnan(v)) {
                    EXPECT_EQ(n > 0, v > 0.0f) << n;
                    EXPECT_EQ(n < 0, v < 0.0f) << n;
                }
                const int r = t.View().m_nRadius;
                const RECT rc = BoundingSquare(v, v, r);
                EXPECT_EQ(rc.right - rc.left, 2 * r);
                EXPECT_EQ(rc.bottom - rc.top, 2 * r);
                CBallThread* pBall = t.PlacedBall(100, 100, 0, 0);
                pBall->SetKinematics({v, v, 0, 0});
                RECT rcDrawn{};
                EXPECT_TRUE(pBall->GetDrawSquare(rcDrawn));
                EXPECT_EQ(rcDrawn, rc);
                t.View().DrawField();
                EXPECT_TRUE(pBall->Tick());
            }};
}

EdgeCase Format(const char* pszName, std::size_t nLength) {
    return {pszName, [nLength](EdgeInputTest&) {
                const std::wstring arg(nLength, L'x');
                const std::wstring text = FormatText(L"%ls", arg.c_str());
                EXPECT_EQ(text.size(), std::min<std::size_t>(nLength, 255));
                EXPECT_EQ(arg.compare(0, text.size(), text), 0) << "a prefix of the whole result";
            }};
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
const float kBelow2To31 = std::nextafter(2147483648.0f, 0.0f);

INSTANTIATE_TEST_SUITE_P(
    Table, EdgeInputTest,
    ::testing::Values(ClientArea("ClientZeroSize", 0, 0), ClientArea("ClientZeroWidth", 0, 300),
                      ClientArea("ClientNarrowerThanABall", 40, 30), ClientArea("ClientOneDiameter", 50, 50),
                      Coincident("CoincidentBothModes", TRUE, TRUE), Coincident("CoincidentGlancing", TRUE, FALSE),
                      Coincident("CoincidentBumping", FALSE, TRUE), Coincident("CoincidentFree", FALSE, FALSE),
                      Rounding("RoundNaN", kNaN), Rounding("RoundMinusNaN", -kNaN), Rounding("RoundInfinity", kInf),
                      Rounding("RoundMinusInfinity", -kInf), Rounding("Round1e20", 1e20f),
                      Rounding("RoundMinus1e20", -1e20f), Rounding("RoundIntMax", float(INT_MAX)),
                      Rounding("RoundIntMin", float(INT_MIN)), Rounding("RoundBelow2To31", kBelow2To31),
                      Rounding("RoundAboveMinus2To31", -kBelow2To31), Format("Format255", 255),
                      Format("Format256", 256), Format("Format1000", 1000)),
    [](const auto& info) { return info.param.name; });

}  // namespace
