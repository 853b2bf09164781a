#include "game/data_files.h"

#include <filesystem>
#include <system_error>

namespace korvalo {

std::string FindDataFile(const std::string& name, const std::string& dataDir) {
  std::error_code ec;
  if (std::filesystem::exists(name, ec) || dataDir.empty()) return name;
  const std::filesystem::path beside = std::filesystem::path(dataDir) / name;
  if (std::filesystem::exists(beside, ec)) return beside.string();
  return name;
}

}  // namespace korvalo
