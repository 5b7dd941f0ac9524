// Renders a fixed scene of overlapping and selected balls in XOR and in copy
// mode, without a screen, and writes each picture as a PPM file, so that a
// person can look at exactly what the field draws.
//
//   field_snapshot OUT_PREFIX    writes OUT_PREFIX-xor.ppm and OUT_PREFIX-copy.ppm
#include <cstdio>
#include <string>

#include "ball/BallThread.h"
#include "ball/StopEvent.h"
#include "field/CaromixView.h"

namespace {

struct SceneBall {
    int x, y;
    COLORREF colour;
    BOOL bSelected;
};

constexpr SceneBall kScene[] = {
    {60, 60, RGB(255, 0, 0), FALSE},    {95, 60, RGB(0, 0, 255), FALSE},      {78, 90, RGB(0, 255, 0), FALSE},
    {190, 70, RGB(200, 150, 50), TRUE}, {260, 70, RGB(20, 40, 60), TRUE},     {225, 95, RGB(120, 200, 240), FALSE},
    {90, 200, RGB(250, 230, 40), TRUE}, {120, 215, RGB(160, 30, 200), FALSE}, {300, 210, RGB(240, 120, 20), FALSE},
    {330, 230, RGB(30, 160, 90), TRUE},
};

bool WritePpm(const CWindowSurface& surface, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", surface.GetWidth(), surface.GetHeight());
    for (int y = 0; y < surface.GetHeight(); ++y) {
        for (int x = 0; x < surface.GetWidth(); ++x) {
            const COLORREF c = surface.GetPixel(x, y);
            const unsigned char rgb[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
            std::fwrite(rgb, 1, 3, f);
        }
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_PREFIX\n", argv[0]);
        return 2;
    }
    CCaromixView view;
    view.SetClientSize(400, 300);
    view.OnInitialUpdate();
    g_evStopBalls.SetEvent();  // balls started now stand still at their start
    for (const SceneBall& b : kScene) {
        view.StartBall(b.x, b.y);
        auto* pBall = static_cast<CBallThread*>(view.m_BallList.GetTail());
        while (!pBall->IsStarted()) Sleep(1);
        pBall->ApplyStart(b.x, b.y, BallStart{0.0f, 0.0f, b.colour});
        pBall->m_bSelected = b.bSelected;
    }
    bool ok = true;
    for (BOOL bXor : {TRUE, FALSE}) {
        view.m_bXor = bXor;
        view.DrawField();
        ok = WritePpm(view.GetSurface(), std::string(argv[1]) + (bXor ? "-xor.ppm" : "-copy.ppm")) && ok;
    }
    g_evStopBalls.ResetEvent();
    return ok ? 0 : 1;
}
