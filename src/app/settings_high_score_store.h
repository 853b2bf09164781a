#pragma once

#include <QSettings>
#include <memory>

#include "dialogs/high_score_store.h"

namespace korvalo {

// The high-score table in the user's settings: on Windows the registry key itself, elsewhere an
// INI file in the user's configuration folder under the same key path, value names and texts.
class SettingsHighScoreStore : public HighScoreStore {
 public:
  SettingsHighScoreStore();
  // A store in an INI file of its own, for the tests.
  explicit SettingsHighScoreStore(const QString& iniFile);

  void OpenKey(const std::string& path) override;
  bool ValueExists(const std::string& name) override;
  std::string ReadString(const std::string& name) override;
  void WriteString(const std::string& name, const std::string& value) override;

 private:
  QString Key(const std::string& name) const;

  std::unique_ptr<QSettings> settings_;
  QString group_;
};

}  // namespace korvalo
