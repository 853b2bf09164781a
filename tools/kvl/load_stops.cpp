#include "kvl/load_stops.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "game/level_file.h"
#include "kvl/headless_form.h"
#include "platform/str_to_int.h"

namespace korvalo::kvl {

namespace {

// The conversion error the text raises, or nothing for an integer.
std::string ConversionError(const std::string& text) {
  try {
    StrToInt(text);
    return {};
  } catch (const EConvertError& e) {
    return e.what();
  }
}

bool IsOwnTag(const std::vector<std::string>& lines, std::size_t line) {
  for (const LevelSectionLines& s : kLevelSections) {
    if (static_cast<std::size_t>(s.tagLine) == line) return lines[line] == s.tag;
  }
  return false;
}

// A level file of our own, removed again when done with.
class ScratchFile {
 public:
  ScratchFile() {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() /
            ("kvl-" + std::to_string(entropy()) + "-" + std::to_string(entropy()) + ".kvl");
  }
  ~ScratchFile() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Rewritten in place and then cut to its length: a file truncated to nothing and filled again
  // is written through to the disk at its close by some file systems (ext4), every round.
  const std::string& Write(const std::vector<std::string>& lines) {
    std::string contents;
    for (const std::string& line : lines) contents += line + '\n';
    {
      std::fstream out(path_, std::ios::binary | std::ios::in | std::ios::out);
      if (!out.is_open()) out.open(path_, std::ios::binary | std::ios::out);  // the first round
      out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }
    std::error_code ec;
    std::filesystem::resize_file(path_, contents.size(), ec);
    text_ = path_.string();
    return text_;
  }

 private:
  std::filesystem::path path_;
  std::string text_;
};

}  // namespace

std::vector<LoadStop> FindLoadStops(const std::vector<std::string>& lines) {
  // Every line that is not an integer, bar the tags where they switch their part on, gets a
  // text of its own, so the loader's error names the very line it stopped on. Which lines it
  // reads, and in which order, stays the loader's business.
  std::vector<std::string> marked = lines;
  marked.resize(std::max(marked.size(), kLevelFileMaxLines));
  std::map<std::string, int> lineOfMark;
  std::map<int, std::string> errorOfLine;  // the error of the text the mark stands in for
  for (std::size_t i = 0; i < marked.size(); ++i) {
    std::string error = ConversionError(marked[i]);
    if (error.empty() || IsOwnTag(marked, i)) continue;
    errorOfLine[static_cast<int>(i)] = std::move(error);
    marked[i] = "<kvl:" + std::to_string(i) + ">";
    lineOfMark[ConversionError(marked[i])] = static_cast<int>(i);
  }

  std::vector<LoadStop> stops;
  ScratchFile scratch;
  // One window for every round: which line the loader stops on depends on the lines alone.
  HeadlessForm headless;
  for (std::size_t round = 0; round <= marked.size(); ++round) {
    try {
      headless.form.LoadLevel(scratch.Write(marked));
      break;
    } catch (const EConvertError& e) {
      const auto it = lineOfMark.find(e.what());
      if (it == lineOfMark.end()) {  // not one of ours: report it as it is and stop looking
        stops.push_back({-1, {}, e.what()});
        break;
      }
      const auto line = static_cast<std::size_t>(it->second);
      const std::string text = line < lines.size() ? lines[line] : std::string();
      stops.push_back({it->second, text, errorOfLine[it->second]});
      marked[line] = "0";
    }
  }
  return stops;
}

}  // namespace korvalo::kvl
