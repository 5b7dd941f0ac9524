// The results as a table for people and as CSV for tools.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchRow.h"
#include "bench/Targets.h"

void PrintTableHeader(std::FILE* out);
void PrintTableRow(std::FILE* out, const BenchRow& row, const Targets& targets);
// False when the file cannot be written.
bool WriteCsv(const std::vector<BenchRow>& rows, const Targets& targets, const std::string& path);
