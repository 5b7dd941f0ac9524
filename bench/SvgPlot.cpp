/*
 * Writes the panels side by side as the text of one SVG file. A first pass over all points finds
 * the x range, which the panels share, while each panel brings its own y range. A Frame joins
 * these ranges with the panel's left edge and turns data into pixels; axes, guides and curves all
 * go through it and so line up. Drawing does not check the stream, because a failed stream stays
 * failed and is tested once after closing.
 */
#include "bench/SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// In pixels. The plot area is what the margins leave: 480 - 60 - 20 = 400 wide and 340 - 36 - 48 =
// 256 high.
constexpr double kPanelWidth = 480;
constexpr double kPanelHeight = 340;
constexpr double kLeft = 60;  // margins inside a panel, around the plot area
constexpr double kRight = 20;
constexpr double kTop = 36;
constexpr double kBottom = 48;
constexpr double kCaptionHeight = 40;

// For text between tags only, since quotes pass unchanged. Going character by character, it does
// not escape the ampersands it has itself put out.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// The stream's default of six significant digits hides the rounding errors of computed marks:
// 0.30000000000000004 comes out as 0.3.
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Maps a value to [0, 1] along an axis from lo to hi, linear or logarithmic.
double Along(double v, double lo, double hi, bool bLog) {
    if (bLog) {
        // Raises smaller values to lo first, so a 0 lands on the lower edge instead of giving
        // minus infinity. lo itself must be above 0.
        v = std::log10(std::max(v, lo));
        lo = std::log10(lo);
        hi = std::log10(hi);
    }
    // Values outside the range stick to its ends. From 38 to 41, 39.5 gives 0.5. The least divisor
    // avoids 0 / 0 when lo equals hi, as with a single ball count; the result is then 0.
    return (std::clamp(v, lo, hi) - lo) / std::max(hi - lo, 1e-12);
}

// Round values from lo to hi to put marks at: 1, 2 and 5 times the powers
// of ten on a logarithmic axis, steps of such a size on a linear one.
std::vector<double> Marks(double lo, double hi, bool bLog) {
    std::vector<double> marks;
    if (bLog) {
        // The exponents reach past both ends, and the test inside drops what lies outside. From 20
        // to 300 they run from 1 to 3 and leave 20, 50, 100 and 200.
        for (int e = int(std::floor(std::log10(lo))); e <= int(std::ceil(std::log10(hi))); ++e) {
            for (int m : {1, 2, 5}) {
                const double v = m * std::pow(10.0, e);
                // The tolerance keeps a mark that sits on an end of the range but is slightly off
                // by rounding.
                if (v >= lo * (1 - 1e-9) && v <= hi * (1 + 1e-9)) marks.push_back(v);
            }
        }
        return marks;
    }
    // Aims at four steps and takes the next round size up. From 38 to 41 the raw step is 0.75 and
    // the power 0.1; 10 * 0.1 = 1 is the first size that suffices, giving 38, 39, 40, 41. hi must
    // be above lo, or the logarithm has no finite value.
    const double fRaw = (hi - lo) / 4.0;
    const double fPower = std::pow(10.0, std::floor(std::log10(fRaw)));
    double fStep = fPower;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * fPower >= fRaw) {
            fStep = m * fPower;
            break;
        }
    }
    // Starts at the first multiple of the step not below lo. The allowance saves the last mark
    // from the rounding errors that the additions pile up.
    for (double v = std::ceil(lo / fStep) * fStep; v <= hi + 1e-9 * fStep; v += fStep) marks.push_back(v);
    return marks;
}

// Maps data to the pixels of one panel whose left edge is at x0.
struct Frame {
    double x0;
    double xMin;
    double xMax;
    // Only a reference, so the panel must outlive the frame.
    const PlotPanel& panel;
    double X(double x) const { return x0 + kLeft + Along(x, xMin, xMax, true) * (kPanelWidth - kLeft - kRight); }
    double Y(double y) const {
        // SVG counts y downwards, hence the 1 - Along: yMin lies at pixel 292 and yMax at 36.
        return kTop + (1.0 - Along(y, panel.yMin, panel.yMax, panel.bLogY)) * (kPanelHeight - kTop - kBottom);
    }
};

void DrawAxes(std::ostream& svg, const PlotPanel& panel, const Frame& f) {
    const double xA = f.x0 + kLeft;
    const double xB = f.x0 + kPanelWidth - kRight;
    const double yA = kTop;
    const double yB = kPanelHeight - kBottom;
    svg << "<rect x='" << xA << "' y='" << yA << "' width='" << xB - xA << "' height='" << yB - yA
        << "' fill='none' stroke='#888'/>\n";
    svg << "<text x='" << (xA + xB) / 2 << "' y='20' text-anchor='middle' font-weight='bold'>" << Escaped(panel.title)
        << "</text>\n";
    svg << "<text x='" << (xA + xB) / 2 << "' y='" << kPanelHeight - 10 << "' text-anchor='middle'>"
        << Escaped(panel.xLabel) << "</text>\n";
    // The text is first turned about the origin and then moved to the left margin, so it reads
    // upwards there.
    svg << "<text transform='translate(" << f.x0 + 16 << "," << (yA + yB) / 2 << ") rotate(-90)' text-anchor='middle'>"
        << Escaped(panel.yLabel) << "</text>\n";
    for (double x : Marks(f.xMin, f.xMax, true)) {
        svg << "<line x1='" << f.X(x) << "' y1='" << yB << "' x2='" << f.X(x) << "' y2='" << yB + 4
            << "' stroke='#888'/><text x='" << f.X(x) << "' y='" << yB + 17 << "' text-anchor='middle'>" << Number(x)
            << "</text>\n";
    }
    // SVG places text by its baseline; the 4 pixels added to y bring the middle of the number
    // about level with its mark.
    for (double y : Marks(panel.yMin, panel.yMax, panel.bLogY)) {
        svg << "<line x1='" << xA - 4 << "' y1='" << f.Y(y) << "' x2='" << xA << "' y2='" << f.Y(y)
            << "' stroke='#888'/><text x='" << xA - 7 << "' y='" << f.Y(y) + 4 << "' text-anchor='end'>" << Number(y)
            << "</text>\n";
    }
}

void DrawPanel(std::ostream& svg, const PlotPanel& panel, const Frame& f) {
    DrawAxes(svg, panel, f);
    // SVG paints in document order, so guides written first lie beneath the curves.
    for (const PlotGuide& guide : panel.guides) {
        svg << "<line x1='" << f.x0 + kLeft << "' y1='" << f.Y(guide.y) << "' x2='" << f.x0 + kPanelWidth - kRight
            << "' y2='" << f.Y(guide.y) << "' stroke='#aaa' stroke-dasharray='5,4'/><text x='"
            << f.x0 + kPanelWidth - kRight - 4 << "' y='" << f.Y(guide.y) - 4 << "' text-anchor='end' fill='#777'>"
            << Escaped(guide.label) << "</text>\n";
    }
    double yLegend = kTop + 16;
    for (const PlotSeries& series : panel.series) {
        svg << "<polyline fill='none' stroke='" << series.colour << "' stroke-width='2' points='";
        for (const auto& [x, y] : series.points) svg << f.X(x) << "," << f.Y(y) << " ";
        svg << "'/>\n";
        // The markers also make a series of one point visible, for which the polyline draws
        // nothing.
        for (const auto& [x, y] : series.points) {
            svg << "<circle cx='" << f.X(x) << "' cy='" << f.Y(y) << "' r='3' fill='" << series.colour << "'/>\n";
        }
        svg << "<line x1='" << f.x0 + kLeft + 10 << "' y1='" << yLegend - 4 << "' x2='" << f.x0 + kLeft + 30 << "' y2='"
            << yLegend - 4 << "' stroke='" << series.colour << "' stroke-width='2'/><text x='" << f.x0 + kLeft + 36
            << "' y='" << yLegend << "'>" << Escaped(series.name) << "</text>\n";
        // The next series gets its legend entry one line lower, inside the plot area.
        yLegend += 16;
    }
}

}  // namespace

bool WriteSvgPlot(const std::vector<PlotPanel>& panels, const std::string& caption, const std::string& path) {
    double xMin = 1e300;
    double xMax = 0;
    for (const PlotPanel& panel : panels) {
        for (const PlotSeries& series : panel.series) {
            for (const auto& point : series.points) {
                xMin = std::min(xMin, point.first);
                xMax = std::max(xMax, point.first);
            }
        }
    }
    // Without points xMin would still be 1e300 and xMax 0; 1 for both gives the logarithm a valid
    // range.
    if (xMax <= 0) xMin = xMax = 1;
    std::ofstream svg(path);
    const double fWidth = kPanelWidth * double(panels.size());
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << fWidth << "' height='" << kPanelHeight + kCaptionHeight
        << "' font-family='sans-serif' font-size='12'>\n<rect width='100%' height='100%' fill='white'/>\n";
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Frame frame{kPanelWidth * double(i), xMin, xMax, panels[i]};
        DrawPanel(svg, panels[i], frame);
    }
    svg << "<text x='" << fWidth / 2 << "' y='" << kPanelHeight + 20 << "' text-anchor='middle' fill='#555'>"
        << Escaped(caption) << "</text>\n</svg>\n";
    // Closing writes the last buffered bytes, so the test after it covers them too. It also
    // catches a file that could not be opened, since writes to it are ignored and the failure
    // remains.
    svg.close();
    return !svg.fail();
}
