#include "app/startup_clock.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace korvalo {

double MillisecondsSinceProcessStart() {
#ifdef __linux__
  // Field 22 of /proc/self/stat is the start time in clock ticks after boot; /proc/uptime is now.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto afterName = text.rfind(')');
  if (afterName == std::string::npos) return -1;
  std::istringstream fields(text.substr(afterName + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (uptime - std::stod(field) / ticks) * 1000.0;
#else
  return -1;
#endif
}

}  // namespace korvalo
