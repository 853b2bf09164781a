// The player's tick. (Being written.)
#include "game/form1.h"

namespace korvalo {

void TForm1::Timer1Timer() {}

}  // namespace korvalo
