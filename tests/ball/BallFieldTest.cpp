// A ball ticking on a bare field: the ball layer reads the client rectangle,
// the radius, the switches and the roster through its own seam, with no view
// and no window behind it.
#include <gtest/gtest.h>

#include "ball/BallField.h"
#include "ball/BallThread.h"

namespace {

class BareField : public CBallField {
public:
    BOOL GetClientRect(RECT* lpRect) const override {
        SetRect(lpRect, 0, 0, m_cx, m_cy);
        return TRUE;
    }
    int m_cx = 200;
    int m_cy = 100;
};

TEST(BallFieldTest, TheWallsAreTheFieldsClientRectangle) {
    struct Case {
        int cx, cy;
        BallKinematics start;
        BallKinematics after;
    };
    // Radius 25: a centre at 180 of a 200-wide field crosses the right wall
    // and is put back to 175 before it moves; in a 300-wide one it moves on;
    // at 40 of a 60-high field it is put back to 35.
    const Case cases[] = {
        {200, 100, {180, 50, 2, 0}, {173, 50, -2, 0}},
        {300, 100, {180, 50, 2, 0}, {182, 50, 2, 0}},
        {200, 60, {100, 40, 0, 1}, {100, 34, 0, -1}},
    };
    for (const Case& c : cases) {
        BareField field;
        field.m_cx = c.cx;
        field.m_cy = c.cy;
        CBallThread ball;
        ball.m_pView = &field;
        ball.SetKinematics(c.start);
        EXPECT_TRUE(ball.Tick());
        const BallKinematics k = ball.GetKinematics();
        EXPECT_EQ(k.fX, c.after.fX) << c.cx << "x" << c.cy;
        EXPECT_EQ(k.fY, c.after.fY) << c.cx << "x" << c.cy;
        EXPECT_EQ(k.fVX, c.after.fVX) << c.cx << "x" << c.cy;
        EXPECT_EQ(k.fVY, c.after.fVY) << c.cx << "x" << c.cy;
    }
}

// Two listed balls in contact: the tick of the one ahead collides them
// unless both of the field's switches are off.
TEST(BallFieldTest, TheFieldsSwitchesDecideWhetherListedBallsCollide) {
    struct Case {
        BOOL bGlancing, bBumping;
        bool bCollides;
    };
    const Case cases[] = {{TRUE, TRUE, true}, {TRUE, FALSE, true}, {FALSE, TRUE, true}, {FALSE, FALSE, false}};
    for (const Case& c : cases) {
        BareField field;
        field.m_cx = 400;
        field.m_cy = 400;
        field.m_bGlancing = c.bGlancing;
        field.m_bBumping = c.bBumping;
        CBallThread ahead;
        CBallThread behind;
        for (CBallThread* pBall : {&ahead, &behind}) pBall->m_pView = &field;
        ahead.SetKinematics({100, 100, 1, 0});
        behind.SetKinematics({130, 100, -1, 0});
        field.m_Roster.Publish({&ahead, &behind});
        EXPECT_TRUE(ahead.Tick());
        const bool bBehindChanged = behind.GetKinematics().fVX != -1.0f || behind.GetKinematics().fX != 130.0f;
        EXPECT_EQ(bBehindChanged, c.bCollides) << "glancing " << c.bGlancing << ", bumping " << c.bBumping;
        field.m_Roster.Publish({});
    }
}

}  // namespace
