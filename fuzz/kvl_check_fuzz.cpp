// kvl check over any file: the level author's checker reports, it never falls over.
#include "levels/level_check.h"
#include "temp_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvalo::kvl::CheckLevelFile(korvalo::fuzz::WriteInputFile(data, size));
  return 0;
}
