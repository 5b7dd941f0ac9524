// Line charts in SVG: panels side by side, x on a logarithmic axis, each
// panel with its own y axis (linear or logarithmic), lines with markers,
// dashed guide lines and a caption under them all.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct PlotSeries {
    std::string name;
    std::string colour;                             // any SVG colour
    std::vector<std::pair<double, double>> points;  // (x, y), x > 0
};

struct PlotGuide {
    double y;
    std::string label;
};

struct PlotPanel {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    double yMin;
    double yMax;
    bool bLogY;  // then yMin > 0
    std::vector<PlotSeries> series;
    std::vector<PlotGuide> guides;
};

// False when the file cannot be written.
bool WriteSvgPlot(const std::vector<PlotPanel>& panels, const std::string& caption, const std::string& path);
