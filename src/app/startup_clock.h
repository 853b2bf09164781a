#pragma once

namespace korvalo {

// Milliseconds since this process was started (exec), read from /proc on Linux; -1 elsewhere.
double MillisecondsSinceProcessStart();

}  // namespace korvalo
