// StrToInt takes any text; what it accepts comes back unchanged through IntToStr.
#include <cstdlib>
#include <string_view>

#include "platform/str_to_int.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const std::int32_t value = korvalo::StrToInt(text);
    if (korvalo::StrToInt(korvalo::IntToStr(value)) != value) std::abort();
  } catch (const korvalo::EConvertError&) {
  }
  return 0;
}
