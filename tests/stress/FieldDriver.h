// CFieldDriver: plays the GUI thread's part on a view without a window, one
// operation at a time, each chosen from a stream of choices (a seeded
// generator in the stress runs, the input bytes in the fuzzer), and says
// after each one whether the field is still sound.
//
// Live mode: the balls move on their own threads, and "time passes" lets
// them run for a millisecond. Frozen mode: every ball is started under the
// stop signal, so that its thread parks in its message loop right after the
// start; the driver gives it start values from the choices and runs its
// ticks itself on the calling thread, so that a run is a function of the
// choices alone.
//
// REQUIRES: the calling thread is the view's GUI thread, and the view has
// had its initial update (its caption is set).
#pragma once

#include <functional>
#include <string>

class CBallThread;
class CCaromixView;
class CDocument;

class CFieldDriver {
public:
    // A choice from 0 to nCount - 1.
    using Choose = std::function<int(int nCount)>;

    struct Options {
        bool bFrozen;
        int nMaxBalls;       // no ball is started while this many are on the field
        int nMaxResetBalls;  // Reset is left out on more balls: it pauses 25 ms for each
        int nMaxSide;        // the largest client width or height
    };

    CFieldDriver(CCaromixView& view, const CDocument& doc, const Options& options, Choose choose);

    // Runs one operation; returns its name.
    const char* Step();

    // The first rule that the field breaks, empty while it is sound: the
    // caption counts the balls in the list and the selected ones among them,
    // the roster is the list in list order, every listed ball is on the
    // field with a live thread and a finite centre and velocity, and the
    // last operation had its effect on the counts.
    std::string FindFault() const;

private:
    void ClickAnywhere();
    void ClickABall();
    void New();
    void Delete();
    void Reset();
    void Command(unsigned int nID);
    void Resize();
    void Timer();
    void TimePasses();

    // Runs an operation that may start a ball; in frozen mode gives the new
    // ball its start values once its thread has set its own.
    void MayStartBall(const std::function<void()>& operation);
    bool IsFull() const;
    CBallThread* PickBall();
    int ChooseSide();

    CCaromixView& m_view;
    const CDocument& m_doc;
    const Options m_options;
    const Choose m_choose;
    std::string m_strFault;  // what the last operation did wrong
};
