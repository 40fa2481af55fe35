#include "bench/support/figure.h"

#include <cmath>
#include <cstdio>

namespace q6::bench {

void PrintFigure(const std::string& figure, double measured, double limit, const std::string& unit,
                 int decimals) {
  // A limit of nothing at all (no data error) is met only by nothing.
  const double ratio = limit > 0 ? measured / limit : (measured > 0 ? INFINITY : 0.0);
  std::printf("| %s | %.*f %s | %.*f %s | %.3f |\n", figure.c_str(), decimals, measured,
              unit.c_str(), decimals, limit, unit.c_str(), ratio);
  std::fflush(stdout);
}

void PrintRecord(const std::string& figure, double measured, const std::string& unit,
                 int decimals) {
  std::printf("| %s | %.*f %s | - | - |\n", figure.c_str(), decimals, measured, unit.c_str());
  std::fflush(stdout);
}

}  // namespace q6::bench
