// The enemies' tick. (Being written.)
#include "game/form1.h"

namespace korvalo {

void TForm1::Timer2Timer() {}

}  // namespace korvalo
